/*
 * Takes damage off a fighter and announces its death, finding the body and equipment components on
 * first use and keeping them.
 */
#include "game/fight/Unit.h"

#include "engine/core/Node.h"
#include "game/audio/SoundManager.h"
#include "game/core/Events.h"
#include "game/core/Singleton.h"
#include "game/fight/Body.h"
#include "game/fight/GameManager.h"
#include "game/fight/PlayGate.h"
#include "game/progression/Equiptment.h"

namespace ringside {

Body* Unit::GetBody() {
    if (!mBody) mBody = get<Body>();
    return mBody.get();
}

Equiptment* Unit::GetEquiptment() {
    if (!mEquiptment) mEquiptment = get<Equiptment>();
    return mEquiptment.get();
}

int Unit::GetTotalHp() {
    Equiptment* e = GetEquiptment();
    return e ? e->GetHp() : 0;
}

void Unit::PlaySound() {
    if (SoundManager* s = Singleton<SoundManager>::Instance())
        s->Play(AUDIO_KIND::SOUND, s->sfxPunch, false);
}

void Unit::OnHpMinus(int value) {
    if (!Singleton<GameManager>::Instance()) return;
    // Tested before the sound, so an ignored hit is silent too.
    if (!PlayGate::Counts(PlayAction::Damage)) return;
    PlaySound();
    hp -= static_cast<float>(value);
    // From 20 hit points, a hit of 19 leaves 1 and the fighter stands; a hit of 20 is death.
    if (hp >= 1) return;
    hp = 0;
    // A local object: the pointer is good only until this method returns.
    UnitDeathEvent death{this};
    Eventon<UnitDeathEvent>::Trigger(&death);
}

}  // namespace ringside
