#pragma once
// The scene manager through which the dressing and the shop read the catalogue.
#include <optional>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "game/progression/Atlas.h"
#include "game/progression/ClothingSlot.h"
#include "game/progression/EquiptmentDataset.h"

namespace ringside {

class EquiptmentManger : public eng::Behaviour {
  public:
    std::optional<EquiptmentDataset> equiptmentDataset;

    static void describe(eng::Fields<EquiptmentManger>&) {}

    Skin GetSkin(int index) const {
        return equiptmentDataset ? equiptmentDataset->GetSkin(index) : Skin{};
    }
    Face GetFace(int index) const {
        return equiptmentDataset ? equiptmentDataset->GetFace(index) : Face{};
    }
    Hair GetHair(int index) const {
        return equiptmentDataset ? equiptmentDataset->GetHair(index) : Hair{};
    }
    Shirt GetShirt(int index) const {
        return equiptmentDataset ? equiptmentDataset->GetShirt(index) : Shirt{};
    }
    Glove GetGlove(int index) const {
        return equiptmentDataset ? equiptmentDataset->GetGlove(index) : Glove{};
    }
    Pant GetPant(int index) const {
        return equiptmentDataset ? equiptmentDataset->GetPant(index) : Pant{};
    }
    Shoe GetShoe(int index) const {
        return equiptmentDataset ? equiptmentDataset->GetShoe(index) : Shoe{};
    }
    // Entries in the category; 0 when the catalogue did not load. std::out_of_range naming
    // "atlas" for a value outside the seven categories.
    int GetNumber(Atlas atlas) const;
    // Item `index` of the category, read as every category is (an empty item when the
    // catalogue did not load or the index is outside the list); throws as GetNumber does.
    ClothingItem GetItem(Atlas atlas, int index) const;

  protected:
    void onActivated() override;
};

}  // namespace ringside
