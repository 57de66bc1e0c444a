#pragma once
// What a quest counts. Stored by name in the quest record.
#include <cstdint>

namespace ringside {

enum class QUEST_KIND : std::int32_t {
    NONE = 0,
    QUEST_A = 1,
    QUEST_B = 2,
};

}  // namespace ringside
