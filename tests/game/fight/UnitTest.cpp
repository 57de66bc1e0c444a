#include <gtest/gtest.h>

#include "game/core/Events.h"
#include "game/fight/Body.h"
#include "game/screens/UIFight.h"
#include "tests/game/fight/FightFixture.h"

namespace ringside::testing {
namespace {

struct DeathCounter {
    static inline int deaths = 0;
    static void OnDeath(UnitDeathEvent*) { ++deaths; }
};

class UnitTest : public FightFixture {};

TEST_F(UnitTest, HitOf35On36LeavesOneAndAKillingHitRaisesDeathOnce) {
    driver->seconds(2);  // the intro has closed: hits count
    ASSERT_FALSE(UIFight::Instance() && UIFight::Instance()->isActiveAndEnabled());
    Enemy* enemy = TheEnemy();
    ASSERT_TRUE(enemy);
    DeathCounter::deaths = 0;
    Eventon<UnitDeathEvent>::EventStatic += MakeHandler(&DeathCounter::OnDeath);
    enemy->hp = 36;
    enemy->OnHpMinus(35);
    EXPECT_FLOAT_EQ(enemy->GetHp(), 1);
    EXPECT_EQ(DeathCounter::deaths, 0);
    enemy->hp = 36;
    // A player at 36 as well, so the death the enemy raises (a victory) is the only one.
    enemy->OnHpMinus(36);
    EXPECT_FLOAT_EQ(enemy->GetHp(), 0);
    EXPECT_EQ(DeathCounter::deaths, 1);
    Eventon<UnitDeathEvent>::EventStatic -= MakeHandler(&DeathCounter::OnDeath);
}

TEST_F(UnitTest, HitsDuringTheIntroCostNothing) {
    ASSERT_TRUE(UIFight::Instance() && UIFight::Instance()->isActiveAndEnabled());
    Player* player = ThePlayer();
    ASSERT_TRUE(player);
    const float before = player->GetHp();
    player->OnHpMinus(10);
    EXPECT_FLOAT_EQ(player->GetHp(), before);
}

TEST_F(UnitTest, BodyVelocityAndKnockBack) {
    driver->seconds(2);
    Body* body = ThePlayer()->GetBody();
    ASSERT_TRUE(body && body->Body2D());
    body->SetVelocity({3, 4}, 35);
    EXPECT_NEAR(body->Body2D()->velocity().x, 21, 1e-3);
    EXPECT_NEAR(body->Body2D()->velocity().y, 28, 1e-3);
    body->OnCollision({2, 0}, 0.25f);
    EXPECT_NEAR(body->Body2D()->velocity().x, 50, 1e-3);
    EXPECT_TRUE(body->IsBlock());
    body->SetVelocity({1, 0}, 35);  // ignored while blocked
    EXPECT_NEAR(body->Body2D()->velocity().x, 50, 1e-3);
    driver->seconds(0.3f);
    EXPECT_FALSE(body->IsBlock());
}

}  // namespace
}  // namespace ringside::testing
