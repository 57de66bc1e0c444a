#pragma once
#include <cstdint>

namespace ringside {

// The game's one currency.
enum class Currency : std::int32_t { coin = 0 };

}  // namespace ringside
