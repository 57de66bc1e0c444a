#include "game/text/GameUtilities.h"

#include <array>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/compat/FloatChars.h"
#include "engine/platform/Services.h"

namespace ringside {

namespace {

// Rounds to the nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
// Independent of the floating-point rounding mode.
double RoundHalfEven(double x) {
    if (std::fabs(x - std::trunc(x)) == 0.5) return 2.0 * std::round(x / 2.0);
    return std::round(x);
}

// Shortest text that reads back as the same double. Fixed notation gives whole values with no
// decimal part and large amounts in full digits; the buffer holds the longest double.
std::string NumberText(double value, std::chars_format fmt) {
    std::array<char, 400> buffer{};
    const auto result =
        eng::compat::toChars(buffer.data(), buffer.data() + buffer.size(), value, fmt);
    return std::string(buffer.data(), result.ptr);
}

// The general form: full digits while the value is below 10^15, scientific beyond that
// ("1E+20"), shortest text that reads back as the same double either way.
std::string GeneralText(double value) {
    if (std::isfinite(value) && std::fabs(value) < 1e15)
        return NumberText(value, std::chars_format::fixed);
    std::string text = NumberText(value, std::chars_format::scientific);
    for (char& c : text) {
        if (c == 'e') c = 'E';
    }
    return text;
}

// Rounding a small negative amount can give -0, which would show as "-0".
double WithoutNegativeZero(double value) {
    return value == 0.0 ? 0.0 : value;
}

bool IsBlank(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Reads a date-time text left to right.
class DateTimeReader {
  public:
    explicit DateTimeReader(std::string_view text) : text_(text) {}

    // A number of minDigits to maxDigits decimal digits.
    bool Number(int minDigits, int maxDigits, int& out) {
        int digits = 0;
        int value = 0;
        while (digits < maxDigits && pos_ < text_.size() && std::isdigit(Byte(text_[pos_]))) {
            value = value * 10 + (text_[pos_] - '0');
            ++pos_;
            ++digits;
        }
        out = value;
        return digits >= minDigits;
    }

    bool Char(char c) {
        if (pos_ >= text_.size() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }

    bool OneOf(char a, char b) { return Char(a) || Char(b); }

    void SkipBlanks() {
        while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
    }

    // "AM" or "PM" in any letter case: 0 for AM, 12 for PM, -1 for neither.
    int Meridiem() {
        if (text_.size() - pos_ < 2) return -1;
        const char first = static_cast<char>(std::toupper(Byte(text_[pos_])));
        const char second = static_cast<char>(std::toupper(Byte(text_[pos_ + 1])));
        if (second != 'M' || (first != 'A' && first != 'P')) return -1;
        pos_ += 2;
        return first == 'P' ? 12 : 0;
    }

    bool AtEnd() const { return pos_ == text_.size(); }

  private:
    static unsigned char Byte(char c) { return static_cast<unsigned char>(c); }

    std::string_view text_;
    std::size_t pos_ = 0;
};

int DaysInMonth(int year, int month) {
    static constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

bool IsValid(const eng::LocalTime& t) {
    return t.year >= 1 && t.month >= 1 && t.month <= 12 && t.day >= 1 &&
           t.day <= DaysInMonth(t.year, t.month) && t.hour >= 0 && t.hour <= 23 && t.minute >= 0 &&
           t.minute <= 59 && t.second >= 0 && t.second <= 59;
}

// "yyyy-MM-dd HH:mm:ss" (or with 'T' between date and time).
std::optional<eng::LocalTime> ParseIso(std::string_view text) {
    DateTimeReader in(text);
    eng::LocalTime t;
    if (!in.Number(4, 4, t.year) || !in.Char('-') || !in.Number(2, 2, t.month) || !in.Char('-') ||
        !in.Number(2, 2, t.day) || !in.OneOf(' ', 'T') || !in.Number(2, 2, t.hour) ||
        !in.Char(':') || !in.Number(2, 2, t.minute) || !in.Char(':') ||
        !in.Number(2, 2, t.second) || !in.AtEnd())
        return std::nullopt;
    return t;
}

// "M/d/yyyy h:mm:ss tt", where the hour runs 1 to 12 with AM or PM; without AM/PM the hour is
// read as 0 to 23.
std::optional<eng::LocalTime> ParseUs(std::string_view text) {
    DateTimeReader in(text);
    eng::LocalTime t;
    if (!in.Number(1, 2, t.month) || !in.Char('/') || !in.Number(1, 2, t.day) || !in.Char('/') ||
        !in.Number(4, 4, t.year) || !in.Char(' ') || !in.Number(1, 2, t.hour) || !in.Char(':') ||
        !in.Number(2, 2, t.minute) || !in.Char(':') || !in.Number(2, 2, t.second))
        return std::nullopt;
    if (in.AtEnd()) return t;
    in.SkipBlanks();
    const int meridiem = in.Meridiem();
    if (meridiem < 0 || !in.AtEnd() || t.hour < 1 || t.hour > 12) return std::nullopt;
    t.hour = t.hour % 12 + meridiem;
    return t;
}

std::optional<eng::LocalTime> ParseLocal(std::string_view text) {
    text = Trim(text);
    std::optional<eng::LocalTime> t = ParseIso(text);
    if (!t) t = ParseUs(text);
    if (t && !IsValid(*t)) return std::nullopt;
    return t;
}

}  // namespace

std::string GameUtilities::Currencies::Convert(double input) {
    if (input < 10000.0)
        return NumberText(WithoutNegativeZero(RoundHalfEven(input)), std::chars_format::fixed);
    for (std::size_t i = 1; i <= format.size(); ++i) {
        const double a = input / std::pow(1000.0, static_cast<double>(i));
        if (a < 10000.0) {
            const double rounded = a < 100.0 ? RoundHalfEven(a * 10.0) / 10.0 : RoundHalfEven(a);
            return NumberText(rounded, std::chars_format::fixed) + std::string(format[i - 1]);
        }
    }
    return GeneralText(input / std::pow(1000.0, static_cast<double>(format.size())));
}

std::string GameUtilities::DateTime::Convert(std::int32_t second) {
    const std::int32_t s = second;
    const std::int32_t ofDay = s % 86400;
    if (s >= 86400) {
        const std::string days = std::to_string(s / 86400) + "d";
        const std::int32_t hours = ofDay / 3600;
        return hours == 0 ? days : days + std::to_string(hours) + "h";
    }
    if (ofDay < 3600) {
        const std::int32_t ofHour = s % 3600;
        if (ofHour < 60) return std::to_string(s % 60) + "s";
        const std::string minutes = std::to_string(ofHour / 60) + "m";
        return s % 60 > 0 ? minutes + std::to_string(s % 60) + "s" : minutes;
    }
    const std::string hours = std::to_string(ofDay / 3600) + "h";
    return s % 3600 >= 60 ? hours + std::to_string((s % 3600) / 60) + "m" : hours;
}

std::int32_t GameUtilities::DateTime::Offline(std::string_view dateTime) {
    if (dateTime.empty()) return 0;
    const std::optional<eng::LocalTime> then = ParseLocal(dateTime);
    if (!then)
        throw std::invalid_argument("not a local date and time: \"" + std::string(dateTime) + "\"");
    // In seconds as doubles: the clock's nanosecond difference would overflow for dates about
    // 292 years away.
    const double now =
        std::chrono::duration<double>(eng::services().clock.now().time_since_epoch()).count();
    const double seconds = RoundHalfEven(now - eng::Clock::epochSeconds(*then));
    constexpr double kMin = std::numeric_limits<std::int32_t>::min();
    constexpr double kMax = std::numeric_limits<std::int32_t>::max();
    if (seconds <= kMin) return std::numeric_limits<std::int32_t>::min();
    if (seconds >= kMax) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(seconds);
}

std::uint8_t GameUtilities::OnStringToByte(std::string_view str) {
    std::string_view digits = Trim(str);
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    if (digits.empty() || digits.front() == '-') return 0;
    unsigned value = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (result.ec != std::errc() || result.ptr != digits.data() + digits.size() || value > 255)
        return 0;
    return static_cast<std::uint8_t>(value);
}

}  // namespace ringside
