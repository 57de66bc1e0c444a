#pragma once
// The quest record, saved under the preference "quest_data": one entry per quest definition,
// in the definitions' order. A record read without its list has none.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/progression/QuestSaved.h"
#include "game/storage/XmlRecord.h"

namespace ringside {

struct QuestData {
    std::optional<std::vector<QuestSaved>> saveds;

    static constexpr std::string_view kXmlName = "QuestData";
    static void Describe(XmlFields<QuestData>& f);
    // "" for a record the game could have written, else what is wrong with it.
    static std::string Problem(const QuestData& record);
};

}  // namespace ringside
