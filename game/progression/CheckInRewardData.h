#pragma once
// The daily check-in record, saved under the preference "checkin_data".
#include <string>
#include <string_view>
#include <vector>

#include "game/storage/TimeOfYear.h"
#include "game/storage/XmlRecord.h"

namespace ringside {

struct CheckInRewardData {
    int day = 0;                // check-in days counted; 1 .. maxDay - 1 once counting has begun
    TimeOfYear time;            // the date the last day was counted on (made: the record's date)
    std::vector<int> checkeds;  // day numbers of the claimed rewards, in claim order

    static constexpr std::string_view kXmlName = "CheckInRewardData";
    static void Describe(XmlFields<CheckInRewardData>& f);
    // "" for a record the game could have written, else what is wrong with it.
    static std::string Problem(const CheckInRewardData& record);
};

}  // namespace ringside
