/*
 * Sends a glove's contact to HitBox by hand inside a running match, then reads what the punch did
 * to hit points, block time, body velocity, HUD label, hit number and camera. PunchTest runs one
 * table of cases for both attackers, while HitBoxTest throws the player's punches in a row to
 * check stun stars and blocks. The last two tests need no fight scene: one draws from
 * HitBox::Roll, the other gives ResolvePunch fixed rolls. Rates and hit points must be set before
 * the contact is sent, and block times cleared between punches, because a blocked fighter on
 * either side makes the punch count for nothing.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Contact.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "game/fight/Body.h"
#include "game/fight/HitBox.h"
#include "game/fight/MainCamera.h"
#include "game/fight/PunchRules.h"
#include "game/hud/TxtHit.h"
#include "game/progression/CharacterManager.h"
#include "game/screens/UIGameplay.h"
#include "tests/game/fight/FightFixture.h"

namespace ringside::testing {
namespace {

constexpr const char* kGlove = "upperArmRight/forearmRight/gloveRight";

// One punch in a running match, thrown by either fighter.
struct PunchCase {
    // Also becomes the test's name suffix, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    bool playerPunches;
    int crit, stun;       // the attacker's rates, percent
    bool attackerLeft;    // the attacker stands left of the defender
    // A plain punch leaves 97 - 20 = 77; a critical one deals double and leaves 97 - 40 = 57.
    float hpLeft;         // the defender's, from 97 under a 20-point punch
    float defenderBlock;  // seconds
    bool stars;           // the stun effect on the defender's head
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const PunchCase& k, std::ostream* os) {
    *os << k.name;
}

class PunchTest : public FightFixture, public ::testing::WithParamInterface<PunchCase> {
  protected:
    void SetUp() override {
        FightFixture::SetUp();
        driver->seconds(2);  // past the intro
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests may use both
        // fighters without checking them again.
        ASSERT_TRUE(ThePlayer() && TheEnemy());
    }
    Unit* Attacker() {
        // The cast gives both branches the common type Unit*; without it the two pointer types
        // would not meet in one conditional.
        return GetParam().playerPunches ? static_cast<Unit*>(ThePlayer()) : TheEnemy();
    }
    Unit* Defender() {
        return GetParam().playerPunches ? static_cast<Unit*>(TheEnemy()) : ThePlayer();
    }
    // The two sides keep their rates in different places: the player's in the PlayerData held by
    // CharacterManager, the enemy's on the fighter itself.
    void Rates(int crit, int stun) {
        if (GetParam().playerPunches) {
            PlayerData* data = Singleton<CharacterManager>::Instance()->GetPlayerData();
            data->critRate = crit;
            data->stunRate = stun;
        } else {
            TheEnemy()->enemy.critRate = crit;
            TheEnemy()->enemy.stunRate = stun;
        }
    }
    // The attacker's right glove touches `target` (a node of the other fighter).
    void Punch(eng::Node* target) {
        eng::Node* glove = Attacker()->node()->find(kGlove);
        // A failed assertion here returns from this helper only; the calling test goes on and
        // fails at its own checks.
        ASSERT_TRUE(glove && glove->get<HitBox>());
        eng::Contact c;
        c.other = target;
        c.points = {target->position().xy()};
        // The contact is delivered directly, without a physics step, so the caller can check the
        // result before any frame runs.
        glove->sendContactBegin(c);
    }
    // The HUD's hit-point number shown for one side.
    static std::string Shown(Character who) {
        for (const LblCharacter& l : UIGameplay::Instance()->lblCharacters)
            if (l.character == who && l.lblHp) return l.lblHp->txtHp->text;
        return "?";
    }
    // Exactly one child is required, so a doubled effect would fail a stun case too.
    static bool HasStars(Unit* u) { return u->node()->find("neck/head/face")->childCount() == 1; }
    // The hit number shown last on the hit-text layer.
    static TxtHit* HitText() {
        TxtHit* shown = nullptr;
        // The loop doesn't stop at the first match, so the last active text in child order wins;
        // inactive ones are skipped.
        for (const auto& c : Singleton<GameManager>::Instance()->GetUIPool()->children())
            if (TxtHit* t = c->get<TxtHit>(); t && c->activeInHierarchy()) shown = t;
        return shown;
    }
    // The state the camera's animator plays (its shake is "anim_vibrate").
    static std::string CameraClip() {
        // The animator belongs to MainCamera, which is looked up from the rendering camera's node
        // through its parents.
        MainCamera* cam = eng::Camera::main()->node()->getInParent<MainCamera>();
        return cam && cam->Animator() ? cam->Animator()->GetCurrentStateName() : "?";
    }
};

TEST_P(PunchTest, OnePunchForEitherSide) {
    const PunchCase& k = GetParam();
    Unit* attacker = Attacker();
    Unit* defender = Defender();
    const Character defenderSide = k.playerPunches ? Character::Enemy : Character::Player;
    const Character attackerSide = k.playerPunches ? Character::Player : Character::Enemy;
    attacker->power = 20;
    // Odd hit points, so no label can show them by chance from the fighters' start.
    attacker->hp = 97;
    defender->hp = 97;
    const eng::Vec3 at = defender->node()->position();
    // Sets the fighters 3 units apart on x at the same height, which is the distance the
    // knock-back figures below are built on.
    attacker->node()->setPosition({at.x + (k.attackerLeft ? -3.0f : 3.0f), at.y, at.z});
    Rates(k.crit, k.stun);
    // Taken before the punch because the attacker's hit points were set directly; the label is
    // compared with its own earlier text, not with 97.
    const std::string attackerLabel = Shown(attackerSide);
    // No number may be up beforehand, or the one read after the punch could belong to something
    // else.
    ASSERT_EQ(HitText(), nullptr);
    ASSERT_NE(CameraClip(), "?");
    ASSERT_NE(CameraClip(), "anim_vibrate");

    Punch(defender->node()->find("neck/head"));

    EXPECT_FLOAT_EQ(defender->GetHp(), k.hpLeft);
    EXPECT_FLOAT_EQ(attacker->GetHp(), 97) << "the attacker takes nothing";
    EXPECT_FLOAT_EQ(defender->GetBody()->blockDuration, k.defenderBlock);
    EXPECT_FLOAT_EQ(attacker->GetBody()->blockDuration, 0) << "the attacker is pushed, not held";
    EXPECT_EQ(HasStars(defender), k.stars);
    EXPECT_FALSE(HasStars(attacker));
    // Knock-back: the defender away from the attacker, the attacker back the other way.
    const float away = k.attackerLeft ? 1.0f : -1.0f;
    // Speed is the distance times 25: with the attacker 3 units to the left, the defender gets +75
    // and the attacker -75.
    EXPECT_NEAR(defender->GetBody()->Body2D()->velocity().x, away * 3 * 25, 1e-3);
    EXPECT_NEAR(attacker->GetBody()->Body2D()->velocity().x, -away * 3 * 25, 1e-3);
    // The defender's label shows what it has left; the attacker's is untouched.
    EXPECT_EQ(Shown(defenderSide), std::to_string(static_cast<int>(k.hpLeft)));
    EXPECT_EQ(Shown(attackerSide), attackerLabel);
    // The hit number: "CRIT " before a critical one, shown twice as large, and growing.
    const bool crit = k.crit == 100;
    // Read before any frame runs, so the size checked below is the starting one.
    TxtHit* text = HitText();
    ASSERT_NE(text, nullptr);
    // The number is the loss, not the remainder: 97 - 57 gives "CRIT 40", 97 - 77 gives "20".
    EXPECT_EQ(text->Txt()->text,
              (crit ? "CRIT " : "") + std::to_string(static_cast<int>(97 - k.hpLeft)));
    const float size = crit ? 2.0f : 1.0f;
    EXPECT_FLOAT_EQ(text->node()->localScale().x, size);
    EXPECT_FLOAT_EQ(text->node()->localScale().y, size);
    EXPECT_EQ(CameraClip(), "anim_vibrate") << "the camera shakes";
    driver->frames(6);
    // Six frames make 0.1 seconds, so the text has grown by a tenth of its speed, from 1 or from
    // 2.
    EXPECT_NEAR(text->node()->localScale().x, size + text->speed * 0.1f, 1e-3f);
    EXPECT_NEAR(text->node()->localScale().y, size + text->speed * 0.1f, 1e-3f);
}

// Each side throws a plain, a critical and a stunning punch. Only rates of 0 and 100 are used, so
// no case depends on chance.
INSTANTIATE_TEST_SUITE_P(
    BothSides, PunchTest,
    ::testing::Values(PunchCase{"player_plain", true, 0, 0, true, 77, 0.25f, false},
                      PunchCase{"player_crit", true, 100, 0, false, 57, 0.25f, false},
                      PunchCase{"player_stun", true, 0, 100, true, 77, 2.5f, true},
                      PunchCase{"enemy_plain", false, 0, 0, false, 77, 0.25f, false},
                      PunchCase{"enemy_crit", false, 100, 0, true, 57, 0.25f, false},
                      PunchCase{"enemy_stun", false, 0, 100, false, 77, 2.5f, true}),
    [](const ::testing::TestParamInfo<PunchCase>& p) { return std::string(p.param.name); });

// Only the player attacks here, with both rates at 100, so a punch deals 40 and stuns unless a
// test lowers a rate first.
class HitBoxTest : public FightFixture {
  protected:
    void SetUp() override {
        FightFixture::SetUp();
        driver->seconds(2);  // past the intro
        ASSERT_TRUE(ThePlayer() && TheEnemy());
        ThePlayer()->power = 20;
        TheEnemy()->hp = 100;
        ThePlayer()->hp = 100;
        PlayerData* data = Singleton<CharacterManager>::Instance()->GetPlayerData();
        data->critRate = 100;
        data->stunRate = 100;
    }
    void Punch(eng::Node* target) {
        eng::Node* glove = Game()->GetPlayer()->find(kGlove);
        ASSERT_TRUE(glove && glove->get<HitBox>());
        eng::Contact c;
        c.other = target;
        c.points = {target->position().xy()};
        glove->sendContactBegin(c);
    }
    eng::Node* EnemyHead() { return Game()->GetEnemy()->find("neck/head"); }
};

TEST_F(HitBoxTest, StunStarsLastAsLongAsTheStunAndShowAgainOnTheNext) {
    // This test lands four punches: at 20 each the enemy keeps 20 of its 100 points, while at 40
    // each it would be knocked out by the third.
    Singleton<CharacterManager>::Instance()->GetPlayerData()->critRate = 0;  // stuns only
    eng::Node* face = Game()->GetEnemy()->find("neck/head/face");
    // Counts active children only, so an effect that has ended but still hangs under the face is
    // not taken for a visible one.
    auto stars = [face] {
        int shown = 0;
        for (const auto& c : face->children()) shown += c->activeInHierarchy() ? 1 : 0;
        return shown;
    };
    for (int stun = 1; stun <= 2; ++stun) {
        SCOPED_TRACE(stun);
        // Both blocks must be zero before a punch, since either one would make it resolve to
        // nothing.
        TheEnemy()->GetBody()->blockDuration = 0;
        ThePlayer()->GetBody()->blockDuration = 0;
        Punch(EnemyHead());
        const float length = TheEnemy()->GetBody()->blockDuration;
        ASSERT_FLOAT_EQ(length, 2.5f);
        EXPECT_EQ(stars(), 1);
        // The stun is checked on both sides of its 2.5 seconds: at 2.4 the stars and the block
        // still hold, at 2.6 both are gone.
        driver->seconds(length - 0.1f);
        EXPECT_EQ(stars(), 1) << "gone before the stun ended";
        EXPECT_TRUE(TheEnemy()->GetBody()->IsBlock());
        driver->seconds(0.2f);
        EXPECT_EQ(stars(), 0) << "still shown after the stun";
        EXPECT_FALSE(TheEnemy()->GetBody()->IsBlock());
    }
    // A fresh stun while the stars show starts their time again: they last the new stun.
    TheEnemy()->GetBody()->blockDuration = 0;
    Punch(EnemyHead());
    driver->seconds(2);
    // Two of the 2.5 seconds have passed, so about half a second of block is left and would stop
    // the next punch.
    TheEnemy()->GetBody()->blockDuration = 0;
    ThePlayer()->GetBody()->blockDuration = 0;
    Punch(EnemyHead());
    EXPECT_EQ(stars(), 1);
    // That is 4 seconds after the first stun but only 2 after the second, so stars timed from the
    // first would be gone by now.
    driver->seconds(2);
    EXPECT_EQ(stars(), 1) << "the second stun's stars ended with the first stun";
    driver->seconds(0.6f);
    EXPECT_EQ(stars(), 0);
}

TEST_F(HitBoxTest, BlockedFightersAndLimbOnLimbResolveNothing) {
    Singleton<CharacterManager>::Instance()->GetPlayerData()->critRate = 0;
    // No frame runs in this test, so a block set here lasts until it is cleared by hand.
    TheEnemy()->GetBody()->blockDuration = 0.2f;
    Punch(EnemyHead());
    EXPECT_FLOAT_EQ(TheEnemy()->GetHp(), 100) << "blocked enemy";
    TheEnemy()->GetBody()->blockDuration = 0;
    ThePlayer()->GetBody()->blockDuration = 0.2f;
    Punch(EnemyHead());
    EXPECT_FLOAT_EQ(TheEnemy()->GetHp(), 100) << "blocked player";
    ThePlayer()->GetBody()->blockDuration = 0;
    Punch(Game()->GetEnemy()->find("upperArmLeft/forearmLeft/gloveLeft"));
    EXPECT_FLOAT_EQ(TheEnemy()->GetHp(), 100) << "glove on glove";
    // The control: same punch, no block, head as target. It takes 20 points, which shows that the
    // earlier ones failed for the reason under test.
    Punch(EnemyHead());
    EXPECT_FLOAT_EQ(TheEnemy()->GetHp(), 80);
}

// Both punches are critical, 40 points each, so the enemy still stands with 20 when the stars are
// counted.
TEST_F(HitBoxTest, ASecondStunWhileTheStarsAreUpAddsNone) {
    Punch(EnemyHead());
    TheEnemy()->GetBody()->blockDuration = 0;
    ThePlayer()->GetBody()->blockDuration = 0;
    Punch(EnemyHead());
    EXPECT_EQ(Game()->GetEnemy()->find("neck/head/face")->childCount(), 1u);
}

// PunchTest relies on these two ends being certain. Each result adds 0 or 1, so a single wrong
// draw in 2000 changes a sum.
TEST(HitBoxRoll, RateBounds) {
    eng::TestDriver driver;
    int zero = 0, hundred = 0;
    for (int i = 0; i < 2000; ++i) {
        zero += HitBox::Roll(0);
        hundred += HitBox::Roll(100);
    }
    EXPECT_EQ(zero, 0);
    EXPECT_EQ(hundred, 2000);
}

// The rules alone, at the edges of the rolls: a roll hits at or above 100 - rate, each rate
// decides only its own roll, and a block on either side stops everything.
TEST(PunchRules, RollsRatesAndBlocks) {
    // With rates of 30 and 60, the critical roll hits from 70 and the stun roll from 40. The power
    // of 7.5 makes truncation visible.
    const PunchFighter a{{0, 0}, 7.5f, 30, 60, false};
    // Standing at (2, -1) from an attacker at the origin, so the expected knock-back is that
    // offset and the recoil its opposite.
    const PunchFighter d{{2, -1}, 0, 0, 0, false};
    struct Case {
        float critRoll, stunRoll;
        bool crit, stun;
    };
    // Both rolls exactly on their limits, then each just below its own, then the two extremes.
    for (const Case& k : {Case{70, 40, true, true}, Case{69.9f, 40, false, true},
                          Case{70, 39.9f, true, false}, Case{0, 100, false, true}}) {
        SCOPED_TRACE(k.critRoll);
        const PunchOutcome o = ResolvePunch(a, d, {k.critRoll, k.stunRoll}, 0.25f);
        EXPECT_FALSE(o.blocked);
        EXPECT_EQ(o.crit, k.crit);
        EXPECT_EQ(o.stun, k.stun);
        EXPECT_FLOAT_EQ(o.damage, k.crit ? 15 : 7.5f);
        // Damage keeps its fraction, but the loss drops it: 7.5 costs 7 points, while a critical
        // 15 costs 15.
        EXPECT_EQ(o.hpLoss, k.crit ? 15 : 7) << "whole points, truncated";
        EXPECT_FLOAT_EQ(o.defenderBlock, k.stun ? 2.5f : 0.25f);
        // The push is the plain offset here; the factor of 25 seen in PunchTest is not part of
        // this result.
        EXPECT_FLOAT_EQ(o.knockBack.x, 2);
        EXPECT_FLOAT_EQ(o.knockBack.y, -1);
        EXPECT_FLOAT_EQ(o.recoil.x, -2);
        EXPECT_FLOAT_EQ(o.recoil.y, 1);
    }
    for (bool attackerBlocked : {true, false}) {
        PunchFighter x = a, y = d;
        (attackerBlocked ? x : y).blocked = true;
        // Rolls of 100 would make both a critical hit and a stun, so their absence is the block's
        // doing.
        const PunchOutcome o = ResolvePunch(x, y, {100, 100}, 0.25f);
        EXPECT_TRUE(o.blocked);
        EXPECT_EQ(o.hpLoss, 0);
        EXPECT_FALSE(o.crit || o.stun);
    }
}

}  // namespace
}  // namespace ringside::testing
