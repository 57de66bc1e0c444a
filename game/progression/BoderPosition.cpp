/*
 * Stores the position as three separate elements, so each coordinate is written and read back
 * under its own name.
 */
#include "game/progression/BoderPosition.h"

#include "game/storage/XmlFields.h"

namespace ringside {

void BoderPosition::Describe(XmlFields<BoderPosition>& f) {
    f.Add("xPosition", &BoderPosition::xPosition);
    f.Add("yPosition", &BoderPosition::yPosition);
    f.Add("zPosition", &BoderPosition::zPosition);
}

}  // namespace ringside
