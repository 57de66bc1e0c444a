/*
 * Checks when coroutines owned by a behaviour resume and what ends them. The routines append frame
 * numbers to marks, and the tests read these to see how far a routine got and in which frame. A
 * routine runs up to its first wait inside startRoutine and goes on while the driver runs frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Routine.h"
#include "support/TestDriver.h"

using namespace eng;

namespace {

class Runner : public Behaviour {
  public:
    std::vector<long long> marks;  // frame numbers at which the routine reached a mark

    Routine waits(float scaled, float real) {
        marks.push_back(time().frameCount);
        co_await Wait{scaled};
        marks.push_back(time().frameCount);
        co_await WaitReal{real};
        marks.push_back(time().frameCount);
    }
    // The offsets of 100 here and 200 in outer() tell which routine left a mark while keeping the
    // frame number readable.
    Routine inner() {
        co_await NextFrame{};
        marks.push_back(100 + time().frameCount);
    }
    Routine outer() {
        co_await inner();
        marks.push_back(200 + time().frameCount);
    }
    Routine stopsItself() {
        marks.push_back(1);
        node()->setActive(false);  // ends this very routine once it suspends
        co_await NextFrame{};
        marks.push_back(2);
    }
};

TEST(RoutineTest, ScaledWaitsStopAtTimeScaleZeroRealWaitsDoNot) {
    TestDriver driver;
    auto* r = driver.scene().createNode("n")->add<Runner>();
    driver.frames(1);  // frame 1
    r->startRoutine(r->waits(0.5f, 0.5f));
    EXPECT_EQ(r->marks, std::vector<long long>{1});
    driver.frames(30);  // frames 2..31: 0.5 s of game time
    ASSERT_EQ(r->marks.size(), 2u);
    EXPECT_EQ(r->marks[1], 31);
    time().timeScale = 0;
    // The real wait began in frame 31, and 30 frames of 1/60 s bring it to frame 61 although game
    // time stands still.
    driver.frames(30);
    ASSERT_EQ(r->marks.size(), 3u) << "the real-time wait runs while paused";
    EXPECT_EQ(r->marks[2], 61);
}

TEST(RoutineTest, ScaledWaitHoldsWhilePaused) {
    TestDriver driver;
    auto* r = driver.scene().createNode("n")->add<Runner>();
    r->startRoutine(r->waits(0.1f, 0));
    time().timeScale = 0;
    driver.frames(100);
    EXPECT_EQ(r->marks.size(), 1u);
    time().timeScale = 1;
    // Six frames of 1/60 s make up the 0.1 s, so the 100 paused frames counted for nothing. The
    // real wait of zero that follows still suspends, which is why there is no third mark yet.
    driver.frames(6);
    EXPECT_EQ(r->marks.size(), 2u);
}

TEST(RoutineTest, NestedRoutineRunsToItsEndBeforeTheOuterGoesOn) {
    TestDriver driver;
    auto* r = driver.scene().createNode("n")->add<Runner>();
    driver.frames(1);
    r->startRoutine(r->outer());
    driver.frames(1);
    // Both marks carry frame 2: the outer routine goes on in the very frame in which the inner one
    // ends.
    EXPECT_EQ(r->marks, (std::vector<long long>{102, 202}));
}

TEST(RoutineTest, DeactivationAndStopEndRoutines) {
    TestDriver driver;
    Node* n = driver.scene().createNode("n");
    auto* r = n->add<Runner>();
    auto h = r->startRoutine(r->waits(1, 1));
    EXPECT_TRUE(h);
    EXPECT_EQ(driver.scene().routineCount(), 1u);
    n->setActive(false);
    EXPECT_EQ(driver.scene().routineCount(), 0u);
    n->setActive(true);
    driver.frames(200);
    EXPECT_EQ(r->marks.size(), 1u) << "a deactivated routine does not come back";

    auto h2 = r->startRoutine(r->waits(1, 1));
    r->stopRoutine(h2);
    driver.frames(200);
    // The second mark was made inside startRoutine, before the stop. The 200 frames would have
    // been enough for both one-second waits.
    EXPECT_EQ(r->marks.size(), 2u);

    r->startRoutine(r->stopsItself());
    driver.frames(3);
    EXPECT_EQ(r->marks.back(), 1);
    EXPECT_EQ(driver.scene().routineCount(), 0u);
}

TEST(RoutineTest, StartingOnAnInactiveObjectDoesNothing) {
    TestDriver driver;
    Node* n = driver.scene().createNode("n");
    auto* r = n->add<Runner>();
    n->setActive(false);
    // Calling waits() only creates the coroutine. Its body would leave a mark before the first
    // wait, so empty marks prove that it never began.
    EXPECT_FALSE(r->startRoutine(r->waits(0, 0)));
    EXPECT_TRUE(r->marks.empty());
}

}  // namespace
