#include <gtest/gtest.h>

#include "engine/platform/MemoryPreferences.h"
#include "engine/platform/WindowPlacement.h"

using namespace eng;

namespace {

TEST(WindowPlacementTest, FitsTheUsableAreaWithItsFrameAt16By9) {
    struct Case {
        WindowRect usable;
        WindowRect want;
    };
    // Frame 16 x 48 points (borders and title bar).
    const Case cases[] = {
        // A 1280x720 screen less a 32-point panel: 1280x720 plus the frame does not fit.
        {{0, 32, 1280, 688}, {71, 56, 1137, 639}},
        {{0, 0, 1920, 1040}, {320, 160, 1280, 720}},      // room to spare: 1280x720
        {{1920, 0, 2560, 1400}, {2560, 340, 1280, 720}},  // a second display, to the right
        {{0, 0, 1024, 768}, {8, 100, 1008, 567}},         // 4:3: width
        {{0, 0, 600, 400}, {-20, 20, 640, 360}},          // too small: the minimum, centred
    };
    for (const Case& c : cases) {
        const WindowRect got = WindowPlacement::fit(c.usable, 16, 48);
        EXPECT_EQ(got, c.want) << c.usable.w << "x" << c.usable.h << " -> " << got.x << "," << got.y
                               << " " << got.w << "x" << got.h;
        if (got.w > WindowPlacement::kMinWidth) {
            EXPECT_LE(got.w + 16, c.usable.w);
            EXPECT_LE(got.h + 48, c.usable.h);
            EXPECT_NEAR(static_cast<double>(got.w) / got.h, 16.0 / 9.0, 0.01);
        }
    }
}

TEST(WindowPlacementTest, RemembersAPlacementAndIgnoresWhatIsNotOne) {
    MemoryPreferences prefs;
    EXPECT_FALSE(WindowPlacement::load(prefs)) << "nothing stored yet";
    WindowPlacement::save(prefs, {-300, 40, 1600, 900});
    const auto back = WindowPlacement::load(prefs);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, (WindowRect{-300, 40, 1600, 900})) << "a left display has negative x";
    for (const char* bad : {"", "1 2 3", "1 2 3 4 5", "a b c d", "0 0 100 100", "0 0 1280 720x"}) {
        prefs.set(WindowPlacement::kPrefsKey, bad);
        EXPECT_FALSE(WindowPlacement::load(prefs)) << "'" << bad << "'";
    }
}

}  // namespace
