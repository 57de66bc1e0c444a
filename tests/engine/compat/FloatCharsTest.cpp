// The floating-point to_chars / from_chars fallback (the browser build's) against the standard
// library's own. Where the standard library has them (the desktop build) the fallback is held
// against it over a large sample; everywhere (the browser build's tests under node included) it
// is held against texts the standard library wrote, recorded in tests/fixtures/float_chars.txt.
//
// The record is checked against the standard library on every desktop run; to write it again:
//   RINGSIDE_WRITE_FLOAT_FIXTURE=1 ./build/release/ringside_tests --gtest_filter='FloatChars.*'
#include "engine/compat/FloatChars.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "support/BuildPaths.h"

namespace eng::compat {
namespace {

// Both record tests open this path: the desktop one compares or rewrites the file, the other
// replays it against the fallback.
const std::string kFixture = testsupport::testSourceDir() + "/fixtures/float_chars.txt";

// Every type but float maps to 64 bits, so the two helpers below suit float and double only. They
// copy sizeof(F) bytes, and a wider type would run past the integer.
template <class F>
using Bits = std::conditional_t<std::is_same_v<F, float>, std::uint32_t, std::uint64_t>;

// Copying the bytes keeps what arithmetic conversion would lose: the sign of a zero, and the sign
// and payload of a NaN.
template <class F>
F fromBits(Bits<F> bits) {
    F value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}
template <class F>
Bits<F> toBits(F value) {
    // Comparing or printing these bits tells -0 from +0 and gives a NaN a fixed identity, neither
    // of which == on the values can do.
    Bits<F> bits;
    std::memcpy(&bits, &value, sizeof value);
    return bits;
}

template <class F>
std::string fallbackText(F value, std::chars_format fmt) {
    // The fixed form sets the size. The largest double has 309 digits before the point, and the
    // smallest ones need over 300 zeros after it, so about 330 characters is the longest text.
    char buf[512];
    const auto res = fallbackToChars(buf, buf + sizeof buf, value, fmt);
    // This has to be an EXPECT: gtest's fatal ASSERT macros return without a value and do not
    // compile in a function that returns a string.
    EXPECT_EQ(res.ec, std::errc());
    // to_chars writes no terminating null, so the end comes from the returned pointer.
    return std::string(buf, res.ptr);
}

// The values that decide something: zeros of both signs, the smallest and largest subnormals
// and normals, the largest finite value, infinities, NaNs, powers of two and ten across the
// range (with their neighbours, where the shortest text changes length), and whole numbers at
// the edge of exact representation.
template <class F>
std::vector<F> edgeValues() {
    using L = std::numeric_limits<F>;
    // writeRecord relies on the order here: these 23 values and the subnormal pushed after them
    // are the first 24 entries, which it keeps whole. Adding or removing one means changing its
    // limit too, and writing the record again.
    std::vector<F> v = {F(0),
                        -F(0),
                        L::denorm_min(),
                        -L::denorm_min(),
                        L::min(),
                        -L::min(),
                        L::max(),
                        -L::max(),
                        L::infinity(),
                        -L::infinity(),
                        L::quiet_NaN(),
                        -L::quiet_NaN(),
                        L::epsilon(),
                        F(1),
                        F(-1),
                        F(0.1),
                        F(0.3),
                        F(2) / F(3),
                        F(123456.789),
                        F(1e15),
                        F(1e16),
                        F(9007199254740992.0),
                        F(9007199254740993.0)};
    v.push_back(std::nextafter(L::min(), F(0)));  // the largest subnormal
    // For double this runs from -1021 - 53 = -1074, the smallest subnormal, to 1024, where ldexp
    // overflows to infinity. That last step therefore adds infinity, the largest finite value and
    // infinity again. For float the first exponent is -125 - 24 = -149.
    for (int e = L::min_exponent - L::digits; e <= L::max_exponent; ++e) {
        const F p = std::ldexp(F(1), e);
        // Below a normal power of two the values lie half as far apart as above it, so the range
        // of decimals that read back as p is lopsided. A shortest-digits writer that assumes an
        // even range goes wrong here.
        v.insert(v.end(), {p, std::nextafter(p, F(0)), std::nextafter(p, L::infinity())});
    }
    // Starting one below min_exponent10 takes in a power that is already subnormal: 1e-308 for
    // double, 1e-38 for float.
    for (int e = L::min_exponent10 - 1; e <= L::max_exponent10; ++e) {
        char text[32];
        std::snprintf(text, sizeof text, "1e%d", e);
        const F p = static_cast<F>(std::strtod(text, nullptr));
        if (std::isinf(p) || p == 0) continue;
        v.insert(v.end(), {p, std::nextafter(p, F(0)), std::nextafter(p, L::infinity())});
    }
    return v;
}

// Random bit patterns (every exponent alike, subnormals and NaNs included), and random values
// of an everyday size, where the fixed form is short enough to be used.
template <class F>
std::vector<F> randomValues(std::size_t count, std::uint64_t seed, bool everyday) {
    // The sequence of mt19937_64 is fixed by the standard, so a seed gives the same bit patterns
    // on every run. The record comparison needs that, since it builds its samples afresh each
    // time.
    std::mt19937_64 gen(seed);
    std::vector<F> v;
    v.reserve(count);
    std::uniform_real_distribution<double> exponent(-20, 20);
    for (std::size_t i = 0; i < count; ++i) {
        if (everyday) {
            // Drawn in a statement of its own so that the mantissa always takes its numbers from
            // gen before the exponent does. Within one expression the order of the two draws would
            // be left to the compiler.
            const double mantissa = std::uniform_real_distribution<double>(-1, 1)(gen);
            // The magnitude stays below about 1e20, inside the 1e22 limit under which writeRecord
            // also keeps the fixed form.
            v.push_back(static_cast<F>(mantissa * std::pow(10.0, exponent(gen))));
        } else {
            // For float the cast keeps the low 32 bits of the 64 drawn.
            v.push_back(fromBits<F>(static_cast<Bits<F>>(gen())));
        }
    }
    return v;
}

// Decimal texts exactly halfway between two neighbouring values, and a hair to either side of
// halfway: where a reader that rounds wrongly gives the other neighbour.
template <class F>
std::vector<std::string> halfwayTexts(std::size_t count, std::uint64_t seed) {
    std::mt19937_64 gen(seed);
    std::vector<std::string> out;
    for (std::size_t i = 0; i < count; ++i) {
        // The sign is dropped, so these texts are never negative. NaNs and infinities have no
        // midpoint, and the largest finite value has infinity as its upper neighbour. Those draws
        // are skipped, so the result can hold fewer than three texts per count.
        F a = std::fabs(fromBits<F>(static_cast<Bits<F>>(gen())));
        if (!std::isfinite(a) || a == std::numeric_limits<F>::max()) continue;
        const F b = std::nextafter(a, std::numeric_limits<F>::infinity());
        // Exact: a long double holds the midpoint of two doubles, a double that of two floats.
        const long double mid = (static_cast<long double>(a) + static_cast<long double>(b)) / 2;
        char text[1200];
        // A thousand digits after the point are more than the midpoint of two doubles can need
        // (under 800), so the text is the exact value and only zeros are left to strip. The buffer
        // has room for those digits, the point and the exponent.
        std::snprintf(text, sizeof text, "%.1000Le", mid);
        std::string exact(text);
        const std::size_t e = exact.find('e');
        // Stripping zeros stops at the point at the latest, so a midpoint with a single digit
        // leaves a text such as "2." and not an empty one.
        std::string mantissa = exact.substr(0, e);
        while (mantissa.back() == '0') mantissa.pop_back();
        const std::string exp = exact.substr(e);
        // Three texts come from each midpoint. With mantissa "1.25" they are "1.25", a tie the
        // reader must settle by its rounding rule, "1.25000001", which must go to the upper
        // neighbour, and "1.249999", which must go to the lower.
        out.push_back(mantissa + exp);
        out.push_back(mantissa + "000001" + exp);
        // Just below: the digits of the midpoint with the last one lowered, then nines.
        std::string below = mantissa;
        // Walks from the last digit towards the first, passing over the point. "1.25" becomes
        // "1.24" and "2." becomes "1."; the nines added afterwards bring the value back to just
        // under the midpoint.
        for (std::size_t k = below.size(); k-- > 0;) {
            if (below[k] == '.') continue;
            if (below[k] > '0') {
                --below[k];
                break;
            }
            below[k] = '9';
        }
        out.push_back(below + "9999" + exp);
    }
    return out;
}

// Texts that test the reader's grammar: what it takes, where it stops and what it refuses.
[[maybe_unused]] const std::vector<std::string>& grammarTexts() {
    // Both types read the same list, so some entries sit at a limit of only one of them.
    // 2.4703282292062327e-324 is just under half the smallest double and ...328e-324 just over it.
    // 1.7976931348623158e308 still rounds down to the largest double, while ...159e308 overflows.
    // 3.4028235e38 and 3.4028236e38 do the same for float, and 7e-46 is just under half its
    // smallest subnormal. The list is built once and shared, so callers that add to it take a
    // copy.
    static const std::vector<std::string> texts = {"0",
                                                   "-0",
                                                   "1",
                                                   "-1",
                                                   "1.",
                                                   ".5",
                                                   "-.5",
                                                   "00000.00010",
                                                   "1e5",
                                                   "1E5",
                                                   "1e+5",
                                                   "1e-5",
                                                   "1.5e",
                                                   "1.5e+",
                                                   "1.5e-",
                                                   "1.5ex",
                                                   "1e+-5",
                                                   "-",
                                                   ".",
                                                   "-.",
                                                   "e5",
                                                   "+1",
                                                   "--1",
                                                   " 1",
                                                   "1 ",
                                                   "0x1p3",
                                                   "1.2.3",
                                                   "12abc",
                                                   "inf",
                                                   "-INF",
                                                   "Infinity",
                                                   "infinit",
                                                   "infx",
                                                   "nan",
                                                   "-nan",
                                                   "NaN(123)",
                                                   "nan(",
                                                   "nan(a_b)",
                                                   "nan()",
                                                   "1e400",
                                                   "-1e400",
                                                   "1e-400",
                                                   "-1e-400",
                                                   "0e999999",
                                                   "0.0000e-99999",
                                                   "4.9e-324",
                                                   "2.4703282292062327e-324",
                                                   "2.4703282292062328e-324",
                                                   "1.7976931348623157e308",
                                                   "1.7976931348623158e308",
                                                   "1.7976931348623159e308",
                                                   "3.4028234e38",
                                                   "3.4028235e38",
                                                   "3.4028236e38",
                                                   "1e-45",
                                                   "7e-46",
                                                   "1e-46",
                                                   "1.17549435e-38",
                                                   "1e99999999999999999999",
                                                   "1e-99999999999999999999",
                                                   std::string(1000, '9'),
                                                   "0." + std::string(400, '0') + "1",
                                                   "1" + std::string(310, '0'),
                                                   "123456789012345678901234567890"};
    return texts;
}

// The outcome of one read in a form that can be compared and written to a file: an offset stands
// in for the end pointer, and bits stand in for the value, so that -0 and +0 differ.
struct Read {
    std::errc ec;
    std::ptrdiff_t consumed;
    std::uint64_t bits;  // the value's bits when ec is success (a NaN as its sign only)
    bool operator==(const Read&) const = default;
};

// After a failed read bits stays 0, so two refusals compare equal when their error and stopping
// point agree. A NaN is reduced to 1 or 2 for its sign because its payload is not part of what is
// compared.
template <class F>
Read describe(const char* first, std::from_chars_result res, F value) {
    std::uint64_t bits = 0;
    if (res.ec == std::errc())
        bits = std::isnan(value) ? (std::signbit(value) ? 2 : 1) : toBits(value);
    return {res.ec, res.ptr - first, bits};
}

template <class F>
Read fallbackRead(const std::string& text) {
    // A marker value: from_chars must leave its output alone on failure, so 42 has to be still
    // there after any error, out-of-range texts included.
    F value = F(42);
    const auto res = fallbackFromChars(text.data(), text.data() + text.size(), value);
    if (res.ec != std::errc()) {
        EXPECT_EQ(value, F(42)) << "a refused text changed the value";
    }
    return describe(text.data(), res, value);
}

// These words are the status field of the record's read lines; errcOf turns them back, so the two
// must change together.
std::string name(std::errc ec) {
    return ec == std::errc()                      ? "ok"
           : ec == std::errc::result_out_of_range ? "range"
           : ec == std::errc::invalid_argument    ? "invalid"
                                                  : "other";
}

// Any word other than "ok" and "range" is taken as invalid_argument.
std::errc errcOf(const std::string& text) {
    return text == "ok"      ? std::errc()
           : text == "range" ? std::errc::result_out_of_range
                             : std::errc::invalid_argument;
}

#if defined(__cpp_lib_to_chars)

template <class F>
std::string standardText(F value, std::chars_format fmt) {
    char buf[512];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, fmt);
    return std::string(buf, res.ptr);
}

// Starts from the same 42 as fallbackRead, and goes through the same describe, so the two results
// can be compared directly.
template <class F>
Read standardRead(const std::string& text) {
    F value = F(42);
    const auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    return describe(text.data(), res, value);
}

// Compares characters, not values: a text that reads back correctly but has more digits than
// needed, or another spelling of the exponent, is a mismatch.
template <class F>
void expectSameTexts(const std::vector<F>& values, const char* what) {
    int mismatches = 0;
    for (F v : values)
        for (auto fmt : {std::chars_format::scientific, std::chars_format::fixed}) {
            const std::string want = standardText(v, fmt);
            const std::string got = fallbackText(v, fmt);
            // The && means only mismatches are counted, and the limit applies to the messages
            // alone. The first ten are printed, and the total is checked after the loop.
            if (got != want && ++mismatches <= 10)
                ADD_FAILURE() << what << " " << std::hex << toBits(v) << std::dec
                              << (fmt == std::chars_format::fixed ? " fixed" : " scientific")
                              << ": wrote '" << got << "', the standard library '" << want << "'";
        }
    EXPECT_EQ(mismatches, 0) << what;
}

template <class F>
void expectSameReads(const std::vector<std::string>& texts, const char* what) {
    int mismatches = 0;
    for (const std::string& text : texts) {
        const Read want = standardRead<F>(text);
        const Read got = fallbackRead<F>(text);
        // Error code, stopping point and bits must all agree. As with the texts, every mismatch
        // counts but only ten are described.
        if (!(got == want) && ++mismatches <= 10)
            ADD_FAILURE() << what << " '" << text.substr(0, 80) << "': read " << name(got.ec) << " "
                          << got.consumed << " " << std::hex << got.bits
                          << ", the standard library " << name(want.ec) << " " << std::dec
                          << want.consumed << " " << std::hex << want.bits;
    }
    EXPECT_EQ(mismatches, 0) << what;
}

// Writing is compared first, then reading. Each sample takes its own offset from seed, so a call
// uses seed to seed + 3 and callers should keep their seeds at least four apart.
template <class F>
void heldAgainstTheStandardLibrary(std::uint64_t seed) {
    expectSameTexts(edgeValues<F>(), "edge");
    expectSameTexts(randomValues<F>(200000, seed, false), "random bits");
    expectSameTexts(randomValues<F>(50000, seed + 1, true), "everyday");
    // The reader is fed the standard library's texts and not the fallback's, so a fault in the
    // fallback's writer cannot hide one in its reader.
    std::vector<std::string> texts = grammarTexts();
    for (F v : edgeValues<F>())
        for (auto fmt : {std::chars_format::scientific, std::chars_format::fixed})
            texts.push_back(standardText(v, fmt));
    for (F v : randomValues<F>(50000, seed + 2, false))
        texts.push_back(standardText(v, std::chars_format::scientific));
    // The temporary vector lives until the loop ends, so its strings can be moved out instead of
    // copied.
    for (std::string& text : halfwayTexts<F>(20000, seed + 3)) texts.push_back(std::move(text));
    expectSameReads<F>(texts, "read");
}

TEST(FloatChars, DoublesWriteAndReadAsTheStandardLibraryDoes) {
    heldAgainstTheStandardLibrary<double>(1);
}

TEST(FloatChars, FloatsWriteAndReadAsTheStandardLibraryDoes) {
    heldAgainstTheStandardLibrary<float>(11);
}

// The record the browser build's test reads: the standard library's own texts for a sample of
// each kind above.
template <class F>
void writeRecord(std::ostream& out, const char* tag, std::uint64_t seed) {
    // The named edges, every tenth of the powers and their neighbours, and random values.
    const std::vector<F> edges = edgeValues<F>();
    std::vector<F> values;
    // Past the 24 named edges the values come in threes: a power, its lower neighbour, its upper
    // neighbour. Ten is not a multiple of three, so the stride visits all three kinds: entry 30 is
    // a power, 40 a lower neighbour, 50 an upper one.
    for (std::size_t i = 0; i < edges.size(); ++i)
        if (i < 24 || i % 10 == 0) values.push_back(edges[i]);
    for (F v : randomValues<F>(800, seed, false)) values.push_back(v);
    for (F v : randomValues<F>(400, seed + 1, true)) values.push_back(v);
    for (F v : values) {
        // A value line holds the tag, the bits in hex and the scientific text, then the fixed text
        // if it is kept. The bits come first so that the replay starts from the exact value and
        // not from a parsed decimal.
        out << tag << " " << std::hex << toBits(v) << std::dec << " "
            << standardText(v, std::chars_format::scientific);
        // The fixed form of a very large or very small value runs to hundreds of digits; the
        // random sample above covers it, the record keeps the everyday sizes.
        if (std::isfinite(v) && (v == 0 || (std::fabs(v) < F(1e22) && std::fabs(v) > F(1e-22))))
            out << " " << standardText(v, std::chars_format::fixed);
        out << "\n";
    }
    std::vector<std::string> texts;
    // Fields are read back with >>, so a text with a space in it would split and shift the fields
    // after it. Those texts, and the very long ones, are tested only in the direct comparison.
    for (const std::string& t : grammarTexts())
        if (!t.empty() && t.find(' ') == std::string::npos && t.size() < 100) texts.push_back(t);
    // Midpoints of doubles can run to hundreds of digits; the limit keeps the record small.
    for (std::string& t : halfwayTexts<F>(300, seed + 2))
        if (t.size() < 200) texts.push_back(std::move(t));
    for (const std::string& t : texts) {
        const Read r = standardRead<F>(t);
        // A read line puts "r" before the type's tag. For double, "1.5ex" gives "rd 1.5ex ok 3
        // 3ff8000000000000": three characters taken, then the bits of 1.5.
        out << "r" << tag << " " << t << " " << name(r.ec) << " " << r.consumed << " " << std::hex
            << r.bits << std::dec << "\n";
    }
}

TEST(FloatChars, TheRecordIsWhatTheStandardLibraryWrites) {
    std::ostringstream record;
    writeRecord<double>(record, "d", 21);
    writeRecord<float>(record, "f", 31);
    // Only the variable's presence counts, not its value. The skip leaves the test at once, so a
    // run that writes the file does not compare it.
    if (std::getenv("RINGSIDE_WRITE_FLOAT_FIXTURE")) {
        // Binary mode here and in the read below keeps line ends as they are, since the comparison
        // is byte for byte. The temporary stream closes the file at the end of the statement.
        std::ofstream(kFixture, std::ios::binary) << record.str();
        GTEST_SKIP() << "wrote " << kFixture;
    }
    std::ifstream in(kFixture, std::ios::binary);
    std::ostringstream kept;
    kept << in.rdbuf();
    // Compared inside EXPECT_TRUE so that a failure does not print both records in full. A file
    // that cannot be opened leaves kept empty and fails here too.
    EXPECT_TRUE(kept.str() == record.str())
        << kFixture
        << " is not what this standard library writes; write it again (see the top "
           "of this file)";
}

#endif  // __cpp_lib_to_chars

// Everywhere: the fallback writes and reads exactly what the record says.
template <class F>
void checkRecordLine(std::istringstream& line, const std::string& tag, int& checked) {
    // A tag of one letter marks a value line, "rd" or "rf" a read line.
    if (tag.size() == 1) {
        std::string hex, sci, fixed;
        // When the line has no third field the last extraction fails and fixed stays empty, which
        // is how a value without a recorded fixed form is recognised.
        line >> hex >> sci >> fixed;
        const F v = fromBits<F>(static_cast<Bits<F>>(std::strtoull(hex.c_str(), nullptr, 16)));
        EXPECT_EQ(fallbackText(v, std::chars_format::scientific), sci) << hex;
        if (!fixed.empty()) {
            EXPECT_EQ(fallbackText(v, std::chars_format::fixed), fixed) << hex;
        }
        // And what the game calls, whichever of the two it is on this build.
        char buf[512];
        const auto res = toChars(buf, buf + sizeof buf, v, std::chars_format::scientific);
        EXPECT_EQ(std::string(buf, res.ptr), sci) << hex;
    } else {
        std::string text, ec, hex;
        std::ptrdiff_t consumed = 0;
        line >> text >> ec >> consumed >> hex;
        // The fields follow the order of Read's members; the bits were written in hex, hence base
        // 16.
        const Read want{errcOf(ec), consumed, std::strtoull(hex.c_str(), nullptr, 16)};
        EXPECT_EQ(fallbackRead<F>(text), want) << "'" << text.substr(0, 80) << "'";
    }
    ++checked;
}

TEST(FloatChars, WritesAndReadsTheRecordedTexts) {
    std::ifstream in(kFixture, std::ios::binary);
    // Stops the test here, so a missing file is reported by its path and not as a count of zero.
    ASSERT_TRUE(in) << kFixture;
    int checked = 0;
    for (std::string text; std::getline(in, text);) {
        std::istringstream line(text);
        std::string tag;
        line >> tag;
        if (tag == "d" || tag == "rd")
            checkRecordLine<double>(line, tag, checked);
        else if (tag == "f" || tag == "rf")
            checkRecordLine<float>(line, tag, checked);
        else
            ADD_FAILURE() << "unknown line in the record: " << text;
    }
    // With an empty file the loop checks nothing and would pass. A full record has over 1200 value
    // lines for each type, so 1000 leaves a wide margin.
    EXPECT_GT(checked, 1000) << "the record is missing or cut short";
}

TEST(FloatChars, RefusesFormatsItDoesNotWriteAndBuffersTooSmall) {
    char buf[8];
    // "1.5" would fit in the buffer, so the format alone must be the reason for the refusal.
    EXPECT_EQ(fallbackToChars(buf, buf + sizeof buf, 1.5, std::chars_format::general).ec,
              std::errc::invalid_argument);
    // "1.2345678901234567e+89" does not fit in 8 characters; "1.5e+00" (7) does.
    EXPECT_EQ(
        fallbackToChars(buf, buf + sizeof buf, 1.2345678901234567e89, std::chars_format::scientific)
            .ec,
        std::errc::value_too_large);
    // The end is set to exactly seven characters: a text that just fills the buffer must succeed,
    // with no extra room asked for a terminator.
    const auto ok = fallbackToChars(buf, buf + 7, 1.5, std::chars_format::scientific);
    EXPECT_EQ(ok.ec, std::errc());
    EXPECT_EQ(std::string(buf, ok.ptr), "1.5e+00");
}

}  // namespace
}  // namespace eng::compat
