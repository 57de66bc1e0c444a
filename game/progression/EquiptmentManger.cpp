/*
 * Loads the equipment catalogue on activation and reports how many items a category holds.
 */
#include "game/progression/EquiptmentManger.h"

#include <stdexcept>
#include <string>

namespace ringside {

ENG_REGISTER_COMPONENT(EquiptmentManger);

void EquiptmentManger::onActivated() {
    // Each activation replaces the catalogue; after a failed load it is empty, and the getters
    // return default records.
    equiptmentDataset = EquiptmentDataset::Load();
}

int EquiptmentManger::GetNumber(Atlas atlas) const {
    const auto value = static_cast<int>(atlas);
    // Tested before the catalogue, so a bad value throws even when nothing is loaded. The upper
    // bound relies on shoes being the last category.
    if (value < 0 || value > static_cast<int>(Atlas::shoes))
        throw std::out_of_range(
            "Specified argument was out of the range of valid values. (Parameter 'atlas') Actual "
            "value was " +
            std::to_string(value) + ".");
    if (!equiptmentDataset) return 0;
    const EquiptmentDataset& d = *equiptmentDataset;
    switch (atlas) {
        case Atlas::skin:
            return d.GetSkin();
        case Atlas::face:
            return d.GetFace();
        case Atlas::hair:
            return d.GetHair();
        case Atlas::shirt:
            return d.GetShirt();
        case Atlas::gloves:
            return d.GetGlove();
        case Atlas::pant:
            return d.GetPant();
        case Atlas::shoes:
            return d.GetShoe();
    }
    return 0;
}

}  // namespace ringside
