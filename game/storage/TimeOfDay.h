#pragma once
// A time of day, or a span of hours, minutes and seconds.
#include <string_view>

#include "game/storage/XmlRecord.h"

namespace ringside {

struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;

    static constexpr std::string_view kXmlName = "TimeOfDay";
    static void Describe(XmlFields<TimeOfDay>& f);
};

}  // namespace ringside
