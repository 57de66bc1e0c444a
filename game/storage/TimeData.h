#pragma once
// A time of day and a date together (both created with zero fields). Used for differences
// between two moments, so fields may be negative and are not normalised.
#include <string_view>

#include "game/storage/TimeOfDay.h"
#include "game/storage/TimeOfYear.h"
#include "game/storage/XmlRecord.h"

namespace ringside {

struct TimeData {
    TimeOfDay timeOfDay;
    TimeOfYear timeOfYear;

    static constexpr std::string_view kXmlName = "TimeData";
    static void Describe(XmlFields<TimeData>& f);
};

}  // namespace ringside
