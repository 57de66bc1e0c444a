/*
 * Ties the spin count and the cool-down seconds to the XML names they are stored under.
 */
#include "game/progression/FortunesData.h"

#include "game/storage/XmlFields.h"

namespace ringside {

void FortunesData::Describe(XmlFields<FortunesData>& f) {
    f.Add("turn", &FortunesData::turn);
    f.Add("second", &FortunesData::second);
}

}  // namespace ringside
