#include "engine/platform/Clock.h"

#include <algorithm>
#include <ctime>

namespace eng {

Clock::Clock() = default;

std::chrono::system_clock::time_point Clock::now() const {
    return source_ ? source_() : std::chrono::system_clock::now();
}

LocalTime Clock::localNow() const {
    return toLocal(now());
}

LocalTime Clock::toLocal(std::chrono::system_clock::time_point t) {
    const std::time_t tt = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    localtime_r(&tt, &tm);
    return LocalTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                     tm.tm_hour,        tm.tm_min,     tm.tm_sec};
}

double Clock::epochSeconds(const LocalTime& t) {
    std::tm tm{};
    // mktime works in int fields; a year beyond any calendar use is held at the edge.
    tm.tm_year = std::clamp(t.year, -1'000'000, 1'000'000) - 1900;
    tm.tm_mon = t.month - 1;
    tm.tm_mday = t.day;
    tm.tm_hour = t.hour;
    tm.tm_min = t.minute;
    tm.tm_sec = t.second;
    tm.tm_isdst = -1;
    return static_cast<double>(std::mktime(&tm));
}

std::chrono::system_clock::time_point Clock::fromLocal(const LocalTime& t) {
    // The clock counts nanoseconds in 64 bits (about 292 years either side of 1970): a date
    // beyond that is held at the clock's first or last moment instead of wrapping.
    using std::chrono::system_clock;
    const double seconds = epochSeconds(t);
    const double top =
        std::chrono::duration<double>(system_clock::time_point::max().time_since_epoch()).count();
    if (seconds >= top) return system_clock::time_point::max();
    if (seconds <= -top) return system_clock::time_point::min();
    return system_clock::from_time_t(static_cast<std::time_t>(seconds));
}

void Clock::setSource(Source source) {
    source_ = std::move(source);
}

void Clock::setFixed(std::chrono::system_clock::time_point t) {
    source_ = [t] { return t; };
}

}  // namespace eng
