#pragma once
// Whether a finished ad request has an ad: by the configured fill rate on the shared
// seeded random generator, unless a test or a demo forces the answer.
#include <optional>

#include "engine/platform/Services.h"

namespace eng {

inline bool rollFill(float fillRate, std::optional<bool> forced) {
    if (forced) return *forced;
    if (fillRate >= 1.0f) return true;
    if (fillRate <= 0.0f) return false;
    return services().random.range(0.0f, 1.0f) < fillRate;
}

}  // namespace eng
