#include "engine/compat/FloatChars.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace eng::compat {
namespace {

// Room for the longest text either format writes: a double's fixed form runs to 330 characters
// (the smallest subnormal: "0.", 323 zeros, "5"; the largest double: 309 digits).
constexpr int kBuffer = 400;

template <class F>
F readBack(const char* text) {
    if constexpr (std::is_same_v<F, float>)
        return std::strtof(text, nullptr);
    else
        return std::strtod(text, nullptr);
}

template <class F>
bool sameBits(F a, F b) {
    return std::memcmp(&a, &b, sizeof(F)) == 0;
}

// The shortest decimal digits (no trailing zeros) and the power of ten of the first one, that
// read back as the same value: value = d.ddd x 10^exp10.
struct Shortest {
    char digits[24];
    int count = 0;
    int exp10 = 0;
};

// Splits printf's "d.ddde+XX" (no sign: the value is positive) into digits and exponent.
void splitScientific(const char* text, Shortest& out) {
    out.count = 0;
    const char* p = text;
    for (; *p && *p != 'e'; ++p)
        if (*p != '.') out.digits[out.count++] = *p;
    out.exp10 = std::atoi(p + 1);
}

// Writes digits x 10^exp10 back in printf's scientific form, for reading back.
void joinScientific(const Shortest& s, char* text) {
    int at = 0;
    text[at++] = s.digits[0];
    if (s.count > 1) {
        text[at++] = '.';
        for (int i = 1; i < s.count; ++i) text[at++] = s.digits[i];
    }
    std::snprintf(text + at, 16, "e%d", s.exp10);
}

// One more in the last digit: 1.29 -> 1.30, 9.99 -> 10.0 (1.00 at the next power of ten).
void stepUp(Shortest& s) {
    int i = s.count - 1;
    while (i >= 0 && s.digits[i] == '9') s.digits[i--] = '0';
    if (i >= 0) {
        ++s.digits[i];
    } else {
        s.digits[0] = '1';
        for (int k = 1; k < s.count; ++k) s.digits[k] = '0';
        ++s.exp10;
    }
}

// The shortest digits that read back as the value (positive, finite, not zero); among several
// of that length, the nearest to the value, as printf rounds (ties to even). With n digits the
// nearest n-digit decimal reads back unless the value sits just above a power of two, where the
// values below are closer together than those above: then the next n-digit decimal above may
// read back when the nearest (below) does not.
template <class F>
Shortest shortestDigits(F value) {
    constexpr int kMaxDigits = std::numeric_limits<F>::max_digits10;
    Shortest s;
    char text[64];
    for (int n = 1; n <= kMaxDigits; ++n) {
        std::snprintf(text, sizeof text, "%.*e", n - 1, static_cast<double>(value));
        splitScientific(text, s);
        if (sameBits(readBack<F>(text), value)) break;
        Shortest up = s;
        stepUp(up);
        joinScientific(up, text);
        if (sameBits(readBack<F>(text), value)) {
            s = up;
            break;
        }
    }
    while (s.count > 1 && s.digits[s.count - 1] == '0') --s.count;
    return s;
}

template <class F>
std::to_chars_result toCharsImpl(char* first, char* last, F value, std::chars_format fmt) {
    if (fmt != std::chars_format::scientific && fmt != std::chars_format::fixed)
        return {first, std::errc::invalid_argument};
    char out[kBuffer];
    int n = 0;
    const bool negative = std::signbit(value);
    if (std::isnan(value)) {
        n = std::snprintf(out, sizeof out, "%s", negative ? "-nan" : "nan");
    } else if (std::isinf(value)) {
        n = std::snprintf(out, sizeof out, "%s", negative ? "-inf" : "inf");
    } else if (value == 0) {
        n = std::snprintf(out, sizeof out, "%s%s", negative ? "-" : "",
                          fmt == std::chars_format::scientific ? "0e+00" : "0");
    } else {
        const Shortest s = shortestDigits(std::fabs(value));
        if (negative) out[n++] = '-';
        if (fmt == std::chars_format::scientific) {
            out[n++] = s.digits[0];
            if (s.count > 1) {
                out[n++] = '.';
                for (int i = 1; i < s.count; ++i) out[n++] = s.digits[i];
            }
            n += std::snprintf(out + n, sizeof out - n, "e%c%02d", s.exp10 < 0 ? '-' : '+',
                               std::abs(s.exp10));
        } else if (s.exp10 >= s.count - 1) {
            // A whole number: written in full, every digit of the value itself, as printf's
            // "%.0f" writes it (a large double has more digits than its shortest form).
            n += std::snprintf(out + n, sizeof out - n, "%.0f",
                               static_cast<double>(std::fabs(value)));
        } else if (s.exp10 >= 0) {
            for (int i = 0; i < s.count; ++i) {
                out[n++] = s.digits[i];
                if (i == s.exp10) out[n++] = '.';
            }
        } else {
            out[n++] = '0';
            out[n++] = '.';
            for (int i = 0; i < -s.exp10 - 1; ++i) out[n++] = '0';
            for (int i = 0; i < s.count; ++i) out[n++] = s.digits[i];
        }
    }
    if (n > last - first) return {last, std::errc::value_too_large};
    std::memcpy(first, out, static_cast<std::size_t>(n));
    return {first + n, std::errc()};
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Case-insensitive prefix test of [p, last) against a lower-case word.
bool startsWithWord(const char* p, const char* last, const char* word) {
    const std::size_t len = std::strlen(word);
    if (static_cast<std::size_t>(last - p) < len) return false;
    for (std::size_t i = 0; i < len; ++i) {
        char c = p[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != word[i]) return false;
    }
    return true;
}

template <class F>
std::from_chars_result fromCharsImpl(const char* first, const char* last, F& value) {
    const char* p = first;
    const bool negative = p != last && *p == '-';
    if (negative) ++p;
    if (startsWithWord(p, last, "inf")) {
        p += startsWithWord(p, last, "infinity") ? 8 : 3;
        value = negative ? -std::numeric_limits<F>::infinity() : std::numeric_limits<F>::infinity();
        return {p, std::errc()};
    }
    if (startsWithWord(p, last, "nan")) {
        p += 3;
        // An optional "(chars)" after it, taken only when it is closed.
        if (p != last && *p == '(') {
            const char* q = p + 1;
            while (q != last && (isDigit(*q) || (*q >= 'a' && *q <= 'z') ||
                                 (*q >= 'A' && *q <= 'Z') || *q == '_'))
                ++q;
            if (q != last && *q == ')') p = q + 1;
        }
        value = std::copysign(std::numeric_limits<F>::quiet_NaN(), negative ? F(-1) : F(1));
        return {p, std::errc()};
    }
    // digits [. digits] [e [sign] digits]: at least one digit before the exponent, and the
    // exponent only when a digit follows its sign.
    bool nonZero = false;
    int mantissaDigits = 0;
    for (; p != last && isDigit(*p); ++p, ++mantissaDigits) nonZero |= *p != '0';
    if (p != last && *p == '.') {
        ++p;
        for (; p != last && isDigit(*p); ++p, ++mantissaDigits) nonZero |= *p != '0';
    }
    if (mantissaDigits == 0) return {first, std::errc::invalid_argument};
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q != last && (*q == '+' || *q == '-')) ++q;
        if (q != last && isDigit(*q)) {
            while (q != last && isDigit(*q)) ++q;
            p = q;
        }
    }
    // The C library reads the decimal text, correctly rounded, from a terminated copy.
    char small[128];
    std::string large;
    const std::size_t len = static_cast<std::size_t>(p - first);
    const char* text = small;
    if (len < sizeof small) {
        std::memcpy(small, first, len);
        small[len] = '\0';
    } else {
        large.assign(first, len);
        text = large.c_str();
    }
    const F read = readBack<F>(text);
    if (std::isinf(read) || (read == 0 && nonZero)) return {p, std::errc::result_out_of_range};
    value = read;
    return {p, std::errc()};
}

}  // namespace

std::to_chars_result fallbackToChars(char* first, char* last, double value, std::chars_format fmt) {
    return toCharsImpl(first, last, value, fmt);
}
std::to_chars_result fallbackToChars(char* first, char* last, float value, std::chars_format fmt) {
    return toCharsImpl(first, last, value, fmt);
}
std::from_chars_result fallbackFromChars(const char* first, const char* last, double& value) {
    return fromCharsImpl(first, last, value);
}
std::from_chars_result fallbackFromChars(const char* first, const char* last, float& value) {
    return fromCharsImpl(first, last, value);
}

}  // namespace eng::compat
