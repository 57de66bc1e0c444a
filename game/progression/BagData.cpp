/*
 * Lists the slots as the bag record's one stored field.
 */
#include "game/progression/BagData.h"

#include "game/storage/XmlFields.h"

namespace ringside {

void BagData::Describe(XmlFields<BagData>& f) {
    f.Add("slots", &BagData::slots);
}

}  // namespace ringside
