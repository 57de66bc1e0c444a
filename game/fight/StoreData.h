#pragma once
// The small store record: how the player rated the game. Saved as "store_data".
#include <string_view>

#include <string>
#include "game/storage/XmlRecord.h"

namespace ringside {

struct StoreData {
    int rated = -1;  // star pressed on the rating panel, 0 = one star; -1 = never rated

    static constexpr std::string_view kXmlName = "StoreData";
    static void Describe(XmlFields<StoreData>& f);
    // rated is -1 (never rated) or a star 0..4.
    static std::string Problem(const StoreData& record);
};

}  // namespace ringside
