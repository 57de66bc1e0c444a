/*
 * Lists the saved fields; the writing order here is day, month, year.
 */
#include "game/storage/TimeOfYear.h"

#include "game/storage/XmlFields.h"

namespace ringside {

void TimeOfYear::Describe(XmlFields<TimeOfYear>& f) {
    f.Add("day", &TimeOfYear::day);
    f.Add("month", &TimeOfYear::month);
    f.Add("year", &TimeOfYear::year);
}

}  // namespace ringside
