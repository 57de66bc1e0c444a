/*
 * Plays matches on the fight fixture and checks what the match HUD and the result screen show. The
 * tests set hit points, the clock, the sides or the wallet directly, step the driver by frames or
 * seconds, then read the screens' labels. The result screen counts up one coin and one point a
 * frame, so its checks depend on the exact number of frames stepped.
 */
#include <gtest/gtest.h>

#include "game/bot/MatchReport.h"
#include "game/fight/Body.h"
#include "game/progression/CharacterManager.h"
#include "game/progression/CurrencyManager.h"
#include "game/screens/UIFinish.h"
#include "game/screens/UIGameplay.h"
#include "tests/game/fight/FightFixture.h"

namespace ringside::testing {
namespace {

class InMatchScreensTest : public FightFixture {};

TEST_F(InMatchScreensTest, ClockDecidesByHitPointsAndThePlayerWinsTies) {
    struct Case {
        float player, enemy;
        bool victory;
    };
    // The enemy leads the second case by half a point: cut down to whole numbers, 10 and 10.5
    // would pass for a tie and a win.
    for (const Case& k : {Case{36, 36, true}, Case{10, 10.5f, false}}) {
        SCOPED_TRACE(k.enemy);
        // Closing the result below may leave no match in play, so one is started when needed.
        if (Game()->GetState() != GameState::Play) MatchReport::PlayOne(driver->engine(), 0);
        driver->frames(3);
        UIGameplay* hud = UIGameplay::Instance();
        ASSERT_TRUE(hud && ThePlayer() && TheEnemy());
        driver->seconds(2);
        hud->time = 1;  // one tick left
        ThePlayer()->hp = k.player;
        TheEnemy()->hp = k.enemy;
        // Blocked fighters land nothing while the last second runs out.
        ThePlayer()->GetBody()->blockDuration = 5;
        TheEnemy()->GetBody()->blockDuration = 5;
        driver->seconds(1.05f);
        ASSERT_TRUE(UIFinish::Instance());
        EXPECT_EQ(UIFinish::Instance()->lblVictory->activeSelf(), k.victory);
        UIFinish::Instance()->OnClose();
        driver->frames(2);
    }
}

TEST_F(InMatchScreensTest, LabelSidesFollowThePlayersSide) {
    UIGameplay* hud = UIGameplay::Instance();
    ASSERT_TRUE(hud);
    ASSERT_EQ(hud->lblCharacters.size(), 2u);
    EXPECT_EQ(hud->lblCharacters[0].character, Character::Player) << "player on the left";
    // With the sides swapped, the player's values must land in label 1, so labels are matched by
    // character and not by position.
    hud->SetLbl(Character::Enemy, Character::Player);
    EXPECT_EQ(hud->lblCharacters[0].character, Character::Enemy);
    EXPECT_EQ(hud->lblCharacters[1].character, Character::Player);
    hud->OnLblDisplay(Character::Player, "rocky", 18, 36);
    EXPECT_EQ(hud->lblCharacters[1].lblHp->txtName->text, "ROCKY");
    EXPECT_EQ(hud->lblCharacters[1].lblHp->txtHp->text, "18");
    EXPECT_FLOAT_EQ(hud->lblCharacters[1].lblHp->imgValue->fillAmount, 0.5f);
}

TEST_F(InMatchScreensTest, ResultCountsCoinsAndPointsUp) {
    auto* wallet = Singleton<CurrencyManager>::Instance();
    auto* characters = Singleton<CharacterManager>::Instance();
    // Collect adds to the balance, so it is given the difference to 120.
    wallet->Collect(Currency::coin, 120 - static_cast<int>(wallet->GetCurrency(Currency::coin)));
    characters->GetLeaguageData()->player->point = 6;
    UIFinish::ShowResult(true);
    UIFinish* finish = UIFinish::Instance();
    ASSERT_TRUE(finish);
    EXPECT_EQ(finish->txtBonusCoin->text, "+50");
    EXPECT_EQ(finish->txtBonusPoint->text, "+3");
    EXPECT_EQ(finish->txtCoin->text, "120");
    driver->seconds(2);
    driver->frames(1);
    EXPECT_EQ(finish->txtCoin->text, "121");
    EXPECT_EQ(finish->txtPoint->text, "7");
    // Three frames of counting take the points from 6 to 9.
    driver->frames(2);
    EXPECT_EQ(finish->txtPoint->text, "9");
    EXPECT_FALSE(finish->txtBonusPoint->node()->activeSelf());
    // These make fifty frames: 120 + 50 = 170.
    driver->frames(47);
    EXPECT_EQ(finish->txtCoin->text, "170");
    EXPECT_FALSE(finish->txtBonusCoin->node()->activeSelf());
    driver->frames(5);
    EXPECT_EQ(finish->txtCoin->text, "170");
}

}  // namespace
}  // namespace ringside::testing
