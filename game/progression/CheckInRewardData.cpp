/*
 * Ties the day count, its date and the claimed day numbers to the element names of the stored
 * record.
 */
#include "game/progression/CheckInRewardData.h"

#include "game/storage/XmlFields.h"

namespace ringside {

void CheckInRewardData::Describe(XmlFields<CheckInRewardData>& f) {
    f.Add("day", &CheckInRewardData::day);
    f.Add("time", &CheckInRewardData::time);
    f.Add("checkeds", &CheckInRewardData::checkeds);
}

}  // namespace ringside
