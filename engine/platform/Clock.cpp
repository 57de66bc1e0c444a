#include "engine/platform/Clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The browser build's C library counts time_t in 32 bits, so its mktime and localtime_r wrap
// outside 1901-2038. The page's own Date converts local calendar times over its whole range
// (about 270,000 years either side of 1970), as those two do on the desktop.
// clang-format off
EM_JS(double, ringside_local_to_epoch, (int year, int month, int day, int hour, int minute, int second), {
    var date = new Date(2000, 0, 1, 0, 0, 0, 0);
    date.setFullYear(year, month - 1, day);
    date.setHours(hour, minute, second, 0);
    return date.getTime() / 1000;
});
EM_JS(void, ringside_epoch_to_local, (double seconds, int* fields), {
    var date = new Date(seconds * 1000);
    HEAP32[(fields >> 2) + 0] = date.getFullYear();
    HEAP32[(fields >> 2) + 1] = date.getMonth() + 1;
    HEAP32[(fields >> 2) + 2] = date.getDate();
    HEAP32[(fields >> 2) + 3] = date.getHours();
    HEAP32[(fields >> 2) + 4] = date.getMinutes();
    HEAP32[(fields >> 2) + 5] = date.getSeconds();
});
// clang-format on
#endif

namespace eng {

Clock::Clock() = default;

std::chrono::system_clock::time_point Clock::now() const {
    return source_ ? source_() : std::chrono::system_clock::now();
}

LocalTime Clock::localNow() const {
    return toLocal(now());
}

LocalTime Clock::toLocal(std::chrono::system_clock::time_point t) {
#ifdef __EMSCRIPTEN__
    int f[6] = {};
    ringside_epoch_to_local(
        static_cast<double>(std::chrono::floor<std::chrono::seconds>(t.time_since_epoch()).count()),
        f);
    return LocalTime{f[0], f[1], f[2], f[3], f[4], f[5]};
#endif
    const std::time_t tt = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    localtime_r(&tt, &tm);
    return LocalTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                     tm.tm_hour,        tm.tm_min,     tm.tm_sec};
}

double Clock::epochSeconds(const LocalTime& t) {
    std::tm tm{};
    // mktime works in int fields; a year beyond any calendar use is held at the edge.
#ifdef __EMSCRIPTEN__
    // The page's Date ends near year 275,760; the clock's range ends before that either way.
    return ringside_local_to_epoch(std::clamp(t.year, -270'000, 270'000), t.month, t.day, t.hour,
                                   t.minute, t.second);
#endif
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
    // Whole seconds in 64 bits (as from_time_t where time_t has them; the browser's has 32).
    return system_clock::time_point(std::chrono::duration_cast<system_clock::duration>(
        std::chrono::seconds(static_cast<long long>(seconds))));
}

void Clock::setSource(Source source) {
    source_ = std::move(source);
}

void Clock::setFixed(std::chrono::system_clock::time_point t) {
    source_ = [t] { return t; };
}

}  // namespace eng
