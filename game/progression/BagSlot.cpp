/*
 * Names the two fields of a slot that its stored text holds.
 */
#include "game/progression/BagSlot.h"

#include "game/storage/XmlFields.h"

namespace ringside {

void BagSlot::Describe(XmlFields<BagSlot>& f) {
    f.Add("name", &BagSlot::name);
    f.Add("level", &BagSlot::level);
}

}  // namespace ringside
