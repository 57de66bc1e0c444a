/*
 * Checks the clothing slot table against a second table written by hand, so that a slot wired to
 * the wrong list, stat or record field shows up as a mismatch. One test walks both in step: it
 * compares a category's name, stat and item count, unlocks item 1 through the character manager,
 * reads the worn number back from the player record, then dresses a fighter node in the same item.
 * The player record carries over from pass to pass, so each pass must put its category back to
 * item 0 before the next begins.
 */
#include <gtest/gtest.h>

#include "ProgressionFixture.h"
#include "engine/assets/AssetStore.h"
#include "game/progression/ClothingSlot.h"
#include "game/progression/Equiptment.h"

using namespace ringside;
using ringside::testing::ProgressionScene;

namespace {

// Each category as written out by hand: its list in the catalogue, the record field that wears
// it and the dressed fighter's copy of the item. The slot table must agree row by row.
struct Row {
    Atlas atlas;
    const char* name;
    SlotGives gives;
    // Plain function pointers are enough because the lambdas in kRows capture nothing: the data
    // set, record or dressed fighter is handed in at the call.
    std::size_t (*count)(const EquiptmentDataset&);
    int (*price)(const EquiptmentDataset&, int);
    int (*bonus)(const EquiptmentDataset&, int);
    // Skin and face are direct numbers in the record; the other five are reached through ->
    // without a check, so those parts of the record must be filled in first.
    int (*worn)(const PlayerData&);
    int (*dressedPrice)(const Equiptment&);  // skins: none, a dressed skin is a tint
};

// A template because the lists hold different item types; the type needs only a price. The index
// is unchecked, so asking for item 1 needs a list of at least two.
template <class T>
int PriceAt(const std::vector<T>& list, int i) {
    return list[static_cast<std::size_t>(i)].price;
}

const Row kRows[] = {
    {Atlas::skin, "skin", SlotGives::nothing,
     [](const EquiptmentDataset& d) { return d.skins.size(); },
     [](const EquiptmentDataset& d, int i) { return PriceAt(d.skins, i); },
     [](const EquiptmentDataset&, int) { return 0; }, [](const PlayerData& p) { return p.skin; },
     nullptr},
    {Atlas::face, "face", SlotGives::nothing,
     [](const EquiptmentDataset& d) { return d.faces.size(); },
     [](const EquiptmentDataset& d, int i) { return PriceAt(d.faces, i); },
     [](const EquiptmentDataset&, int) { return 0; }, [](const PlayerData& p) { return p.face; },
     [](const Equiptment& e) { return e.face.price; }},
    {Atlas::hair, "hair", SlotGives::power,
     [](const EquiptmentDataset& d) { return d.hairs.size(); },
     [](const EquiptmentDataset& d, int i) { return PriceAt(d.hairs, i); },
     [](const EquiptmentDataset& d, int i) { return d.hairs[static_cast<std::size_t>(i)].power; },
     [](const PlayerData& p) { return p.hair->equipted; },
     [](const Equiptment& e) { return e.hair.price; }},
    {Atlas::shirt, "shirt", SlotGives::hp,
     [](const EquiptmentDataset& d) { return d.shirts.size(); },
     [](const EquiptmentDataset& d, int i) { return PriceAt(d.shirts, i); },
     [](const EquiptmentDataset& d, int i) { return d.shirts[static_cast<std::size_t>(i)].hp; },
     [](const PlayerData& p) { return p.shirt->equipted; },
     [](const Equiptment& e) { return e.shirt.price; }},
    {Atlas::gloves, "glove", SlotGives::power,
     [](const EquiptmentDataset& d) { return d.gloves.size(); },
     [](const EquiptmentDataset& d, int i) { return PriceAt(d.gloves, i); },
     [](const EquiptmentDataset& d, int i) { return d.gloves[static_cast<std::size_t>(i)].power; },
     [](const PlayerData& p) { return p.glove->equipted; },
     [](const Equiptment& e) { return e.glove.price; }},
    {Atlas::pant, "pant", SlotGives::hp, [](const EquiptmentDataset& d) { return d.pants.size(); },
     [](const EquiptmentDataset& d, int i) { return PriceAt(d.pants, i); },
     [](const EquiptmentDataset& d, int i) { return d.pants[static_cast<std::size_t>(i)].hp; },
     [](const PlayerData& p) { return p.pant->equipted; },
     [](const Equiptment& e) { return e.pant.price; }},
    {Atlas::shoes, "shoe", SlotGives::power,
     [](const EquiptmentDataset& d) { return d.shoes.size(); },
     [](const EquiptmentDataset& d, int i) { return PriceAt(d.shoes, i); },
     [](const EquiptmentDataset& d, int i) { return d.shoes[static_cast<std::size_t>(i)].power; },
     [](const PlayerData& p) { return p.shoe->equipted; },
     [](const Equiptment& e) { return e.shoe.price; }},
};

TEST(ClothingSlotTest, EachCategoryReadsCountsWearsAndDressesItsOwnList) {
    ProgressionScene s;
    const EquiptmentDataset& d = *s.equipment->equiptmentDataset;
    eng::Node* fighter = eng::assets().instantiate("Prefab/Test/dressed", s.driver.scene());
    ASSERT_NE(fighter, nullptr);
    Equiptment& dressed = *fighter->get<Equiptment>();
    // The loop indexes ClothingSlots() by the length of kRows, so a difference in size must end
    // the test before it reads past the end.
    ASSERT_EQ(ClothingSlots().size(), std::size(kRows));
    for (std::size_t r = 0; r < std::size(kRows); ++r) {
        const Row& row = kRows[r];
        SCOPED_TRACE(row.name);
        const ClothingSlot& slot = SlotOf(row.atlas);
        EXPECT_EQ(&slot, &ClothingSlots()[r]) << "rows follow the order of Atlas";
        EXPECT_STREQ(slot.name, row.name);
        EXPECT_EQ(slot.gives, row.gives);
        EXPECT_EQ(s.equipment->GetNumber(row.atlas), static_cast<int>(row.count(d)));
        // Item 1 and not 0: an unworn category also reads 0, so wearing item 0 would tell nothing.
        const ClothingItem item = s.equipment->GetItem(row.atlas, 1);
        EXPECT_EQ(item.price, row.price(d, 1));
        EXPECT_EQ(item.bonus, row.bonus(d, 1));
        EXPECT_EQ(s.equipment->GetItem(row.atlas, 9).price, 0) << "outside the list: empty";

        // Owning item 1 wears it in this category's field and in no other.
        s.characters->UnlockAtlas(row.atlas, 1);
        const PlayerData& me = *s.characters->GetPlayerData();
        // On the hair pass, for example, hair must read 1 and the other six 0; a slot that writes
        // to the wrong field fails twice, once for each field.
        for (const Row& other : kRows)
            EXPECT_EQ(other.worn(me), &other == &row ? 1 : 0) << other.name;
        s.characters->EquiptSkin(row.atlas, 0);  // back to the starter before the next row
        EXPECT_EQ(row.worn(me), 0);

        dressed.InitAtlas(row.atlas, 1);
        if (row.dressedPrice) {
            EXPECT_EQ(row.dressedPrice(dressed), row.price(d, 1));
        } else {  // a skin is a tint
            // Equality alone would also hold if both reds were 0, so the next check demands a red
            // other than 0.
            EXPECT_EQ(dressed.skin.r, item.color.r);
            EXPECT_NE(item.color.r, 0.0f);
        }
    }
    // An unknown value is tried on either side: FindSlot answers 7 with null, while SlotOf throws
    // for -1, so a caller unsure of its value needs FindSlot.
    EXPECT_EQ(FindSlot(static_cast<Atlas>(7)), nullptr);
    EXPECT_THROW(SlotOf(static_cast<Atlas>(-1)), std::out_of_range);
}

}  // namespace
