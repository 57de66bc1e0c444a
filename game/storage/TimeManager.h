#pragma once
// Time scale and calendar helpers.
#include "engine/platform/Clock.h"
#include "game/storage/TimeData.h"

namespace ringside {

class TimeManager {
  public:
    TimeManager() = delete;

    // Sets the game's time scale (0 pauses, GameConfig::originTime is normal speed). A negative
    // or non-finite value would run game time backwards or poison every timer, so it is refused
    // with a warning and the scale stays as it was.
    static void Scale(float value);

    // Time left until the end of that day, field by field: 23 - hour, 59 - minute, 59 - second.
    static TimeOfDay GetDayRange(const eng::LocalTime& time);

    // Each field of time minus the same field of the local date and time now (services clock),
    // not normalised: fields may be negative. The clock is read once, so all six differences
    // come from the same instant.
    static TimeData GetTimeRange(const eng::LocalTime& time);
};

}  // namespace ringside
