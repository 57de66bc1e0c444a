#pragma once
// Where the wheel's highlight frame last stopped (world coordinates), saved under the
// preference "border_position".
#include <string>
#include <string_view>

#include "game/storage/XmlRecord.h"

namespace ringside {

struct BoderPosition {
    float xPosition = 0;
    float yPosition = 0;
    float zPosition = 0;

    static constexpr std::string_view kXmlName = "BoderPosition";
    static void Describe(XmlFields<BoderPosition>& f);
    // "" for a record the game could have written, else what is wrong with it.
    static std::string Problem(const BoderPosition& record);
};

}  // namespace ringside
