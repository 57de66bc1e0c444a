#pragma once
// What the screens announce on the event bus for the layers above them (the advertising).
#include "game/core/Eventon.h"

namespace ringside {

// The result screen opened: a rewarded video is asked for, ready for the next revive offer.
struct ResultShownEvent {};
template <>
inline constexpr EventCarried kEventCarried<ResultShownEvent> = EventCarried::byValue;

}  // namespace ringside
