#pragma once
// The axis and sign along which a parabola path adds its curve's value.
#include <cstdint>

namespace ringside {

enum class PARABOLA_KIND : std::int32_t {
    RIGHT_X = 0,
    LEFT_X = 1,
    UP_Y = 2,
    DOWN_Y = 3,
    FORWARD_Z = 4,
    BACK_Z = 5,
};

}  // namespace ringside
