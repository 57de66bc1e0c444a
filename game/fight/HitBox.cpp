/*
 * Turns a hit box touching the opposing fighter into a punch. The contact handler finds attacker
 * and target through their parent nodes, lets ResolvePunch work out the result from positions,
 * damage, rates and draws, applies it to both fighters and then raises PunchEvent. The blocks set
 * on the bodies feed back here: while either one lasts, further contacts between the pair are
 * ignored.
 */
#include "game/fight/HitBox.h"

#include <string_view>

#include "engine/core/Node.h"
#include "engine/platform/Services.h"
#include "game/core/GameConfig.h"
#include "game/core/Singleton.h"
#include "game/fight/Body.h"
#include "game/fight/Character.h"
#include "game/fight/Enemy.h"
#include "game/fight/FightEvents.h"
#include "game/fight/PlayGate.h"
#include "game/fight/Player.h"
#include "game/fight/PunchRules.h"
#include "game/progression/CharacterManager.h"

namespace ringside {

ENG_REGISTER_COMPONENT(HitBox);

namespace {

float Draw() {
    return eng::services().random.range(0.0f, 100.0f);
}

}  // namespace

// Draws and decides in one step; the contact handler passes raw draws to ResolvePunch instead.
bool HitBox::Roll(int rate) {
    return RollHits(Draw(), rate);
}

Player* HitBox::PlayerComponent() {
    if (!mPlayerComponent) mPlayerComponent = node()->getInParent<Player>();
    return mPlayerComponent.get();
}

Enemy* HitBox::EnemyComponent() {
    if (!mEnemyComponent) mEnemyComponent = node()->getInParent<Enemy>();
    return mEnemyComponent.get();
}

void HitBox::onContactBegin(const eng::Contact& contact) {
    eng::Node* other = contact.other.get();
    // Glove against glove is no punch.
    if (!other || other->get<HitBox>()) return;
    if (!PlayGate::Counts(PlayAction::Punch)) return;
    // A contact without points falls back to the hit box's own position.
    const eng::Vec2 c = contact.points.empty() ? node()->position().xy() : contact.points.front();

    CharacterManager* characters = Singleton<CharacterManager>::Instance();
    Player* player = PlayerComponent();
    Enemy* enemy = player ? nullptr : EnemyComponent();
    Unit* attacker = player ? static_cast<Unit*>(player) : enemy;
    // The target must be of the other kind, so touching one's own body, the ropes or the floor
    // finds no target and ends below.
    Unit* target = player  ? static_cast<Unit*>(other->getInParent<Enemy>())
                   : enemy ? static_cast<Unit*>(other->getInParent<Player>())
                           : nullptr;
    if (!attacker || !target) return;
    Body* own = attacker->GetBody();
    Body* struck = target->GetBody();
    if (!own || !struck || own->IsBlock() || struck->IsBlock()) return;

    PunchFighter a{attacker->node()->position().xy(), attacker->GetDamage(), 0, 0, false};
    // The defender's rates stay 0, as only the attacker's crit and stun are rolled.
    const PunchFighter d{target->node()->position().xy(), target->GetDamage(), 0, 0, false};
    // The rolls are drawn only for a fighter whose rates are known, crit first.
    PunchRolls rolls;
    const PlayerData* data = characters ? characters->GetPlayerData() : nullptr;
    if (player && data) {
        a.critRate = data->critRate;
        a.stunRate = data->stunRate;
    } else if (enemy) {
        a.critRate = enemy->GetCrit();
        a.stunRate = enemy->GetStun();
    }
    // An enemy carries its own rates and draws even without a player record; a player without one
    // keeps rates of 0 and draws nothing.
    if (enemy || data) {
        rolls.crit = Draw();
        rolls.stun = Draw();
    }
    const PunchOutcome o = ResolvePunch(a, d, rolls, GameConfig::collisionDuration);
    // Hit points are taken off before the event is built, so GetHp below gives the label the value
    // after the punch.
    target->OnHpMinus(o.hpLoss);
    struck->OnCollision(o.knockBack, o.defenderBlock);
    own->OnCollision(o.recoil, o.attackerBlock);

    // The struck fighter's label: its name as entered for this match.
    // Viewed where it is stored: a copy of a long name would allocate on every hit.
    std::string_view name;
    if (characters) {
        // The struck side is the opposite of the attacker's: a punching player puts the enemy's
        // name on the label. With no name entered it stays empty.
        const auto& entered = player ? characters->enemy.name : characters->player.name;
        if (entered) name = *entered;
    }
    const auto total = static_cast<float>(target->GetTotalHp());
    PunchEvent punch{&o, target, c,
                     HitPointsEvent{player ? Character::Enemy : Character::Player, name,
                                    target->GetHp(), total}};
    Eventon<PunchEvent>::Trigger(&punch);
}

}  // namespace ringside
