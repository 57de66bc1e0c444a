/*
 * Checks that the game's time scale accepts only usable values, and that the two time differences
 * are taken field by field. The tests change the process-wide time scale and clock and have no
 * fixture to undo it, so each one that does so resets the value itself.
 */
#include "game/storage/TimeManager.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/platform/Services.h"
#include "support/LogCapture.h"

namespace ringside {
namespace {

TEST(TimeManagerTest, ScaleSetsTheGameTimeScaleAndRefusesNegativeOrNonFinite) {
    const testsupport::LogCapture log;

    TimeManager::Scale(0.0f);
    EXPECT_EQ(eng::time().timeScale, 0.0f);
    TimeManager::Scale(0.5f);
    EXPECT_EQ(eng::time().timeScale, 0.5f);
    EXPECT_TRUE(log.lines.empty());

    // Each of these three calls must leave the 0.5 set above untouched; zero, by contrast, is a
    // valid scale.
    TimeManager::Scale(-1.0f);
    TimeManager::Scale(std::numeric_limits<float>::quiet_NaN());
    TimeManager::Scale(std::numeric_limits<float>::infinity());
    EXPECT_EQ(eng::time().timeScale, 0.5f);
    EXPECT_NE(log.All().find("refused time scale"), std::string::npos);

    TimeManager::Scale(1.0f);
}

TEST(TimeManagerTest, DayRangeIsTheTimeLeftFieldByField) {
    struct Case {
        eng::LocalTime time;
        int hour, minute, second;
    };
    const Case cases[] = {
        {{2024, 6, 14, 0, 0, 0}, 23, 59, 59},
        {{2024, 6, 14, 23, 59, 59}, 0, 0, 0},
        {{2024, 6, 14, 17, 7, 9}, 6, 52, 50},
    };
    // The fields are 23 - hour, 59 - minute and 59 - second: 17:07:09 leaves 6, 52 and 50. The
    // count runs to 23:59:59, so the day's last second leaves zero.
    for (const Case& c : cases) {
        const TimeOfDay left = TimeManager::GetDayRange(c.time);
        EXPECT_EQ(left.hour, c.hour) << c.time.hour;
        EXPECT_EQ(left.minute, c.minute) << c.time.minute;
        EXPECT_EQ(left.second, c.second) << c.time.second;
    }
}

TEST(TimeManagerTest, TimeRangeSubtractsTheClockFieldByFieldWithoutNormalising) {
    eng::services().clock.setFixed(eng::Clock::fromLocal({2024, 6, 14, 10, 20, 30}));
    // The clock is subtracted from the argument with no borrowing between fields: the day is 1 -
    // 14 = -13 while the month stays 7 - 6 = 1.
    const TimeData range = TimeManager::GetTimeRange({2023, 7, 1, 9, 25, 40});
    eng::services().clock.setSource({});

    EXPECT_EQ(range.timeOfYear.year, -1);
    EXPECT_EQ(range.timeOfYear.month, 1);
    EXPECT_EQ(range.timeOfYear.day, -13);
    EXPECT_EQ(range.timeOfDay.hour, -1);
    EXPECT_EQ(range.timeOfDay.minute, 5);
    EXPECT_EQ(range.timeOfDay.second, 10);
}

}  // namespace
}  // namespace ringside
