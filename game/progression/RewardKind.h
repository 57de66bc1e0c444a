#pragma once
// What a quest pays. REWARD_A is coins.
#include <cstdint>

namespace ringside {

enum class REWARD_KIND : std::int32_t { NONE = 0, REWARD_A = 1, REWARD_B = 2 };

}  // namespace ringside
