#pragma once
// The fortune wheel's record, saved under the preference "fortune_data".
#include <string>
#include <string_view>

#include "game/storage/XmlRecord.h"

namespace ringside {

struct FortunesData {
    int turn = 0;      // spins left
    float second = 0;  // seconds of cool-down left; 0 when none is running

    static constexpr std::string_view kXmlName = "FortunesData";
    static void Describe(XmlFields<FortunesData>& f);
    // "" for a record the game could have written, else what is wrong with it.
    static std::string Problem(const FortunesData& record);
};

}  // namespace ringside
