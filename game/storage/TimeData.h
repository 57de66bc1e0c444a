#pragma once
// Calendar records filled by TimeManager and stored by the daily check-in.

namespace ringside {

struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
};

struct TimeOfYear {
    int day = 0;
    int month = 0;
    int year = 0;
};

struct TimeData {
    TimeOfDay timeOfDay;
    TimeOfYear timeOfYear;
};

}  // namespace ringside
