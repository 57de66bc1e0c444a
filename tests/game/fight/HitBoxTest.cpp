#include <gtest/gtest.h>

#include "engine/core/Contact.h"
#include "engine/core/Node.h"
#include "game/fight/Body.h"
#include "game/fight/HitBox.h"
#include "game/progression/CharacterManager.h"
#include "tests/game/fight/FightFixture.h"

namespace ringside::testing {
namespace {

class HitBoxTest : public FightFixture {
  protected:
    void SetUp() override {
        FightFixture::SetUp();
        driver->seconds(2);  // past the intro
        ASSERT_TRUE(ThePlayer() && TheEnemy());
        ThePlayer()->power = 20;
        TheEnemy()->hp = 100;
        ThePlayer()->hp = 100;
    }
    // The player's right glove touches `target` (a node of the other fighter).
    void Punch(eng::Node* target) {
        eng::Node* glove = Game()->GetPlayer()->find("upperArmRight/forearmRight/gloveRight");
        ASSERT_TRUE(glove && glove->get<HitBox>());
        eng::Contact c;
        c.other = target;
        c.points = {target->position().xy()};
        glove->sendContactBegin(c);
    }
    void Rates(int crit, int stun) {
        PlayerData* data = Singleton<CharacterManager>::Instance()->GetPlayerData();
        data->critRate = crit;
        data->stunRate = stun;
    }
    eng::Node* EnemyHead() { return Game()->GetEnemy()->find("neck/head"); }
};

TEST_F(HitBoxTest, RatesZeroAndHundred) {
    struct Case {
        int crit, stun;
        float hpLeft, block;
        bool stunFx;
    };
    for (const Case& k : {Case{0, 0, 80, 0.25f, false}, Case{100, 100, 60, 2.5f, true}}) {
        SCOPED_TRACE(k.crit);
        TheEnemy()->hp = 100;
        TheEnemy()->GetBody()->blockDuration = 0;
        ThePlayer()->GetBody()->blockDuration = 0;
        Rates(k.crit, k.stun);
        Punch(EnemyHead());
        EXPECT_FLOAT_EQ(TheEnemy()->GetHp(), k.hpLeft);
        EXPECT_FLOAT_EQ(TheEnemy()->GetBody()->blockDuration, k.block);
        eng::Node* face = Game()->GetEnemy()->find("neck/head/face");
        EXPECT_EQ(face->childCount() == 1, k.stunFx);
    }
    // A second stun while the stars are on the head adds none.
    TheEnemy()->GetBody()->blockDuration = 0;
    Punch(EnemyHead());
    EXPECT_EQ(Game()->GetEnemy()->find("neck/head/face")->childCount(), 1u);
}

TEST_F(HitBoxTest, StunStarsLastAsLongAsTheStunAndShowAgainOnTheNext) {
    Rates(0, 100);
    eng::Node* face = Game()->GetEnemy()->find("neck/head/face");
    auto stars = [face] {
        int shown = 0;
        for (const auto& c : face->children()) shown += c->activeInHierarchy() ? 1 : 0;
        return shown;
    };
    for (int stun = 1; stun <= 2; ++stun) {
        SCOPED_TRACE(stun);
        TheEnemy()->GetBody()->blockDuration = 0;
        ThePlayer()->GetBody()->blockDuration = 0;
        Punch(EnemyHead());
        const float length = TheEnemy()->GetBody()->blockDuration;
        ASSERT_FLOAT_EQ(length, 2.5f);
        EXPECT_EQ(stars(), 1);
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
    TheEnemy()->GetBody()->blockDuration = 0;
    ThePlayer()->GetBody()->blockDuration = 0;
    Punch(EnemyHead());
    EXPECT_EQ(stars(), 1);
    driver->seconds(2);
    EXPECT_EQ(stars(), 1) << "the second stun's stars ended with the first stun";
    driver->seconds(0.6f);
    EXPECT_EQ(stars(), 0);
}

TEST_F(HitBoxTest, BlockedFightersAndLimbOnLimbResolveNothing) {
    Rates(0, 0);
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
    Punch(EnemyHead());
    EXPECT_FLOAT_EQ(TheEnemy()->GetHp(), 80);
}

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

}  // namespace
}  // namespace ringside::testing
