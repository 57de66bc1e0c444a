#pragma once
// Whether a calendar day's reward is an ordinary one or a highlighted one.
#include <cstdint>

namespace ringside {

enum class CHECKIN_KIND : std::int32_t { NORMAL = 0, SPECIAL = 1 };

}  // namespace ringside
