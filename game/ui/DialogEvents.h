#pragma once
// What the screen framework announces on the event bus about its dialogs.
#include "game/core/Eventon.h"

namespace ringside {

class Dialog;

// This screen has just been closed by its static Close() (the screen manager closed it first).
// The league rows go back to their pool when it is the league table.
struct DialogClosedEvent {
    Dialog* dialog = nullptr;
};
template <>
inline constexpr EventCarried kEventCarried<DialogClosedEvent> = EventCarried::byValue;

}  // namespace ringside
