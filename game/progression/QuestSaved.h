#pragma once
// The progress of one quest, an entry of the quest record.
#include <array>
#include <span>
#include <string_view>

#include "game/core/QuestKind.h"
#include "game/storage/XmlEnum.h"
#include "game/storage/XmlRecord.h"

namespace ringside {

// Member names, as saved.
inline std::span<const XmlEnumName<QUEST_KIND>> XmlEnumNames(QUEST_KIND) {
    static constexpr std::array<XmlEnumName<QUEST_KIND>, 3> kNames{{
        {QUEST_KIND::NONE, "NONE"},
        {QUEST_KIND::QUEST_A, "QUEST_A"},
        {QUEST_KIND::QUEST_B, "QUEST_B"},
    }};
    return kNames;
}

struct QuestSaved {
    QUEST_KIND kind = QUEST_KIND::NONE;  // what it counts
    int collected = 0;                   // progress so far; never reset
    int pupose = 0;                      // the current goal
    int reward = 0;                      // the current reward amount

    // The game never counts, sets a goal or pays a reward beyond this (far past any career), so
    // adding to one of them never overflows.
    static constexpr int kMaxValue = 1'000'000'000;

    static constexpr std::string_view kXmlName = "QuestSaved";
    static void Describe(XmlFields<QuestSaved>& f);
};

}  // namespace ringside
