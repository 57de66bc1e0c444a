// The snapping row and the pinch gesture on plain scene nodes, frame by frame.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "game/fight/Scale2DInputor.h"
#include "game/ui/SnapScroll.h"
#include "support/TestDriver.h"

namespace ringside {
namespace {

// A row of five items with the scroll component on the grid's parent. SetUp assigns the grid and
// margin before it runs a frame, so each test starts from a laid-out row with item 0 at the
// centre.
class SnapScrollTest : public ::testing::Test {
  protected:
    eng::TestDriver driver;
    SnapScroll* scroll = nullptr;
    eng::Node* grid = nullptr;

    void SetUp() override {
        eng::Node* host = driver.scene().createNode("row");
        grid = host->createChild("grid");
        for (int i = 0; i < 5; ++i) grid->createChild("item" + std::to_string(i));
        scroll = host->add<SnapScroll>();
        scroll->grid = grid;
        scroll->margin = 100;
        driver.frames(1);
    }
    float X(int i) { return grid->child(i)->position().x; }
    float Y(int i) { return grid->child(i)->position().y; }
    // Runs frames until the row rests again (or the time is up).
    void Settle(float seconds) {
        // The limit becomes a frame count at 60 frames a second, so 1.1 s is 66 frames. When it
        // runs out the state is left as it is, and the caller checks which stage was reached.
        for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
            driver.frames(1);
            if (scroll->state == SCROLL_STATE::NONE) return;
        }
    }
};

TEST_F(SnapScrollTest, ItemsSitAMarginApartAndTheCentredOneIsLarger) {
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(X(i), 100.0f * i);
    EXPECT_EQ(scroll->GetSnap(), 0);
    EXPECT_FLOAT_EQ(grid->child(0)->localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(grid->child(1)->localScale().x, 1.0f);
}

TEST_F(SnapScrollTest, AFlickGlidesToRestThenSnapsTheNearestItemOntoTheCentre) {
    // Starting at item 2 leaves neighbours on both sides, so the flick does not run past an end of
    // the row.
    scroll->ScrollTo(2);
    scroll->OnDrag({500, 300});
    scroll->OnDrag({420, 300});
    scroll->OnRelease({380, 300});  // 120 units to the left
    EXPECT_EQ(scroll->state, SCROLL_STATE::MOVING);
    Settle(1.1f);
    EXPECT_EQ(scroll->state, SCROLL_STATE::SNAPPING) << "the glide lasts `speed` seconds";
    // Item 2 began at 0 and has been carried left. Item 3 lies 100 further right, so it becomes
    // the nearest once item 2 is at -50 or beyond.
    EXPECT_LT(X(2), -40.0f);
    Settle(5);
    EXPECT_EQ(scroll->state, SCROLL_STATE::NONE);
    EXPECT_EQ(scroll->GetSnap(), 3);
    EXPECT_NEAR(X(3), 0.0f, 1.5f);
    EXPECT_FLOAT_EQ(grid->child(3)->localScale().y, 1.5f);
}

TEST_F(SnapScrollTest, DraggedPastTheFirstItemItPullsBackTwiceAsHard) {
    scroll->OnDrag({100, 0});
    scroll->OnRelease({160, 0});  // to the right, past the first item
    Settle(1.1f);
    ASSERT_EQ(scroll->state, SCROLL_STATE::SNAPPING);
    EXPECT_TRUE(scroll->IsClamped());
    // Past the first item, X(0) is positive and the pull points back at twice that distance: at 30
    // it would be about -60. A tolerance of 8 allows 4 units of difference in position, doubled.
    EXPECT_NEAR(scroll->direction.x, -2.0f * X(0), 8.0f);
    Settle(5);
    EXPECT_EQ(scroll->GetSnap(), 0);
    EXPECT_NEAR(X(0), 0.0f, 2.0f);
}

TEST_F(SnapScrollTest, ATieGoesToTheLaterItemAndAReleaseWithoutPressDoesNothing) {
    // Moving the first child moves the row, because the others are laid out from it: item 1 comes
    // to -50 + 100 = 50. Items 0 and 1 are then equally far from the centre.
    grid->child(0)->setPosition({-50, 0, 0});
    driver.frames(1);
    EXPECT_EQ(scroll->GetSnap(), 1);
    scroll->OnRelease({300, 0});
    EXPECT_EQ(scroll->state, SCROLL_STATE::NONE);
    // A resting row is not drawn to the centre by itself either, so item 1 must still be at 50
    // after more frames.
    driver.frames(3);
    EXPECT_FLOAT_EQ(X(1), 50.0f);
}

TEST_F(SnapScrollTest, AColumnMovesAndSnapsAlongItsHeightOnly) {
    scroll->kind = SCROLL_KIND::VERTICAL;
    scroll->ScrollTo(2);
    driver.frames(1);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(X(i), 0.0f) << i;
        // Heights fall as the index rises: with item 2 centred, item 0 is at 200 and item 4 at
        // -200.
        EXPECT_FLOAT_EQ(Y(i), 100.0f * (2 - i)) << "items go down the column, " << i;
    }
    EXPECT_EQ(scroll->GetSnap(), 2);
    // A slanted flick upwards: only its height moves the column.
    scroll->OnDrag({300, 500});
    scroll->OnDrag({340, 580});
    scroll->OnRelease({360, 620});
    for (int f = 0; f < 30; ++f) {
        driver.frames(1);
        // Checked in every frame of the glide, since a sideways drift could be undone before the
        // row rests. The flick went 60 across and 120 up, so a leak of the first number would show
        // here.
        for (int i = 0; i < 5; ++i) ASSERT_FLOAT_EQ(X(i), 0.0f) << "moved sideways, item " << i;
    }
    EXPECT_GT(Y(2), 40.0f) << "the column went up";
    Settle(5);
    EXPECT_EQ(scroll->state, SCROLL_STATE::NONE);
    EXPECT_EQ(scroll->GetSnap(), 3);
    EXPECT_NEAR(Y(3), 0.0f, 1.5f);
    EXPECT_FLOAT_EQ(grid->child(3)->localScale().y, 1.5f);
}

class PinchTest : public ::testing::Test {
  protected:
    eng::TestDriver driver;
    eng::Node* model = nullptr;

    void SetUp() override {
        eng::Node* host = driver.scene().createNode("pinch");
        model = driver.scene().createNode("model");
        auto* pinch = host->add<Scale2DInputor>();
        pinch->SetModel(model);
        pinch->SetFirstPoint(host->createChild("first"));
        pinch->SetSecondPoint(host->createChild("second"));
        // With steps of 0.1 from a scale of 1, the upper bound of 1.3 is three steps away and the
        // lower bound of 0.5 is five.
        pinch->SetSpeed(0.1f);
        pinch->SetMin(0.5f);
        pinch->SetMax(1.3f);
        driver.frames(1);
    }
    // The second finger stays at (900, 500), so only the first one can change the scale. Each call
    // is one frame of input.
    void Fingers(eng::Vec2 first) {
        eng::input().setTouches(
            {{1, first, eng::Touch::Phase::Moved}, {2, {900, 500}, eng::Touch::Phase::Moved}});
        driver.frames(1);
    }
};

TEST_F(PinchTest, TheFirstFingerMovingUpGrowsTheModelWithinItsBounds) {
    eng::input().setTouches({{1, {600, 400}, eng::Touch::Phase::Moved}});
    driver.frames(3);
    EXPECT_FLOAT_EQ(model->localScale().y, 1.0f) << "one finger changes nothing";
    Fingers({600, 400});
    Fingers({600, 400});  // the first point jumps to the finger
    // Read only after the jump of the first point, so that whatever the jump did to the scale is
    // not counted as growth.
    const float start = model->localScale().y;
    Fingers({600, 390});
    Fingers({600, 380});
    // Screen y falls as the finger goes up, from 400 to 380. The two moving frames are expected to
    // add one step of 0.1, not two.
    EXPECT_NEAR(model->localScale().y, start + 0.1f, 1e-5f);
    EXPECT_NEAR(model->localScale().x, start, 1e-5f) << "x unchanged: only y grows";
    // Here the finger also goes left by one unit a frame, which makes x grow too. Twenty frames
    // are far more than either axis needs to reach its bound.
    for (int i = 0; i < 20; ++i) Fingers({600.0f - i, 370.0f - 10.0f * i});
    EXPECT_FLOAT_EQ(model->localScale().y, 1.3f);
    EXPECT_FLOAT_EQ(model->localScale().x, 1.3f);
    // The input is global, so the fingers are lifted for the tests that follow.
    eng::input().setTouches({});
}

TEST_F(PinchTest, TheMouseWheelIsTheSameGesture) {
    eng::input().movePointer({640, 360});
    struct Turn {
        float notches;
        int frames;
        float scale;
    };
    // The turns build on each other: two notches up give 1.2, ten more would give 2.2 but stop at
    // 1.3, and twenty down would give -0.7 but stop at 0.5.
    for (const Turn& t : {Turn{1, 2, 1.2f}, Turn{1, 10, 1.3f}, Turn{-1, 20, 0.5f}}) {
        for (int f = 0; f < t.frames; ++f) {
            eng::input().turnWheel(t.notches);
            driver.frames(1);
        }
        // One more frame without a notch, so that a step arriving a frame late is still counted.
        driver.frames(1);
        EXPECT_NEAR(model->localScale().x, t.scale, 1e-5f) << t.notches;
        EXPECT_NEAR(model->localScale().y, t.scale, 1e-5f) << t.notches;
    }
}

}  // namespace
}  // namespace ringside
