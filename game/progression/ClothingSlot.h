#pragma once
// The seven equipment categories as one table: for each, where the player record keeps it,
// what the catalogue lists for it and what an item gives. The shop, the catalogue's manager,
// the character manager and the career bot read this table instead of each switching over the
// categories; a fighter puts an item of any category on with Equiptment::InitAtlas.
#include <array>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "game/progression/Atlas.h"
#include "game/progression/EquiptmentData.h"

namespace ringside {

class EquiptmentDataset;
struct PlayerData;

// One catalogue item of any category, read the same way for all seven.
struct ClothingItem {
    std::optional<std::string> name;     // none for skins and faces
    std::optional<std::string> spr;      // the picture; a shirt's or trousers' body piece
    std::optional<std::string> sprSide;  // shirts and trousers: the sleeve or leg piece
    eng::Color color{0, 0, 0, 0};        // skins: the tint of the skin parts
    int price = 0;                       // coins
    int bonus = 0;                       // hit points or power, as the slot's `gives` says
};

enum class SlotGives { nothing, hp, power };
// How the shop pictures an item: a tint of the skin swatch, one picture, or a body piece with
// a side piece on either hand.
enum class SlotPicture { tint, single, pieces };

struct ClothingSlot {
    Atlas atlas;
    const char* name;  // the record's and the shop cell template's field name
    SlotGives gives;
    SlotPicture picture;
    // Skin and face: the record keeps the chosen index alone (nullptr for the other five).
    int PlayerData::*chosen;
    // The other five: the owned items and the worn one (nullptr for skin and face).
    std::optional<EquiptmentData> PlayerData::*owned;
    int (*count)(const EquiptmentDataset&);                     // entries in the category
    ClothingItem (*item)(const EquiptmentDataset&, int index);  // an empty item outside it
};

// Indexed by the category's value, in the order of Atlas.
const std::array<ClothingSlot, 7>& ClothingSlots();
// nullptr for a value outside the seven categories.
const ClothingSlot* FindSlot(Atlas atlas);
// std::out_of_range naming "atlas" for a value outside the seven categories.
const ClothingSlot& SlotOf(Atlas atlas);

}  // namespace ringside
