/*
 * Guards the engine's time scale and computes field-by-field differences between moments, with no
 * borrowing from one field to the next.
 */
#include "game/storage/TimeManager.h"

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/platform/Services.h"

namespace ringside {

void TimeManager::Scale(float value) {
    // NaN compares false with everything, so the sign test alone would let it through.
    if (!std::isfinite(value) || value < 0.0f) {
        eng::logWarning("TimeManager::Scale: refused time scale " + std::to_string(value));
        return;
    }
    eng::time().timeScale = value;
}

// Counts to 23:59:59, not midnight: 17:07:09 gives 6 hours, 52 minutes, 50 seconds.
TimeOfDay TimeManager::GetDayRange(const eng::LocalTime& time) {
    return TimeOfDay{23 - time.hour, 59 - time.minute, 59 - time.second};
}

TimeData TimeManager::GetTimeRange(const eng::LocalTime& time) {
    const eng::LocalTime now = eng::services().clock.localNow();
    TimeData range;
    range.timeOfYear.year = time.year - now.year;
    range.timeOfYear.month = time.month - now.month;
    range.timeOfYear.day = time.day - now.day;
    range.timeOfDay.hour = time.hour - now.hour;
    range.timeOfDay.minute = time.minute - now.minute;
    range.timeOfDay.second = time.second - now.second;
    return range;
}

}  // namespace ringside
