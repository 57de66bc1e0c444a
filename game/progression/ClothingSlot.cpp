/*
 * Turns seven differently shaped catalogue categories into one table, so callers can handle an
 * item without knowing its type. Small adapters copy a skin, face, power item or two-piece item
 * into a ClothingItem, and each row joins such an adapter with a counter and a pointer to the
 * player record's field. FindSlot looks a row up by category value, and SlotOf builds on it for
 * callers that need a row to exist.
 */
#include "game/progression/ClothingSlot.h"

#include <stdexcept>
#include <string>

#include "game/progression/EquiptmentDataset.h"
#include "game/progression/PlayerData.h"

namespace ringside {

namespace {

// Fields not named here keep their defaults, so a skin has no name or picture and its bonus is 0.
ClothingItem SkinItem(const EquiptmentDataset& d, int i) {
    const Skin s = d.GetSkin(i);
    return {.color = s.color, .price = s.price};
}
ClothingItem FaceItem(const EquiptmentDataset& d, int i) {
    const Face f = d.GetFace(i);
    return {.spr = f.spr, .price = f.price};
}
// Hair, gloves and shoes: a name, one picture and power.
template <class T>
ClothingItem PowerItem(const T& t) {
    return {.name = t.name, .spr = t.spr, .price = t.price, .bonus = t.power};
}
// Shirts and trousers: a name, a body piece, a side piece and hit points.
template <class T>
ClothingItem PiecesItem(const T& t) {
    // The catalogue's sprUpper becomes the side piece, and hp lands in the same bonus field that
    // carries power for the other items.
    return {
        .name = t.name, .spr = t.sprBody, .sprSide = t.sprUpper, .price = t.price, .bonus = t.hp};
}

// Rows must stand in the order of the Atlas values, because FindSlot uses the value as the index.
// In each row exactly one of the two record pointers is set: chosen for skin and face, owned for
// the rest. The lambdas capture nothing, which lets them convert to the plain function pointers of
// the row.
const std::array<ClothingSlot, 7> kSlots{{
    {Atlas::skin, "skin", SlotGives::nothing, SlotPicture::tint, &PlayerData::skin, nullptr,
     [](const EquiptmentDataset& d) { return d.GetSkin(); }, SkinItem},
    {Atlas::face, "face", SlotGives::nothing, SlotPicture::single, &PlayerData::face, nullptr,
     [](const EquiptmentDataset& d) { return d.GetFace(); }, FaceItem},
    {Atlas::hair, "hair", SlotGives::power, SlotPicture::single, nullptr, &PlayerData::hair,
     [](const EquiptmentDataset& d) { return d.GetHair(); },
     [](const EquiptmentDataset& d, int i) { return PowerItem(d.GetHair(i)); }},
    {Atlas::shirt, "shirt", SlotGives::hp, SlotPicture::pieces, nullptr, &PlayerData::shirt,
     [](const EquiptmentDataset& d) { return d.GetShirt(); },
     [](const EquiptmentDataset& d, int i) { return PiecesItem(d.GetShirt(i)); }},
    {Atlas::gloves, "glove", SlotGives::power, SlotPicture::single, nullptr, &PlayerData::glove,
     [](const EquiptmentDataset& d) { return d.GetGlove(); },
     [](const EquiptmentDataset& d, int i) { return PowerItem(d.GetGlove(i)); }},
    {Atlas::pant, "pant", SlotGives::hp, SlotPicture::pieces, nullptr, &PlayerData::pant,
     [](const EquiptmentDataset& d) { return d.GetPant(); },
     [](const EquiptmentDataset& d, int i) { return PiecesItem(d.GetPant(i)); }},
    {Atlas::shoes, "shoe", SlotGives::power, SlotPicture::single, nullptr, &PlayerData::shoe,
     [](const EquiptmentDataset& d) { return d.GetShoe(); },
     [](const EquiptmentDataset& d, int i) { return PowerItem(d.GetShoe(i)); }},
}};

}  // namespace

const std::array<ClothingSlot, 7>& ClothingSlots() {
    return kSlots;
}

const ClothingSlot* FindSlot(Atlas atlas) {
    // The value is tested as a signed number before it becomes an index, so a negative one gives
    // nullptr instead of wrapping to a huge index.
    const auto value = static_cast<int>(atlas);
    return value >= 0 && value < static_cast<int>(kSlots.size())
               ? &kSlots[static_cast<std::size_t>(value)]
               : nullptr;
}

const ClothingSlot& SlotOf(Atlas atlas) {
    const ClothingSlot* slot = FindSlot(atlas);
    // The message carries the numeric value, since a category outside the table has no row to take
    // a name from.
    if (!slot)
        throw std::out_of_range(
            "Specified argument was out of the range of valid values. (Parameter 'atlas') Actual "
            "value was " +
            std::to_string(static_cast<int>(atlas)) + ".");
    return *slot;
}

}  // namespace ringside
