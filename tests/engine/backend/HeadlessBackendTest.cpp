/*
 * Checks that scripted presses reach components for one frame only, while a held pointer stays
 * held until its release.
 */
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/input/Input.h"
#include "support/TestDriver.h"

using namespace eng;

namespace {

class PressWatcher : public Behaviour {
  public:
    int downs = 0, ups = 0, backs = 0;

  protected:
    void onFrame() override {
        // Adds 1 for a frame that sees the press, so a press still reported in the second or third
        // frame would push the count above 1.
        downs += input().pointerDown();
        ups += input().pointerUp();
        backs += input().backPressed();
    }
};

TEST(HeadlessBackendTest, ScriptedInputIsSeenByExactlyTheNextFrame) {
    TestDriver driver;
    auto* w = driver.scene().createNode("w")->add<PressWatcher>();
    input().pressPointer({10, 20});
    input().pressBack();
    driver.frames(3);
    EXPECT_EQ(w->downs, 1);
    EXPECT_EQ(w->backs, 1);
    EXPECT_TRUE(input().pointerHeld()) << "held until released";
    input().releasePointer({10, 20});
    driver.frames(2);
    EXPECT_EQ(w->ups, 1);
    EXPECT_FALSE(input().pointerHeld());
}

}  // namespace
