#pragma once
// The half of the arena a fighter starts in; chosen before each match.
#include <array>
#include <cstdint>
#include <span>

#include "game/storage/XmlEnum.h"

namespace ringside {

enum class RoundSide : std::int32_t { none = 0, left = 1, right = 2 };

// Member names, as saved.
inline std::span<const XmlEnumName<RoundSide>> XmlEnumNames(RoundSide) {
    static constexpr std::array<XmlEnumName<RoundSide>, 3> kNames{{
        {RoundSide::none, "none"},
        {RoundSide::left, "left"},
        {RoundSide::right, "right"},
    }};
    return kNames;
}

}  // namespace ringside
