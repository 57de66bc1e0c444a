/*
 * Maps the check-in record's three fields for XML storage and tests a record on its own terms,
 * reporting the first fault found or an empty string.
 */
#include "game/progression/CheckInRewardData.h"

#include "game/storage/XmlFields.h"

namespace ringside {

void CheckInRewardData::Describe(XmlFields<CheckInRewardData>& f) {
    f.Add("day", &CheckInRewardData::day);
    f.Add("time", &CheckInRewardData::time);
    f.Add("checkeds", &CheckInRewardData::checkeds);
}

std::string CheckInRewardData::Problem(const CheckInRewardData& record) {
    if (record.day < 0) return "day " + std::to_string(record.day) + " is negative";
    const TimeOfYear& t = record.time;
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.year < 1 || t.year > 9999)
        return "time is no calendar date";
    for (std::size_t i = 0; i < record.checkeds.size(); ++i) {
        const int claimed = record.checkeds[i];
        if (claimed < 0) return "checkeds holds the negative day " + std::to_string(claimed);
        // Compares with earlier entries only, so each pair is met once: for 3, 5, 3 the third
        // entry meets the first and day 3 is reported.
        for (std::size_t j = 0; j < i; ++j)
            if (record.checkeds[j] == claimed)
                return "checkeds holds day " + std::to_string(claimed) + " twice";
    }
    return "";
}

}  // namespace ringside
