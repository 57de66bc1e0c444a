/*
 * Lists the saved fields from hour to second, the order they are written in.
 */
#include "game/storage/TimeOfDay.h"

#include "game/storage/XmlFields.h"

namespace ringside {

void TimeOfDay::Describe(XmlFields<TimeOfDay>& f) {
    f.Add("hour", &TimeOfDay::hour);
    f.Add("minute", &TimeOfDay::minute);
    f.Add("second", &TimeOfDay::second);
}

}  // namespace ringside
