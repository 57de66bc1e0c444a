/*
 * Runs fights in the fixture's scene and checks what damage, knock-outs, the enemy's lunge timer
 * and knock-backs do to fighters and screens. Apart from the intro test, each test first lets two
 * seconds pass, because a hit taken while the intro is open costs nothing. A test then sets fields
 * such as hp or delay directly, makes the call under test and steps frames where a screen or timer
 * has to react. Screens are looked up again through Instance(), which gives null while there is
 * none.
 */
#include <gtest/gtest.h>

#include "game/core/Events.h"
#include "game/core/GameConfig.h"
#include "game/fight/Body.h"
#include "game/progression/CharacterManager.h"
#include "game/progression/Equiptment.h"
#include "game/screens/UIFight.h"
#include "game/screens/UIFinish.h"
#include "game/screens/UIRevice.h"
#include "game/support/Listening.h"
#include "tests/game/fight/FightFixture.h"

namespace ringside::testing {
namespace {

// The state is static because the listener is a plain function pointer with no object behind it.
// It outlives a test, so it has to be reset before each use.
struct DeathCounter {
    static inline int deaths = 0;
    static inline Unit* last = nullptr;
    static void OnDeath(UnitDeathEvent* e) {
        ++deaths;
        last = e->unit;
    }
};

class UnitTest : public FightFixture {
  protected:
    // Takes null as "not open", so the result of Instance() can be passed straight in.
    bool Open(const Dialog* d) { return d && d->isActiveAndEnabled(); }
    // The result screen is up and says who won.
    bool Result(bool victory) {
        UIFinish* f = UIFinish::Instance();
        // Both labels are checked, so a screen showing both or neither fails. Open comes first and
        // keeps a null f from being dereferenced.
        return Open(f) && f->lblVictory->activeSelf() == victory &&
               f->lblGameOver->activeSelf() == !victory;
    }
};

// Hit points never go below 0; under 1 the fighter is down, and says so once.
TEST_F(UnitTest, HitPointsAtAKillingBlowAndTheDeathEvent) {
    driver->seconds(2);  // the intro has closed: hits count
    struct Case {
        bool player;
        float hp;
        int hit;
        float left;
        int deaths;
    };
    // 36 - 35 leaves 1, still standing; 36 - 36 is exactly 0. 10 - 50 would be -40 and is held at
    // 0. 1.5 - 1 leaves 0.5, which is under 1 and so counts as down with 0 left.
    for (const Case& k : {Case{false, 36, 35, 1, 0}, Case{false, 36, 36, 0, 1},
                          Case{true, 10, 50, 0, 1}, Case{true, 1.5f, 1, 0, 1}}) {
        SCOPED_TRACE(k.hit);
        // The cast gives both branches a common type; the enemy pointer then converts to Unit* as
        // well.
        Unit* unit = k.player ? static_cast<Unit*>(ThePlayer()) : TheEnemy();
        ASSERT_TRUE(unit);
        DeathCounter::deaths = 0;
        DeathCounter::last = nullptr;
        // Lives for one pass of the loop: a listener left from an earlier case would count the
        // same death twice.
        const testsupport::Listening<UnitDeathEvent> listening(&DeathCounter::OnDeath);
        unit->hp = k.hp;
        unit->OnHpMinus(k.hit);
        EXPECT_FLOAT_EQ(unit->GetHp(), k.left);
        EXPECT_EQ(DeathCounter::deaths, k.deaths);
        if (k.deaths) {
            EXPECT_EQ(DeathCounter::last, unit);
        }
        // Whatever the knock-out opened goes, so the next case hits a running match.
        UIRevice::Hide();
        UIFinish::Hide();
        driver->frames(1);
    }
}

// What a knock-out leads to: the enemy's is a victory; the player's first in a match is the
// revive offer and the second a defeat; one after the result is already up changes nothing.
TEST_F(UnitTest, KnockOutsLeadToTheReviveOfferOrTheResult) {
    driver->seconds(2);
    Player* player = ThePlayer();
    ASSERT_TRUE(player && TheEnemy());
    // False until the first knock-out and true from then on, which is the state the second
    // knock-out meets.
    EXPECT_FALSE(player->isRevice);
    player->hp = 5;
    player->OnHpMinus(5);
    driver->frames(1);
    EXPECT_TRUE(Open(UIRevice::Instance()));
    EXPECT_TRUE(player->isRevice);
    EXPECT_FALSE(UIFinish::Instance());
    UIRevice::Instance()->OnRevice();  // the video is not there: the offer stays
    UIRevice::Hide();
    driver->frames(1);
    // The first knock-out left 0, so the hit points are set again for a second blow to bring them
    // down.
    player->hp = 5;
    player->OnHpMinus(5);
    driver->frames(1);
    EXPECT_TRUE(Result(false));
    // Read once the defeat is on screen, so the comparison below catches a second booking and not
    // the rightful first one.
    const int losses = Singleton<CharacterManager>::Instance()->GetLeaguageData()->player->lose;
    TheEnemy()->hp = 5;
    // Raised directly instead of through OnHpMinus, so the late death reaches its listeners
    // whatever the unit does with hits by now.
    UnitDeathEvent late{TheEnemy()};
    Eventon<UnitDeathEvent>::Trigger(&late);
    EXPECT_TRUE(Result(false)) << "the first result stands";
    EXPECT_EQ(Singleton<CharacterManager>::Instance()->GetLeaguageData()->player->lose, losses);
}

TEST_F(UnitTest, AnEnemyKnockOutIsAVictory) {
    driver->seconds(2);
    TheEnemy()->hp = 5;
    TheEnemy()->OnHpMinus(5);
    driver->frames(1);
    EXPECT_TRUE(Result(true));
    EXPECT_FALSE(UIRevice::Instance());
}

// The enemy lunges every attackDelay seconds. Under the revive offer its timer runs on but it
// does not lunge; the lunge comes as soon as the offer is gone.
TEST_F(UnitTest, TheEnemysLungeAndItsTimerUnderTheReviveOffer) {
    driver->seconds(2);
    Enemy* enemy = TheEnemy();
    ASSERT_TRUE(enemy && ThePlayer());
    // attackDelay is what the timer is set back to, delay what is left of it. After 0.6 s a lunge
    // leaves about 1.4, while a timer that merely ran down would stand near -0.1.
    enemy->enemy.attackDelay = 1.5f;
    enemy->delay = 0.5f;
    driver->seconds(0.6f);
    // Due after 0.5 s: lunged and the timer set again, 0.1 s of it gone since.
    EXPECT_NEAR(enemy->delay, 1.4f, 0.02f) << "lunged once the timer ran out, timer reset";
    UIRevice::Show();
    driver->frames(1);
    enemy->delay = 0.5f;
    driver->seconds(0.6f);
    // 0.5 - 0.6 is about -0.1; a lunge would have put it back above 1.
    EXPECT_LT(enemy->delay, 0) << "the timer ran on without a lunge";
    const float waited = enemy->delay;
    driver->seconds(0.2f);
    // Once due, the timer stands still: another 0.2 s does not take it to -0.3.
    EXPECT_FLOAT_EQ(enemy->delay, waited) << "due, and held back";
    UIRevice::Hide();
    driver->frames(2);
    // The tolerance leaves room for the little of the new countdown that has already run.
    EXPECT_NEAR(enemy->delay, 1.5f, 0.02f) << "the held-back lunge went at once";
    const eng::Vec2 v = enemy->GetBody()->Body2D()->velocity();
    const eng::Vec2 toPlayer =
        ThePlayer()->node()->position().xy() - enemy->node()->position().xy();
    // A positive dot product means less than 90 degrees between the velocity and the line to the
    // player, so this checks the general direction, not the exact aim.
    EXPECT_GT(v.x * toPlayer.x + v.y * toPlayer.y, 0) << "towards the player";
}

TEST_F(UnitTest, HitsDuringTheIntroCostNothingAndTheBellEndsIt) {
    ASSERT_TRUE(UIFight::Instance() && UIFight::Instance()->isActiveAndEnabled());
    Player* player = ThePlayer();
    ASSERT_TRUE(player);
    // Matches part of the clip's name, and each match adds 1 because the comparison is a bool.
    const auto played = [this](const char* clip) {
        int n = 0;
        for (const auto& s : driver->sounds()) n += s.clip.find(clip) != std::string::npos;
        return n;
    };
    const float before = player->GetHp();
    player->OnHpMinus(10);
    EXPECT_FLOAT_EQ(player->GetHp(), before);
    EXPECT_EQ(played("sfx_punch"), 0) << "a blow of the intro makes no sound";
    EXPECT_EQ(played("sfx_bell"), 0) << "the bell rings as the intro ends, not before";
    driver->seconds(2);
    ASSERT_FALSE(UIFight::Instance() && UIFight::Instance()->isActiveAndEnabled());
    EXPECT_EQ(played("sfx_bell"), 1);
    player->OnHpMinus(10);
    // Two blows of 10 were dealt but only one is missing, since the intro's cost nothing.
    EXPECT_FLOAT_EQ(player->GetHp(), before - 10);
    EXPECT_EQ(played("sfx_punch"), 1);
}

TEST_F(UnitTest, BodyVelocityAndKnockBack) {
    driver->seconds(2);
    Body* body = ThePlayer()->GetBody();
    ASSERT_TRUE(body && body->Body2D());
    // The direction is scaled to length 1 before the speed applies: {3, 4} has length 5, giving
    // {0.6, 0.8}, and times 35 that is {21, 28}.
    body->SetVelocity({3, 4}, 35);
    EXPECT_NEAR(body->Body2D()->velocity().x, 21, 1e-3);
    EXPECT_NEAR(body->Body2D()->velocity().y, 28, 1e-3);
    Equiptment* looks = ThePlayer()->GetEquiptment();
    ASSERT_TRUE(looks && looks->equiptmentRenderer.face && looks->sprFace);
    const std::string normal = *looks->sprFace;
    // If both faces were the same sprite, the checks for the hurt face would prove nothing.
    ASSERT_NE(normal, looks->sprFaceHurt);
    EXPECT_EQ(looks->equiptmentRenderer.face->sprite, normal);
    body->OnCollision({2, 0}, 0.25f);
    EXPECT_NEAR(body->Body2D()->velocity().x, 50, 1e-3);
    EXPECT_TRUE(body->IsBlock());
    EXPECT_EQ(looks->equiptmentRenderer.face->sprite, looks->sprFaceHurt);
    body->SetVelocity({1, 0}, 35);  // ignored while blocked
    EXPECT_NEAR(body->Body2D()->velocity().x, 50, 1e-3);
    // Outlasts the 0.25 s given to OnCollision, so both the block and the hurt face must be over.
    driver->seconds(0.3f);
    EXPECT_FALSE(body->IsBlock());
    EXPECT_EQ(looks->equiptmentRenderer.face->sprite, normal) << "the face is back to normal";
}

TEST_F(UnitTest, AReviveFillsTheHitPointsAndKnocksThePlayerBackFromWhereItStands) {
    driver->seconds(2);
    Player* player = ThePlayer();
    Body* body = player->GetBody();
    ASSERT_TRUE(body && body->Body2D());
    player->hp = 0;
    // Different sizes and signs on the two axes expose a swapped or flipped component. The
    // position is used at its full length, so the push grows with the distance from the origin.
    player->node()->setPosition({1.5f, -0.5f, 0});
    player->Regen();
    EXPECT_FLOAT_EQ(player->GetHp(), static_cast<float>(player->GetTotalHp()));
    EXPECT_NEAR(body->Body2D()->velocity().x, 1.5f * GameConfig::collisionPower, 1e-3);
    EXPECT_NEAR(body->Body2D()->velocity().y, -0.5f * GameConfig::collisionPower, 1e-3);
    // Holds exactly because no frame has run since Regen; stepping one first would let the block
    // start running down.
    EXPECT_FLOAT_EQ(body->blockDuration, GameConfig::collisionDuration);
    EXPECT_TRUE(body->IsBlock()) << "steering waits out the knock-back";
}

}  // namespace
}  // namespace ringside::testing
