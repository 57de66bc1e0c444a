#pragma once
// What the gym shows: both training choices, or one chosen training with its price.
#include <cstdint>

namespace ringside {

enum class GymState : std::int32_t { None = 0, Crit = 1, Stun = 2 };

}  // namespace ringside
