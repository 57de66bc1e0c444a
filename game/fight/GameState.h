#pragma once
// The state of the fight: None at start-up, Play from the start of a match until the result
// screen closes, then Clear.
#include <cstdint>

#include "game/core/Eventon.h"

namespace ringside {

enum class GameState : std::int32_t { None = 0, Play = 1, Clear = 2 };

// The fight changed state: Play when a match starts, Clear when its result screen closes
// (None is never raised).
struct GameStateEvent {
    GameState state = GameState::None;
};
template <>
inline constexpr EventCarried kEventCarried<GameStateEvent> = EventCarried::byValue;

}  // namespace ringside
