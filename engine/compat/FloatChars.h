#pragma once
// Floating-point to_chars / from_chars for every toolchain the game builds with.
//
// The saves write numbers as the shortest text that reads back as the same value, through
// std::to_chars, and read them through std::from_chars. The browser build's libc++ 13 has only
// the integer forms, so there the game uses the fallback below, which writes exactly the text
// libstdc++ writes: the same saves, byte for byte, on the desktop and in the browser.
//
// Formats: chars_format::scientific and chars_format::fixed, shortest round trip (no precision);
// reading takes the general form (what from_chars takes by default). Another format answers
// errc::invalid_argument.
#include <charconv>
#include <system_error>

namespace eng::compat {

// The fallback, built everywhere so that the tests can hold it against the standard library.
std::to_chars_result fallbackToChars(char* first, char* last, double value, std::chars_format fmt);
std::to_chars_result fallbackToChars(char* first, char* last, float value, std::chars_format fmt);
std::from_chars_result fallbackFromChars(const char* first, const char* last, double& value);
std::from_chars_result fallbackFromChars(const char* first, const char* last, float& value);

// True where the standard library has the floating-point forms (and the game uses them).
#if defined(__cpp_lib_to_chars) && !defined(RINGSIDE_FORCE_FLOAT_CHARS_FALLBACK)
inline constexpr bool kStandardFloatChars = true;
#else
inline constexpr bool kStandardFloatChars = false;
#endif

template <class F>
std::to_chars_result toChars(char* first, char* last, F value, std::chars_format fmt) {
#if defined(__cpp_lib_to_chars) && !defined(RINGSIDE_FORCE_FLOAT_CHARS_FALLBACK)
    return std::to_chars(first, last, value, fmt);
#else
    return fallbackToChars(first, last, value, fmt);
#endif
}

template <class F>
std::from_chars_result fromChars(const char* first, const char* last, F& value) {
#if defined(__cpp_lib_to_chars) && !defined(RINGSIDE_FORCE_FLOAT_CHARS_FALLBACK)
    return std::from_chars(first, last, value);
#else
    return fallbackFromChars(first, last, value);
#endif
}

}  // namespace eng::compat
