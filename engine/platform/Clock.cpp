#include "engine/platform/Clock.h"

#include <ctime>

namespace eng {

Clock::Clock() = default;

std::chrono::system_clock::time_point Clock::now() const {
    return source_ ? source_() : std::chrono::system_clock::now();
}

LocalTime Clock::localNow() const { return toLocal(now()); }

LocalTime Clock::toLocal(std::chrono::system_clock::time_point t) {
    const std::time_t tt = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    localtime_r(&tt, &tm);
    return LocalTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::chrono::system_clock::time_point Clock::fromLocal(const LocalTime& t) {
    std::tm tm{};
    tm.tm_year = t.year - 1900;
    tm.tm_mon = t.month - 1;
    tm.tm_mday = t.day;
    tm.tm_hour = t.hour;
    tm.tm_min = t.minute;
    tm.tm_sec = t.second;
    tm.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

void Clock::setSource(Source source) { source_ = std::move(source); }

void Clock::setFixed(std::chrono::system_clock::time_point t) {
    source_ = [t] { return t; };
}

}  // namespace eng
