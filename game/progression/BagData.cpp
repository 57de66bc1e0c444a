/*
 * Names the bag record's stored field and refuses a record at its first negative slot level; an
 * empty bag passes.
 */
#include "game/progression/BagData.h"

#include "game/storage/XmlFields.h"

namespace ringside {

void BagData::Describe(XmlFields<BagData>& f) {
    f.Add("slots", &BagData::slots);
}

std::string BagData::Problem(const BagData& record) {
    for (const BagSlot& slot : record.slots)
        if (slot.level < 0) return "a slot's level " + std::to_string(slot.level) + " is negative";
    return "";
}

}  // namespace ringside
