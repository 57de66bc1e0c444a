/*
 * Lists the two nested parts as saved fields, time of day written before date.
 */
#include "game/storage/TimeData.h"

#include "game/storage/XmlFields.h"

namespace ringside {

void TimeData::Describe(XmlFields<TimeData>& f) {
    f.Add("timeOfDay", &TimeData::timeOfDay);
    f.Add("timeOfYear", &TimeData::timeOfYear);
}

}  // namespace ringside
