#pragma once
// The state of the fight: None at start-up, Play from the start of a match until the result
// screen closes, then Clear.
#include <cstdint>

namespace ringside {

enum class GameState : std::int32_t { None = 0, Play = 1, Clear = 2 };

}  // namespace ringside
