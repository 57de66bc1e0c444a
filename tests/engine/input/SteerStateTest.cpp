/*
 * Checks how held keys, a d-pad and an analogue stick become one steering direction, and whether
 * that direction or the pointer is in charge. SteerState remembers what each source holds and
 * works out a direction with y up and a length of at most 1. Input receives such a direction and
 * lets whichever of keys and pointer changed last take over. Its key presses last until
 * beginFrame, while the direction stays.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "engine/input/Input.h"
#include "engine/input/SteerState.h"

using namespace eng;

namespace {

// One over the square root of two: each component of a diagonal of length 1, so steering
// diagonally is no faster than steering straight.
constexpr float kDiag = 0.70710678f;

TEST(SteerStateTest, KeysAndTheDpadGiveFullTiltInEightDirections) {
    using D = SteerState::Dir;
    using S = SteerState::Source;
    struct Case {
        std::initializer_list<D> keys;
        S from;
        Vec2 want;
    };
    const Case cases[] = {
        {{}, S::Keys, {0, 0}},
        {{D::Right}, S::Keys, {1, 0}},
        {{D::Left}, S::Pad, {-1, 0}},
        {{D::Up}, S::Keys, {0, 1}},  // y up, unlike the window
        {{D::Down}, S::Pad, {0, -1}},
        {{D::Up, D::Right}, S::Keys, {kDiag, kDiag}},
        {{D::Down, D::Left}, S::Pad, {-kDiag, -kDiag}},
        {{D::Left, D::Right}, S::Keys, {0, 0}},  // opposite keys cancel
        {{D::Left, D::Right, D::Up}, S::Keys, {0, 1}},
    };
    for (const Case& c : cases) {
        // A fresh state for each case, since keys stay held until they are released or cleared.
        SteerState s;
        for (D d : c.keys) s.key(d, true, c.from);
        const Vec2 got = s.direction();
        EXPECT_NEAR(got.x, c.want.x, 1e-5f) << c.keys.size() << " keys";
        EXPECT_NEAR(got.y, c.want.y, 1e-5f) << c.keys.size() << " keys";
    }
}

TEST(SteerStateTest, ReleasesAndTheTwoSourcesAreKeptApart) {
    SteerState s;
    s.key(SteerState::Left, true);
    s.key(SteerState::Left, true, SteerState::Source::Pad);
    s.key(SteerState::Left, false);  // the key is let go, the d-pad still held
    EXPECT_EQ(s.direction(), (Vec2{-1, 0}));
    // Drops what the pad holds. The key was released above, so nothing is left to steer.
    s.clearPad();  // the pad was unplugged
    EXPECT_EQ(s.direction(), (Vec2{0, 0}));
    s.key(SteerState::Up, true);
    s.stick(32767, 0);
    EXPECT_EQ(s.direction(), (Vec2{0, 1})) << "a held key wins over the stick";
    s.clear();
    EXPECT_EQ(s.direction(), (Vec2{0, 0})) << "focus lost forgets everything";
}

TEST(SteerStateTest, TheStickHasADeadZoneAndReachesFullTiltAtItsEdge) {
    struct Case {
        int x, y;
        float length;  // of the direction
        Vec2 along;    // unit, y up
    };
    // The range beyond the dead zone is stretched back to 0..1, so tilt grows from zero at its
    // edge instead of jumping. Half travel, 16384, gives (0.5 - 0.25) / 0.75 = 0.33. The dead zone
    // goes by the length of both axes together: (3000, -3000) is about 0.13 and reads as zero,
    // while (23170, 23170) is just about 1.
    const Case cases[] = {
        {0, 0, 0, {}},
        {3000, -3000, 0, {}},  // resting a little off centre
        {8000, 0, 0, {}},      // just inside the dead zone (0.244)
        {16384, 0, (0.5f - 0.25f) / 0.75f, {1, 0}},
        {32767, 0, 1, {1, 0}},
        {-32768, 0, 1, {-1, 0}},             // the far end reads no more than full tilt
        {0, -32768, 1, {0, 1}},              // SDL's y is down: pushed up steers up
        {23170, 23170, 1, {kDiag, -kDiag}},  // a diagonal at full travel
        {32767, 32767, 1, {kDiag, -kDiag}},  // a square gate's corner is clamped to 1
    };
    for (const Case& c : cases) {
        SteerState s;
        s.stick(c.x, c.y);
        const Vec2 d = s.direction();
        EXPECT_NEAR(d.length(), c.length, 2e-3f) << c.x << "," << c.y;
        // A direction of length zero points nowhere, so there is nothing to compare it with.
        if (c.length > 0) {
            EXPECT_NEAR(d.normalized().x, c.along.x, 1e-3f) << c.x << "," << c.y;
            EXPECT_NEAR(d.normalized().y, c.along.y, 1e-3f) << c.x << "," << c.y;
        }
    }
}

TEST(InputTest, WhicheverMovedLastSteers) {
    Input in;
    EXPECT_FALSE(in.keysSteer());
    // What counts is a difference from the direction set before: (0, 0) to (1, 0) is a change,
    // while setting (1, 0) again further down is not.
    in.setSteer({1, 0});
    EXPECT_TRUE(in.keysSteer());
    in.movePointer({10, 10});
    EXPECT_TRUE(in.keysSteer()) << "a mouse moving without a press takes nothing over";
    in.pressPointer({10, 10});
    EXPECT_FALSE(in.keysSteer()) << "a press takes over";
    in.setSteer({1, 0});
    EXPECT_FALSE(in.keysSteer()) << "keys held still do not take it back";
    in.setSteer({0, 1});
    EXPECT_TRUE(in.keysSteer()) << "keys that moved do";
    in.movePointer({10, 10});
    EXPECT_TRUE(in.keysSteer()) << "a held pointer that did not move";
    // The pointer has been held since the press above, so a real change of position is a drag and
    // not just a mouse passing by.
    in.movePointer({30, 10});
    EXPECT_FALSE(in.keysSteer()) << "a drag takes over";
    in.beginFrame();
    EXPECT_EQ(in.steer(), (Vec2{0, 1})) << "a direction is state, not a one-frame edge";

    in.pressPause();
    in.pressConfirm();
    EXPECT_TRUE(in.pausePressed() && in.confirmPressed());
    in.beginFrame();
    EXPECT_FALSE(in.pausePressed() || in.confirmPressed()) << "key presses last one frame";
}

}  // namespace
