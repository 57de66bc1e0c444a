#include "game/ads/AdFixture.h"
#include "game/core/Events.h"
#include "game/fight/GameManager.h"
#include "game/fight/Player.h"
#include "game/progression/CharacterManager.h"
#include "game/progression/Equiptment.h"
#include "game/screens/UIDisconnect.h"
#include "game/screens/UIFinish.h"
#include "game/screens/UIRevice.h"
#include "game/ui/IsOpen.h"

using namespace ringside;

namespace {

class UIReviceTest : public adtest::AdFixture {
  protected:
    // The base fixture and the members declared below are ready before this body runs, so driver
    // and game can be used here.
    UIReviceTest() {
        driver.scene().createNode("CharacterManager")->add<CharacterManager>();
        eng::Node* fighter = driver.scene().createNode("player");
        auto* e = fighter->add<Equiptment>();
        // Shirt and trousers give 20 + 16 = 36, the full health expected after a revival.
        e->shirt.hp = 20;
        e->pant.hp = 16;
        player = fighter->add<Player>();
        game->player = fighter;
        game->gameState = GameState::Play;
        driver.seconds(2);  // the video service has its ads by now
    }

    // No fight is simulated: health is set to zero and the death event raised by hand. The frame
    // after it lets the offer open.
    void KnockOut() {
        player->hp = 0;
        UnitDeathEvent death{player};
        Eventon<UnitDeathEvent>::Trigger(&death);
        driver.frames(1);
    }
    std::string Timer() { return ui.text("UIManager/UIRevice/panel/ring/txtTimer"); }
    // True when the result screen is open with the game-over label on and the victory label off;
    // false when there is no result screen yet.
    bool Defeat() {
        UIFinish* f = UIFinish::Instance();
        return f && IsOpen<UIFinish>() && f->lblGameOver->activeSelf() &&
               !f->lblVictory->activeSelf();
    }

    GameManager* game = driver.scene().createNode("GameManager")->add<GameManager>();
    Player* player = nullptr;
};

TEST_F(UIReviceTest, RunningOutCountsNineToZeroThenDefeat) {
    KnockOut();
    ASSERT_TRUE(IsOpen<UIRevice>());
    EXPECT_EQ(Timer(), "9");
    EXPECT_EQ(eng::time().timeScale, 1.0f);
    std::vector<std::string> shown{Timer()};
    for (int s = 1; s <= 9; ++s) {
        driver.seconds(1);
        shown.push_back(Timer());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"9", "8", "7", "6", "5", "4", "3", "2", "1", "0"}));
    EXPECT_FLOAT_EQ(UIRevice::Instance()->imgTimer->fillAmount, 0.0f);
    EXPECT_FALSE(UIFinish::Instance());
    // The 0 stays up for a last second, so the offer lasts ten seconds in all: 9 s so far and 1.02
    // s here.
    driver.seconds(1.02f);
    EXPECT_FALSE(IsOpen<UIRevice>());
    EXPECT_TRUE(Defeat());
}

// A back key pressed as the offer appears (meant to pause the match) does not decline it; a
// deliberate one a moment later does.
TEST_F(UIReviceTest, TheBackKeyAsTheOfferAppearsIsNotItsAnswer) {
    KnockOut();
    ASSERT_TRUE(IsOpen<UIRevice>());
    for (int f = 0; f < 3; ++f) {
        ui.pressBack();
        EXPECT_TRUE(IsOpen<UIRevice>()) << f;
        EXPECT_FALSE(UIFinish::Instance()) << f;
    }
    driver.seconds(static_cast<float>(UIRevice::kBackKeyGraceSeconds));
    ui.pressBack();
    EXPECT_FALSE(IsOpen<UIRevice>());
    EXPECT_TRUE(Defeat());
}

TEST_F(UIReviceTest, DeclineIsADefeatAtOnce) {
    KnockOut();
    ASSERT_TRUE(ui.tap("UIManager/UIRevice/panel/btnClose"));
    EXPECT_FALSE(IsOpen<UIRevice>());
    EXPECT_TRUE(Defeat());
    EXPECT_EQ(eng::time().timeScale, 1.0f);
}

TEST_F(UIReviceTest, WatchedVideoRevivesWithFullHpWhileTheClockRanOn) {
    KnockOut();
    const double before = eng::time().time;
    // Moved away from Play so that finding Play again below proves the revival set it.
    game->gameState = GameState::None;
    ASSERT_TRUE(ui.tap("UIManager/UIRevice/panel/btnRevival"));
    EXPECT_FALSE(UIRevice::Instance()->btnRevival->interactable);
    ASSERT_NE(driver.find("AdCard"), nullptr);  // the rewarded video plays
    driver.seconds(5.3f);
    EXPECT_FALSE(IsOpen<UIRevice>());
    EXPECT_FLOAT_EQ(player->hp, 36.0f);
    EXPECT_EQ(game->gameState, GameState::Play);
    EXPECT_GT(eng::time().time - before, 5.0);  // game time went on meanwhile
    EXPECT_FALSE(UIFinish::Instance());
    // A second knock-out of the match: no offer, a defeat.
    KnockOut();
    EXPECT_FALSE(IsOpen<UIRevice>());
    EXPECT_TRUE(Defeat());
}

TEST_F(UIReviceTest, SkippedVideoEnablesTheButtonAgainAndTheCountDownGoesOn) {
    KnockOut();
    driver.seconds(1);
    ASSERT_TRUE(ui.tap("UIManager/UIRevice/panel/btnRevival"));
    driver.seconds(1);
    ASSERT_TRUE(ui.tap("AdCard/panel/btnClose"));
    // Lets the skipped pass the gate's 0.1 s but stays short of the next step: 2.2 s in all, so
    // the timer reads 9 - 2 = 7.
    driver.seconds(0.2f);
    EXPECT_TRUE(IsOpen<UIRevice>());
    EXPECT_TRUE(UIRevice::Instance()->btnRevival->interactable);
    EXPECT_FALSE(UIRevice::Instance()->IsWaiting());
    EXPECT_EQ(Timer(), "7");
    EXPECT_LT(player->hp, 1.0f);
}

TEST_F(UIReviceTest, OfflineShowsTheNoConnectionNoticeAndHoldsTheCountDown) {
    KnockOut();
    online = false;
    ASSERT_TRUE(ui.tap("UIManager/UIRevice/panel/btnRevival"));
    EXPECT_TRUE(IsOpen<UIDisconnect>());
    EXPECT_EQ(driver.find("AdCard"), nullptr);
    // Longer than the ten seconds of the whole offer; the timer must still read 9 because the
    // notice holds game time.
    driver.seconds(15);
    EXPECT_TRUE(IsOpen<UIRevice>());
    EXPECT_EQ(Timer(), "9");
    EXPECT_TRUE(UIRevice::Instance()->btnRevival->interactable);
    ASSERT_TRUE(ui.tap("UIManager/UIDisconnect/panel/btnClose"));
    driver.seconds(1);
    EXPECT_EQ(Timer(), "8");
}

TEST_F(UIReviceTest, ClockRunningOutMeanwhileOpensOneResultScreen) {
    KnockOut();
    ASSERT_TRUE(ui.tap("UIManager/UIRevice/panel/btnRevival"));
    // The match clock ends the match first: the HUD opens a victory.
    UIFinish::ShowResult(true);
    driver.seconds(11);
    EXPECT_FALSE(IsOpen<UIRevice>());
    EXPECT_TRUE(UIFinish::Instance()->lblVictory->activeSelf());  // not turned into a defeat
    EXPECT_FALSE(UIFinish::Instance()->lblGameOver->activeSelf());
}

TEST_F(UIReviceTest, ACountDownRunningOutAfterTheClockOpenedTheResultLeavesItAsItIs) {
    KnockOut();
    driver.seconds(2);
    // The clock ends the match while the offer counts down untouched.
    UIFinish::ShowResult(true);
    driver.seconds(10);  // the count-down runs out
    EXPECT_FALSE(IsOpen<UIRevice>());
    ASSERT_TRUE(IsOpen<UIFinish>());
    EXPECT_TRUE(UIFinish::Instance()->lblVictory->activeSelf()) << "no second, losing result";
    EXPECT_FALSE(UIFinish::Instance()->lblGameOver->activeSelf());
}

TEST_F(UIReviceTest, ResultClosedWhileTheOfferRanTakesTheOfferWithIt) {
    KnockOut();
    driver.seconds(2);
    // The clock ends the match and the player closes the result before the offer ran out.
    UIFinish::ShowResult(true);
    driver.frames(1);
    UIFinish::Instance()->OnClose();
    driver.frames(2);
    EXPECT_FALSE(IsOpen<UIRevice>());
    driver.seconds(10);  // where the offer would have run out
    EXPECT_FALSE(UIFinish::Instance()) << "a late run-out booked a second result";
}

TEST_F(UIReviceTest, AnOutcomeAfterTheOfferClosedDoesNotReachIt) {
    KnockOut();
    ASSERT_TRUE(ui.tap("UIManager/UIRevice/panel/btnRevival"));
    const std::size_t pending = Eventon<AdOutcomeEvent>::SubscriberCount();
    // The ad card covers the offer now; the back key or the count-down closes it.
    UIRevice::Instance()->OnClose();
    driver.frames(1);
    EXPECT_EQ(Eventon<AdOutcomeEvent>::SubscriberCount(), pending - 2);  // one-shot pair released
    driver.seconds(6);  // the video ends watched: finished is published
    EXPECT_LT(player->hp, 1.0f);
    EXPECT_TRUE(Defeat());
}

}  // namespace
