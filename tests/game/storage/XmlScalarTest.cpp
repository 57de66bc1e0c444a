// Text forms of numbers and flags in saved records.
#include "game/storage/XmlScalar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "engine/compat/BitCast.h"

namespace ringside {
namespace {

// Pins the exact text that numbers and flags take in saved records, and which texts are accepted
// when read back. Two tables compare fixed doubles and floats with their expected text, a random
// test sends values through formatting and parsing, and the last test lists accepted and refused
// input. Formatting uses the fewest digits that still give the same value, and parsing answers
// unusable text with an empty result.
TEST(XmlScalar, DoubleShortestWithExponentOutsidePlainRange) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0"},
        {-0.0, "-0"},
        {1.0, "1"},
        {100.0, "100"},
        {-123456.0, "-123456"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {337.5, "337.5"},
        {-2.5, "-2.5"},
        {0.001, "0.001"},
        {0.0001, "0.0001"},  // smallest magnitude still written plainly
        {0.00001, "1E-05"},
        {0.000123, "0.000123"},
        {0.0000123, "1.23E-05"},
        {1.5e-7, "1.5E-07"},
        {1e14, "100000000000000"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},  // 16 places before the point with one digit: exponent form
        {1.5e15, "1.5E+15"},
        {1234567890123456.0, "1234567890123456"},  // as many digits as places: plain
        {9007199254740993.0, "9007199254740992"},
        {123456789012345678.0, "1.2345678901234568E+17"},
        {1e20, "1E+20"},
        {1e100, "1E+100"},
        {-1e-100, "-1E-100"},
        {5e-324, "5E-324"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
        {std::numeric_limits<double>::infinity(), "INF"},
        {-std::numeric_limits<double>::infinity(), "-INF"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
    };
    // Exponents carry a sign and at least two digits, as in 1E-05 and 1E+100. The literal
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so the value is already ...992
    // before it is formatted.
    for (const auto& c : cases) EXPECT_EQ(XmlScalar::FormatDouble(c.value), c.text) << c.text;
}

TEST(XmlScalar, FloatUsesItsOwnShortestDigits) {
    // Floats leave the plain form earlier than doubles: 1e6f has seven places and stays plain,
    // 1e7f has eight places for one digit and becomes 1E+07, while 16777216 fills all eight places
    // and stays plain.
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {1.0f, "1"},
        {0.25f, "0.25"},
        {0.1f, "0.1"},  // not the double digits of 0.1f
        {0.3f, "0.3"},
        {-0.0f, "-0"},
        {1e6f, "1000000"},
        {1e7f, "1E+07"},
        {16777216.0f, "16777216"},
        {123456789.0f, "1.2345679E+08"},
        {1e-5f, "1E-05"},
        {std::numeric_limits<float>::max(), "3.4028235E+38"},
        {std::numeric_limits<float>::denorm_min(), "1E-45"},
        {std::numeric_limits<float>::infinity(), "INF"},
    };
    for (const auto& c : cases) EXPECT_EQ(XmlScalar::FormatFloat(c.value), c.text) << c.text;
}

TEST(XmlScalar, EveryFiniteValueReadsBackBitForBit) {
    // The fixed seed gives the same sequence on each run, so a failure can be repeated.
    std::mt19937_64 rng(42);
    for (int i = 0; i < 20000; ++i) {
        // Random bits, not random numbers, so that very large, very small and negative values all
        // turn up. Infinities and NaN are skipped below; the text NaN could not carry a NaN's
        // exact bits.
        const auto d = eng::compat::bitCast<double>(rng());
        const auto f = eng::compat::bitCast<float>(static_cast<std::uint32_t>(rng()));
        if (std::isfinite(d)) {
            const auto back = XmlScalar::ParseDouble(XmlScalar::FormatDouble(d));
            ASSERT_TRUE(back) << XmlScalar::FormatDouble(d);
            // Bits are compared because == treats -0 and 0 as equal and would miss a lost sign.
            ASSERT_EQ(eng::compat::bitCast<std::uint64_t>(*back),
                      eng::compat::bitCast<std::uint64_t>(d));
        }
        if (std::isfinite(f)) {
            const auto back = XmlScalar::ParseFloat(XmlScalar::FormatFloat(f));
            ASSERT_TRUE(back) << XmlScalar::FormatFloat(f);
            ASSERT_EQ(eng::compat::bitCast<std::uint32_t>(*back),
                      eng::compat::bitCast<std::uint32_t>(f));
        }
    }
}

TEST(XmlScalar, ParsesNumbersAndRejectsOtherText) {
    EXPECT_EQ(XmlScalar::ParseDouble(" 1E+15\n"), 1e15);
    EXPECT_EQ(XmlScalar::ParseDouble("1e-05"), 1e-5);
    EXPECT_EQ(XmlScalar::ParseDouble("+2.5"), 2.5);
    EXPECT_EQ(XmlScalar::ParseDouble("-INF"), -std::numeric_limits<double>::infinity());
    // NaN is unequal even to itself and -0 equals 0, so these two need isnan and signbit instead
    // of a comparison.
    EXPECT_TRUE(std::isnan(*XmlScalar::ParseFloat("NaN")));
    EXPECT_TRUE(std::signbit(*XmlScalar::ParseFloat("-0")));
    // Case matters for the special names, a comma is no decimal point, and 1e999 is refused as too
    // large instead of becoming infinity.
    for (const char* bad : {"", " ", "1,5", "abc", "inf", "nan", "1.5x", "+-1", "1e999"}) {
        EXPECT_FALSE(XmlScalar::ParseDouble(bad)) << bad;
    }

    EXPECT_EQ(XmlScalar::ParseInt("42"), 42);
    EXPECT_EQ(XmlScalar::ParseInt(" -7 "), -7);
    EXPECT_EQ(XmlScalar::ParseInt("+7"), 7);
    EXPECT_EQ(XmlScalar::ParseInt("-2147483648"), std::numeric_limits<int>::min());
    // 2147483648 is one more than the largest int and must be refused, not wrapped to a negative
    // number.
    for (const char* bad : {"", "1.0", "2147483648", "1e3", "+-1", "0x10", "ten"}) {
        EXPECT_FALSE(XmlScalar::ParseInt(bad)) << bad;
    }

    EXPECT_EQ(XmlScalar::ParseBool("true"), true);
    EXPECT_EQ(XmlScalar::ParseBool(" 0 "), false);
    // An empty result is expected here, which is not the same as the false read from " 0 " above:
    // that one holds a value.
    EXPECT_FALSE(XmlScalar::ParseBool("True"));
    EXPECT_FALSE(XmlScalar::ParseBool("yes"));
}

}  // namespace
}  // namespace ringside
