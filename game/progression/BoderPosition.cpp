/*
 * Maps the three coordinates to their stored fields and refuses a record in which one of them is
 * NaN or infinite; finite values pass, however large they are.
 */
#include "game/progression/BoderPosition.h"

#include <cmath>

#include "game/storage/XmlFields.h"

namespace ringside {

void BoderPosition::Describe(XmlFields<BoderPosition>& f) {
    f.Add("xPosition", &BoderPosition::xPosition);
    f.Add("yPosition", &BoderPosition::yPosition);
    f.Add("zPosition", &BoderPosition::zPosition);
}

std::string BoderPosition::Problem(const BoderPosition& record) {
    for (const float v : {record.xPosition, record.yPosition, record.zPosition})
        if (!std::isfinite(v)) return "a position is not a finite number";
    return "";
}

}  // namespace ringside
