#pragma once
// The local wall clock. Injectable so tests can fix "now".
#include <chrono>
#include <functional>

namespace eng {

// Broken-down local date and time.
struct LocalTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class Clock {
  public:
    using Source = std::function<std::chrono::system_clock::time_point()>;

    Clock();
    // Seconds since the epoch, as the system (or the injected source) tells.
    std::chrono::system_clock::time_point now() const;
    LocalTime localNow() const;
    static LocalTime toLocal(std::chrono::system_clock::time_point t);
    // Held at the clock's first or last moment for dates it cannot count (about 292 years
    // away from 1970).
    static std::chrono::system_clock::time_point fromLocal(const LocalTime& t);
    // Seconds since the epoch of a local date and time, for any year (no overflow).
    static double epochSeconds(const LocalTime& t);

    void setSource(Source source);  // empty restores the system clock
    void setFixed(std::chrono::system_clock::time_point t);

  private:
    Source source_;
};

}  // namespace eng
