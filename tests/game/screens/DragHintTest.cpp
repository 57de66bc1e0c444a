#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Time.h"
#include "engine/platform/Services.h"
#include "engine/render/Camera.h"
#include "game/core/Singleton.h"
#include "game/fight/FightStarter.h"
#include "game/fight/GameManager.h"
#include "game/fight/StickDrager.h"
#include "game/progression/TutorialData.h"
#include "game/progression/TutorialManager.h"
#include "game/screens/UIFight.h"
#include "game/screens/UIFinish.h"
#include "game/screens/UIGameplay.h"
#include "game/storage/XmlPath.h"
#include "game/support/GameWiring.h"
#include "game/ui/IsOpen.h"
#include "support/TestDriver.h"
#include "support/UiDriver.h"

namespace ringside::testing {
namespace {

// A first run of the fight scene: nothing saved, so the drag hint has not been seen.
class DragHintTest : public ::testing::Test {
  protected:
    void SetUp() override {
        driver = eng::TestDriver::withPhysics();
        driver->engine().loadSceneNow("fight");
        driver->frames(3);
        ASSERT_FALSE(Singleton<TutorialManager>::Instance()->GetData().isDrag);
    }
    bool HintShown() {
        UIGameplay* hud = UIGameplay::Instance();
        return hud && hud->tutorial->activeSelf();
    }
    bool PauseButtonShown() { return UIGameplay::Instance()->btnPausing->node()->activeSelf(); }
    void EndMatch() {
        UIFinish::ShowResult(true);
        driver->frames(1);
        UIFinish::Instance()->OnClose();
        driver->frames(1);
    }
    testsupport::GameWiring wiring;  // before the driver: it outlives the scene
    std::unique_ptr<eng::TestDriver> driver;
};

TEST_F(DragHintTest, FirstMatchFreezesUnderTheHintUntilATouchAndLaterMatchesGoStraightOn) {
    ASSERT_TRUE(IsOpen<UIFight>());
    EXPECT_FALSE(HintShown()) << "shown before the intro closed";
    driver->seconds(2);
    ASSERT_FALSE(IsOpen<UIFight>());
    EXPECT_TRUE(HintShown());
    EXPECT_FALSE(PauseButtonShown());
    EXPECT_EQ(eng::time().timeScale, 0);
    // Stored at once, so a crash now does not show it again.
    EXPECT_TRUE(XmlPath::GetByPlatform<TutorialData>("tutorial_data").isDrag);

    // The match stands still while the hint is up.
    const float clock = UIGameplay::Instance()->time;
    driver->seconds(3);
    EXPECT_EQ(UIGameplay::Instance()->time, clock);
    EXPECT_TRUE(HintShown());

    // The first touch closes it and the match runs.
    eng::UiDriver ui(*driver);
    StickDrager* stick = Singleton<StickDrager>::Instance();
    ui.press(eng::Camera::main()->worldToScreen(stick->root->position().xy()));
    EXPECT_FALSE(HintShown());
    EXPECT_TRUE(PauseButtonShown());
    EXPECT_EQ(eng::time().timeScale, 1);
    ui.release();
    driver->seconds(1.1f);
    EXPECT_LT(UIGameplay::Instance()->time, clock);

    // The next match: the intro closes into a running match.
    EndMatch();
    ASSERT_EQ(Singleton<GameManager>::Instance()->GetState(), GameState::Clear);
    ASSERT_TRUE(driver->findActive<FightStarter>()->StartMatch());
    driver->frames(1);
    ASSERT_TRUE(IsOpen<UIFight>());
    driver->seconds(2);
    ASSERT_FALSE(IsOpen<UIFight>());
    EXPECT_FALSE(HintShown());
    EXPECT_TRUE(PauseButtonShown());
    EXPECT_EQ(eng::time().timeScale, 1);
}

// The hint speaks of the device in hand and tells a new player to press in.
TEST_F(DragHintTest, TheHintSaysWhatSteersOnThisDevice) {
    struct Case {
        bool touch;
        const char* steer;
    };
    const Case cases[] = {{true, "Touch and drag"}, {false, "arrow keys"}};
    const auto before = eng::services().touchScreen;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.touch);
        eng::services().touchScreen = [touch = c.touch] { return touch; };
        Singleton<TutorialManager>::Instance()->GetData().isDrag = false;
        UIGameplay::Instance()->ShowTutorial();
        ASSERT_TRUE(HintShown());
        eng::UiDriver ui(*driver);
        const std::string words = ui.text("UIManager/UIGameplay/tutorial/card/text");
        EXPECT_NE(words.find(c.steer), std::string::npos) << words;
        EXPECT_EQ(words.find(c.touch ? "arrow keys" : "Touch"), std::string::npos) << words;
        EXPECT_NE(words.find("toward your opponent"), std::string::npos) << words;
        UIGameplay::Instance()->CloseTutorial();
    }
    eng::services().touchScreen = before;
}

}  // namespace
}  // namespace ringside::testing
