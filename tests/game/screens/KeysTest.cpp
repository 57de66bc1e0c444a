#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/fight/GameManager.h"
#include "game/progression/TutorialManager.h"
#include "game/screens/UIFight.h"
#include "game/screens/UIFinish.h"
#include "game/screens/UIGameplay.h"
#include "game/screens/UILeage.h"
#include "game/screens/UIPause.h"
#include "game/screens/UIPreShow.h"
#include "game/screens/UIRevice.h"
#include "game/ui/IsOpen.h"
#include "support/UiDriver.h"
#include "tests/game/fight/FightFixture.h"

namespace ringside::testing {
namespace {

// A match past its intro, played from the keyboard.
class MatchKeysTest : public FightFixture {
  protected:
    void SetUp() override {
        FightFixture::SetUp();
        driver->seconds(2);
        ui = std::make_unique<eng::UiDriver>(*driver);
        ASSERT_TRUE(IsOpen<UIGameplay>());
        ASSERT_FALSE(IsOpen<UIPause>());
    }
    std::unique_ptr<eng::UiDriver> ui;
};

TEST_F(MatchKeysTest, ThePauseKeyPausesAndResumes) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ui->pressPause();
        driver->frames(1);
        ASSERT_TRUE(IsOpen<UIPause>());
        EXPECT_EQ(eng::time().timeScale, 0) << "the match holds still";
        ui->pressPause();
        driver->frames(1);
        EXPECT_FALSE(IsOpen<UIPause>());
        EXPECT_GT(eng::time().timeScale, 0);
        EXPECT_EQ(Game()->GetState(), GameState::Play);
    }
}

TEST_F(MatchKeysTest, UnderTheDragHintAPauseKeyPausesAndOverADialogNoKeyDoes) {
    // The first match's drag hint holds the match: the pause key or Escape swaps it for the
    // pause screen (never a frozen match with nothing shown); resuming runs the match.
    for (bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "P");
        Singleton<TutorialManager>::Instance()->GetData().isDrag = false;
        UIGameplay::Instance()->ShowTutorial();
        driver->frames(1);
        ASSERT_TRUE(UIGameplay::Instance()->tutorial->activeSelf());
        ASSERT_EQ(eng::time().timeScale, 0);
        escape ? ui->pressBack() : ui->pressPause();
        driver->frames(1);
        EXPECT_TRUE(IsOpen<UIPause>());
        EXPECT_FALSE(UIGameplay::Instance()->tutorial->activeSelf());
        ui->pressPause();
        driver->frames(1);
        EXPECT_FALSE(IsOpen<UIPause>());
        EXPECT_GT(eng::time().timeScale, 0) << "the match runs after resuming";
    }

    // Over the revive offer the pause key does nothing and the back key is the offer's.
    UIRevice::Show();
    driver->frames(1);
    ASSERT_TRUE(IsOpen<UIRevice>());
    ui->pressPause();
    driver->frames(1);
    EXPECT_FALSE(IsOpen<UIPause>()) << "paused under the revive offer";
    EXPECT_TRUE(IsOpen<UIRevice>());
    ui->pressBack();
    driver->frames(1);
    EXPECT_FALSE(IsOpen<UIPause>()) << "the back key went past the offer to the HUD";
}

}  // namespace
}  // namespace ringside::testing
