#pragma once
// The bag record, saved under the preference "bag_data": the slots in the order stored.
#include <string>
#include <string_view>
#include <vector>

#include "game/progression/BagSlot.h"
#include "game/storage/XmlRecord.h"

namespace ringside {

struct BagData {
    std::vector<BagSlot> slots;

    static constexpr std::string_view kXmlName = "BagData";
    static void Describe(XmlFields<BagData>& f);
    // "" for a record the game could have written, else what is wrong with it.
    static std::string Problem(const BagData& record);
};

}  // namespace ringside
