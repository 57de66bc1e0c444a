#pragma once
// Whether a chain of attack steps is running.
#include <cstdint>

namespace ringside {

enum class COMBO_STATE : std::int32_t { READY = 0, COMBO = 1 };

}  // namespace ringside
