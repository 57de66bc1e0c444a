/*
 * Loads the equipment catalogue on activation and answers category-independent queries by passing
 * them to the ClothingSlot that SlotOf picks.
 */
#include "game/progression/EquiptmentManger.h"

namespace ringside {

ENG_REGISTER_COMPONENT(EquiptmentManger);

void EquiptmentManger::onActivated() {
    equiptmentDataset = EquiptmentDataset::Load();
}

// The slot is looked up before the catalogue is tested, so an invalid category throws even when
// nothing was loaded.
int EquiptmentManger::GetNumber(Atlas atlas) const {
    const ClothingSlot& slot = SlotOf(atlas);
    return equiptmentDataset ? slot.count(*equiptmentDataset) : 0;
}

ClothingItem EquiptmentManger::GetItem(Atlas atlas, int index) const {
    const ClothingSlot& slot = SlotOf(atlas);
    return equiptmentDataset ? slot.item(*equiptmentDataset, index) : ClothingItem{};
}

}  // namespace ringside
