#pragma once
// Names a fighter to the gameplay screen's hit-point labels.
#include <cstdint>

namespace ringside {

enum class Character : std::int32_t { None = 0, Player = 1, Enemy = 2 };

}  // namespace ringside
