#pragma once
// The equipment category; an item is named by its category and its index in that list.
#include <cstdint>

namespace ringside {

enum class Atlas : std::int32_t {
    skin = 0,
    face = 1,
    hair = 2,
    shirt = 3,
    gloves = 4,
    pant = 5,
    shoes = 6
};

}  // namespace ringside
