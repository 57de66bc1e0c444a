#pragma once
// A calendar date (saved day, month, year in that order).
#include <string_view>

#include "game/storage/XmlRecord.h"

namespace ringside {

struct TimeOfYear {
    int day = 0;
    int month = 0;
    int year = 0;

    static constexpr std::string_view kXmlName = "TimeOfYear";
    static void Describe(XmlFields<TimeOfYear>& f);
};

}  // namespace ringside
