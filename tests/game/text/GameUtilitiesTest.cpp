/*
 * Checks text helpers by their exact results: short amounts, compact durations, byte parsing,
 * label writes and the seconds passed since a written date. The pure conversions run from tables
 * of input and expected output, with the input streamed into the failure message so that a bad row
 * can be told from its neighbours. The elapsed-time tests depend on the clock in the global
 * services, so each one pins the time first and then calls Offline. Their fixture removes the
 * pinned time after the test.
 */
#include "game/text/GameUtilities.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/core/Node.h"
#include "engine/platform/Services.h"
#include "engine/ui/UiText.h"
#include "game/core/GameConfig.h"

namespace ringside {
namespace {

struct AmountCase {
    double input;
    const char* text;
};

TEST(GameUtilitiesTest, ShortNumberForm) {
    // The unit is chosen before rounding, and only once the amount holds ten of it: 999999 is
    // still counted in K and gives 1000K, and M starts at 10000000. Ties are settled on the scaled
    // value, so 12250 is 12.25K and gives 12.2K, while 12750 is 12.75K and gives 12.8K. A decimal
    // of zero is dropped, as in 10K.
    const AmountCase cases[] = {
        // Whole numbers below 10000, halves to the even neighbour, negatives in full digits.
        {0, "0"},
        {2.5, "2"},
        {3.5, "4"},
        {-2.5, "-2"},
        {-3.5, "-4"},
        {-0.4, "0"},
        {9999, "9999"},
        {9999.5, "10000"},
        {-123456, "-123456"},
        {-1000000, "-1000000"},
        // One decimal below 100 of a unit, whole numbers from 100 on.
        {10000, "10K"},
        {12345, "12.3K"},
        {12355, "12.4K"},
        {12250, "12.2K"},
        {12750, "12.8K"},
        {55500, "55.5K"},
        {99949, "99.9K"},
        {99999, "100K"},
        {100500, "100K"},
        {101500, "102K"},
        {123456, "123K"},
        {999999, "1000K"},
        {1234567, "1235K"},
        {9999999, "10000K"},
        {10000000, "10M"},
        {1.5e10, "15B"},
        {1e13, "10T"},
        {1e16, "10aa"},
        {2.5e19, "25ab"},
        {1e91, "10az"},
        {9.9e93, "9900az"},
        // Past the last unit: the number of the largest unit, without a suffix.
        {1e94, "10000"},
        {1e95, "100000"},
        {1e110, "1E+20"},
    };
    for (const AmountCase& c : cases) {
        EXPECT_EQ(GameUtilities::Currencies::Convert(c.input), c.text) << "input " << c.input;
    }
}

TEST(GameUtilitiesTest, SuffixTableRunsFromKToAz) {
    const auto& format = GameUtilities::Currencies::format;
    EXPECT_EQ(format[0], "K");
    EXPECT_EQ(format[3], "T");
    // Entry i stands for 10 to the power 3 * (i + 1). Index 4 is therefore aa at 1e15 and index 29
    // is az at 1e90, which is why 1e91 reads 10az in the table above.
    for (std::size_t i = 4; i < format.size(); ++i) {
        EXPECT_EQ(format[i], std::string("a") + static_cast<char>('a' + (i - 4))) << i;
    }
}

TEST(GameUtilitiesTest, GameConfigCurrencyIsTheShortNumberForm) {
    EXPECT_EQ(GameConfig::GetCurrency(2000), "2000");
    EXPECT_EQ(GameConfig::GetCurrency(2000), GameUtilities::Currencies::Convert(2000));
    EXPECT_EQ(GameConfig::GetCurrency(12345), "12.3K");
}

struct DurationCase {
    std::int32_t seconds;
    const char* text;
};

TEST(GameUtilitiesTest, CompactDuration) {
    // At most two neighbouring units are written, starting at the largest that is not zero; the
    // rest is cut off, not rounded. 3659 is 1h 0m 59s: the minutes are zero, so the seconds are
    // not shown in their place and the text is 1h. 90059 loses its 59 seconds in the same way.
    const DurationCase cases[] = {
        {0, "0s"},      {45, "45s"},     {59, "59s"},      {60, "1m"},
        {61, "1m1s"},   {320, "5m20s"},  {3599, "59m59s"}, {3600, "1h"},
        {3660, "1h1m"}, {3659, "1h"},    {9000, "2h30m"},  {86399, "23h59m"},
        {86400, "1d"},  {90000, "1d1h"}, {90059, "1d1h"},  {3 * 86400 + 59 * 60, "3d"},
        {-5, "-5s"},
    };
    for (const DurationCase& c : cases) {
        EXPECT_EQ(GameUtilities::DateTime::Convert(c.seconds), c.text) << "seconds " << c.seconds;
    }
}

struct ByteCase {
    const char* text;
    int value;
};

TEST(GameUtilitiesTest, StringToByte) {
    // Zero is also the answer for text that holds no byte, so a caller cannot tell "0" from "abc".
    // Values above 255 do not wrap around: 256 gives 0 because it is refused, and so does 300,
    // which would wrap to 44.
    const ByteCase cases[] = {
        {"", 0},      {"0", 0},
        {"7", 7},     {"255", 255},
        {" 42 ", 42}, {"+9", 9},
        {"256", 0},   {"300", 0},
        {"abc", 0},   {"-1", 0},
        {"12x", 0},   {"1.5", 0},
        {"+", 0},     {"99999999999999999999", 0},
    };
    for (const ByteCase& c : cases) {
        EXPECT_EQ(GameUtilities::OnStringToByte(c.text), c.value) << "text \"" << c.text << "\"";
    }
}

TEST(GameUtilitiesTest, ToTextSetsPresentContentOnTheScreenLabel) {
    eng::Node node("label");
    eng::UiText* label = node.add<eng::UiText>();
    label->setText("old");
    GameUtilities::String::ToText(label, "12.3K");
    EXPECT_EQ(label->text, "12.3K");
    // No content means the label is left alone, so the text of the first call must still stand.
    GameUtilities::String::ToText(label, std::nullopt);
    EXPECT_EQ(label->text, "12.3K");
    GameUtilities::String::ToText(label, "");
    EXPECT_EQ(label->text, "");
    // A bare nullptr has no label type to deduce, so the type is spelled out. The call only has to
    // return.
    GameUtilities::String::ToText<eng::UiText>(nullptr, "ignored");
}

class OfflineTest : public ::testing::Test {
  protected:
    // Mid-June, away from daylight-saving changes in the usual zones.
    void SetNow(const eng::LocalTime& now, std::chrono::milliseconds extra) {
        // The calendar fields used here end at whole seconds, so the fraction comes in as a
        // separate duration.
        eng::services().clock.setFixed(eng::Clock::fromLocal(now) + extra);
    }
    void TearDown() override { eng::services().clock.setSource({}); }
};

TEST_F(OfflineTest, SecondsSinceALocalDateRoundHalvesToEven) {
    // Now is 17:07:09.5, so the differences to the whole-second times below are ties: 0.5 goes to
    // 0, 9.5 to 10 and 86400.5 to 86400.
    SetNow({2024, 6, 14, 17, 7, 9}, std::chrono::milliseconds(500));
    using DateTime = GameUtilities::DateTime;
    EXPECT_EQ(DateTime::Offline("6/14/2024 5:07:00 PM"), 10);  // 9.5 s
    EXPECT_EQ(DateTime::Offline("2024-06-14 17:07:01"), 8);    // 8.5 s
    EXPECT_EQ(DateTime::Offline("2024-06-14T17:07:01"), 8);
    EXPECT_EQ(DateTime::Offline("6/14/2024 17:07:01"), 8);
    EXPECT_EQ(DateTime::Offline("6/13/2024 5:07:09 pm"), 86400);
    EXPECT_EQ(DateTime::Offline("  06/14/2024 05:07:09 PM "), 0);
    EXPECT_EQ(DateTime::Offline("6/14/2024 5:08:00 PM"), -50);  // in the future: -50.5 s
    EXPECT_EQ(DateTime::Offline(""), 0);
}

TEST_F(OfflineTest, MidnightAndNoonInTwelveHourForm) {
    SetNow({2024, 6, 14, 0, 0, 30}, std::chrono::milliseconds(0));
    EXPECT_EQ(GameUtilities::DateTime::Offline("6/14/2024 12:00:00 AM"), 30);
    // 12 PM is noon, still twelve hours ahead at half a minute past midnight: 30 - 43200 = -43170.
    EXPECT_EQ(GameUtilities::DateTime::Offline("6/14/2024 12:00:00 PM"), -12 * 3600 + 30);
}

TEST_F(OfflineTest, FarDatesClampToTheIntegerRange) {
    SetNow({2024, 6, 14, 12, 0, 0}, std::chrono::milliseconds(0));
    // A 32-bit count of seconds spans about 68 years each way. 1900 is some 124 years back and
    // 2200 some 175 years ahead, so both pass its ends.
    EXPECT_EQ(GameUtilities::DateTime::Offline("1900-01-01 00:00:00"),
              std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(GameUtilities::DateTime::Offline("2200-01-01 00:00:00"),
              std::numeric_limits<std::int32_t>::min());
}

TEST_F(OfflineTest, DatesBeyondTheClocksRangeDoNotOverflow) {
    // The clock counts 64-bit nanoseconds: about 292 years either side of 1970.
    SetNow({2024, 6, 14, 12, 0, 0}, std::chrono::milliseconds(0));
    EXPECT_EQ(GameUtilities::DateTime::Offline("0001-01-01 00:00:00"),
              std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(GameUtilities::DateTime::Offline("9999-12-31 23:59:59"),
              std::numeric_limits<std::int32_t>::min());
    // A clock of microseconds (the browser build's library) reaches 292,000 years: there these
    // dates are simply in range.
    if (std::ratio_less_v<std::chrono::system_clock::period, std::micro>) {
        // The conversion has to stop at the ends of time_point. The year 9999 is about 2.5e20 ns
        // after 1970, while 64 signed bits hold about 9.2e18.
        EXPECT_EQ(eng::Clock::fromLocal({9999, 12, 31, 23, 59, 59}),
                  std::chrono::system_clock::time_point::max());
        EXPECT_EQ(eng::Clock::fromLocal({1, 1, 1, 0, 0, 0}),
                  std::chrono::system_clock::time_point::min());
    }
    // In a zone ahead of UTC, local midnight of 1970-01-01 lies before the epoch, so subtracting
    // it from the largest time point would overflow the tick count. The result must clamp here as
    // well.
    eng::services().clock.setFixed(std::chrono::system_clock::time_point::max());
    EXPECT_EQ(GameUtilities::DateTime::Offline("1970-01-01 00:00:00"),
              std::numeric_limits<std::int32_t>::max());
}

TEST_F(OfflineTest, TextThatIsNotADateTimeThrows) {
    SetNow({2024, 6, 14, 12, 0, 0}, std::chrono::milliseconds(0));
    // The rows cover days missing from their month, a month of 13, hours outside 1 to 12 beside AM
    // or PM, hour 24, absent seconds, trailing text and a two-digit year.
    for (const char* text :
         {"abc", "2024-02-30 10:00:00", "2023-02-29 10:00:00", "13/1/2024 1:00:00 PM",
          "6/14/2024 13:00:00 PM", "6/14/2024 0:00:00 AM", "2024-06-14 10:00",
          "2024-06-14 24:00:00", "2024-06-14 10:00:00 extra", "6/14/24 1:00:00 PM"}) {
        EXPECT_THROW(GameUtilities::DateTime::Offline(text), std::invalid_argument) << text;
    }
    // A leap day is a date.
    EXPECT_NO_THROW(GameUtilities::DateTime::Offline("2024-02-29 12:00:00"));
}

}  // namespace
}  // namespace ringside
