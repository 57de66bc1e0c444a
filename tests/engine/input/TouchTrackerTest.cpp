/*
 * Checks how finger events become a pointer and a list of touches with phases. Each simulated
 * frame keeps one order: beginFrame ends the previous frame's edges, the finger events go to the
 * tracker, and publish hands the touches to Input. The tracker remembers fingers from frame to
 * frame, and the first one down drives the pointer until it lifts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/TouchTracker.h"

using namespace eng;

namespace {

using Phase = Touch::Phase;

// Keeps the order of the touch list, which the tests rely on: the finger that went down first
// comes first.
std::vector<Phase> phases(const Input& in) {
    std::vector<Phase> p;
    for (const Touch& t : in.touches()) p.push_back(t.phase);
    return p;
}

TEST(TouchTrackerTest, TheFirstFingerDrivesThePointerAndEveryFingerIsATouch) {
    Input in;
    TouchTracker t;

    in.beginFrame();
    t.fingerDown(1, {10, 10}, in);
    t.publish(in);
    EXPECT_TRUE(in.pointerDown());
    EXPECT_EQ(phases(in), (std::vector<Phase>{Phase::Began}));

    in.beginFrame();
    t.fingerMove(1, {20, 15}, in);
    t.fingerDown(2, {300, 300}, in);
    t.publish(in);
    EXPECT_FALSE(in.pointerDown()) << "a second finger does not press again";
    EXPECT_EQ(in.pointerPosition(), (Vec2{20, 15}));
    EXPECT_EQ(phases(in), (std::vector<Phase>{Phase::Moved, Phase::Began}));
    EXPECT_EQ(in.touchCount(), 2);

    in.beginFrame();
    t.fingerMove(2, {310, 300}, in);
    t.fingerUp(1, {21, 15}, in);
    t.publish(in);
    EXPECT_TRUE(in.pointerUp());
    // A lifted finger is still listed for one frame, so that its end can be seen.
    EXPECT_EQ(phases(in), (std::vector<Phase>{Phase::Ended, Phase::Moved}));
    EXPECT_EQ(in.pointerPosition(), (Vec2{21, 15})) << "only the primary finger moves the pointer";

    in.beginFrame();
    t.publish(in);
    // Finger 2 is still down but does not inherit the pointer when finger 1 lifts.
    EXPECT_EQ(phases(in), (std::vector<Phase>{Phase::Stationary}));
    EXPECT_FALSE(in.pointerHeld());
}

TEST(TouchTrackerTest, ATapWithinOneFrameBeginsThenEnds) {
    Input in;
    TouchTracker t;
    in.beginFrame();
    t.fingerDown(7, {5, 5}, in);
    t.fingerUp(7, {5, 5}, in);
    t.publish(in);
    EXPECT_TRUE(in.pointerDown());
    EXPECT_TRUE(in.pointerUp());
    // The pointer can report both edges in one frame, but a touch has a single phase. The end is
    // therefore held back until the next publish, and the touch is gone one frame after that.
    EXPECT_EQ(phases(in), (std::vector<Phase>{Phase::Began}));
    in.beginFrame();
    t.publish(in);
    EXPECT_EQ(phases(in), (std::vector<Phase>{Phase::Ended}));
    in.beginFrame();
    t.publish(in);
    EXPECT_EQ(in.touchCount(), 0);
}

TEST(TouchTrackerTest, CancellingReleasesThePointerAndEndsEveryTouch) {
    Input in;
    TouchTracker t;
    in.beginFrame();
    t.fingerDown(1, {1, 1}, in);
    t.fingerDown(2, {2, 2}, in);
    t.publish(in);
    in.beginFrame();
    t.cancelAll(in);
    t.publish(in);
    EXPECT_TRUE(in.pointerUp());
    EXPECT_EQ(phases(in), (std::vector<Phase>{Phase::Ended, Phase::Ended}));
    in.beginFrame();
    // Cancelling also gives up the primary finger; otherwise this one would be taken for a second
    // finger and would not press.
    t.fingerDown(3, {9, 9}, in);
    t.publish(in);
    EXPECT_TRUE(in.pointerDown()) << "a new finger drives the pointer again";
    EXPECT_EQ(in.touchCount(), 1);
}

}  // namespace
