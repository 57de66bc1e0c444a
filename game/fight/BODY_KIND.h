/*
 * Cases that pick a body type, the direction a velocity is turned to, and the axis acted on.
 */
#pragma once
// Kinds used by Body2DEffector.
#include <cstdint>

namespace ringside {

enum class BODY_KIND : std::int32_t { DYNAMIC = 0, KINEMATIC = 1, STATIC = 2 };
enum class REFELCT_KIND : std::int32_t {
    NONE = 0,
    TOP_TO_BOTTOM = 1,
    LEFT_TO_RIGHT = 2,
    RIGHT_TO_LEFT = 3,
    BOTTOM_TO_TOP = 4
};
enum class VECTOR : std::int32_t { ALL = 0, X = 1, Y = 2, Z = 3 };

}  // namespace ringside
