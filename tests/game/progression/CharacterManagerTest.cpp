/*
 * Checks what the player owns, wears and upgrades, how enemies and items are looked up, and which
 * of these changes reach the disk. Each test builds its own ProgressionScene, changes state
 * through the managers, and then reads either the record in memory or the presence of the saved
 * file. Where persistence matters, restart() comes between the change and the check, so only what
 * was written before it can come back.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "ProgressionFixture.h"
#include "engine/platform/FileSystem.h"
#include "game/core/GameConfig.h"
#include "game/core/SaveGate.h"
#include "game/support/SavingOff.h"

using namespace ringside;
using ringside::testing::ProgressionScene;

namespace {

// Skin and face are left out since they follow other rules: their item 0 is unlocked from the
// start, yet IsEquipted answers false for it.
const Atlas kSlots[] = {Atlas::hair, Atlas::shirt, Atlas::gloves, Atlas::pant, Atlas::shoes};

TEST(CharacterManagerTest, FirstRunOwnsAndWearsTheStarterItemsAndWritesNothing) {
    ProgressionScene s;
    CharacterManager& cm = *s.characters;
    for (Atlas a : kSlots) {
        EXPECT_TRUE(cm.IsUnlocked(a, 0));
        EXPECT_TRUE(cm.IsEquipted(a, 0));
        EXPECT_FALSE(cm.IsUnlocked(a, 1));
    }
    EXPECT_TRUE(cm.IsUnlocked(Atlas::skin, 0));
    EXPECT_TRUE(cm.IsUnlocked(Atlas::face, 0));
    EXPECT_FALSE(cm.IsUnlocked(Atlas::skin, 1));
    EXPECT_FALSE(cm.IsEquipted(Atlas::skin, 0));
    EXPECT_FALSE(cm.IsEquipted(Atlas::face, 0));
    ASSERT_NE(cm.GetPlayerData(), nullptr);
    EXPECT_EQ(cm.GetPlayerData()->name, "Player");
    EXPECT_EQ(cm.GetPlayerData()->critRate, 10);
    // Reading the defaults must not create a save; files appear only after a change.
    EXPECT_FALSE(eng::FileSystem::exists(s.savedFile("player_data")));
    EXPECT_FALSE(eng::FileSystem::exists(s.savedFile("league_data")));
}

TEST(CharacterManagerTest, UnlockAndWearRules) {
    ProgressionScene s;
    CharacterManager& cm = *s.characters;
    // Unlocking also puts the item on, and a repeated unlock adds no second entry, so the list
    // stays {0, 3}.
    cm.UnlockAtlas(Atlas::hair, 3);
    cm.UnlockAtlas(Atlas::hair, 3);
    EXPECT_EQ(cm.GetPlayerData()->hair->unlockeds, (std::vector<int>{0, 3}));
    EXPECT_EQ(cm.GetPlayerData()->hair->equipted, 3);
    EXPECT_TRUE(eng::FileSystem::exists(s.savedFile("player_data")));

    // The unlocks above already wrote this file; it is removed so that finding it again proves the
    // next call wrote it.
    std::remove(s.savedFile("player_data").c_str());
    cm.EquiptSkin(Atlas::shirt, 5);  // not owned: nothing changes, but the record is written
    EXPECT_EQ(cm.GetPlayerData()->shirt->equipted, 0);
    EXPECT_TRUE(eng::FileSystem::exists(s.savedFile("player_data")));

    cm.UnlockAtlas(Atlas::skin, 2);
    EXPECT_FALSE(cm.IsUnlocked(Atlas::skin, 0)) << "only the chosen skin counts as unlocked";
    EXPECT_TRUE(cm.IsUnlocked(Atlas::skin, 2));
}

TEST(CharacterManagerTest, UpgradesRaiseTheRateToAtMost100AndThePriceByHalf) {
    ProgressionScene s;
    CharacterManager& cm = *s.characters;
    cm.UpgradeCrit();
    EXPECT_EQ(cm.GetPlayerData()->critRate, 11);
    EXPECT_EQ(cm.GetPlayerData()->critPrice, 150);
    // The price is a whole number and drops the fraction at each step: 150 becomes 225, then 337.5
    // is kept as 337.
    cm.UpgradeCrit();
    cm.UpgradeCrit();
    EXPECT_EQ(cm.GetPlayerData()->critPrice, 337);
    // Set directly to one below the cap, so the first upgrade reaches 100 and the second has to
    // stay there.
    cm.GetPlayerData()->stunRate = 99;
    cm.UpgradeStun();
    EXPECT_EQ(cm.GetPlayerData()->stunRate, 100);
    cm.UpgradeStun();
    EXPECT_EQ(cm.GetPlayerData()->stunRate, 100);
    EXPECT_EQ(cm.GetPlayerData()->stunPrice, 225) << "the price grows even at 100";
}

TEST(CharacterManagerTest, AStoredRecordOverridesEveryDefaultAndSurvivesARestart) {
    ProgressionScene s;
    // No save is called here; the setters themselves must have written the record before the
    // restart.
    s.characters->SetName("Rocky");
    s.characters->UnlockAtlas(Atlas::gloves, 1);
    s.restart();
    PlayerData* p = s.characters->GetPlayerData();
    EXPECT_EQ(p->name, "Rocky");
    EXPECT_FALSE(p->sprNational.has_value());
    EXPECT_TRUE(s.characters->IsEquipted(Atlas::gloves, 1));
}

TEST(CharacterManagerTest, ACorruptPlayerFileKeepsTheDefaultsAndIsSetAside) {
    ProgressionScene s;
    // A name other than the default is stored first, so that reading "Player" after the restart
    // shows nothing of the damaged record was used.
    s.characters->SetName("Rocky");
    { std::ofstream(s.savedFile("player_data")) << "<PlayerData><name>Ro"; }
    // The stream above is a temporary, so the cut-off text is flushed and closed before the
    // restart reads it.
    s.restart();
    EXPECT_EQ(s.characters->GetPlayerData()->name, "Player");
    EXPECT_FALSE(eng::FileSystem::exists(s.savedFile("player_data")));
}

TEST(CharacterManagerTest, EnemyLookupTakesTheLastOfANameAndAnEmptyRecordOtherwise) {
    ProgressionScene s;
    EXPECT_EQ(s.characters->GetEnemy("Ace").critRate, 77);
    // A miss is no error: the caller gets a record with no name and zero delay, so the absent name
    // is what tells it apart.
    EnemyData none = s.characters->GetEnemy("Nobody");
    EXPECT_FALSE(none.name.has_value());
    EXPECT_EQ(none.attackDelay, 0);
}

TEST(CharacterManagerTest, SavingSwitchedOffKeepsChangesInMemoryOnly) {
    ProgressionScene s;
    {
        // Saving is off only while this object lives, so both the unlock and the explicit Save
        // must stay inside the block.
        const testsupport::SavingOff off;
        s.characters->UnlockAtlas(Atlas::hair, 1);
        s.tutorial->Save();
    }
    EXPECT_TRUE(s.characters->IsEquipted(Atlas::hair, 1));
    EXPECT_FALSE(eng::FileSystem::exists(s.savedFile("player_data")));
    EXPECT_FALSE(eng::FileSystem::exists(s.savedFile("tutorial_data")));
}

TEST(EquiptmentMangerTest, CountsAndOutOfRange) {
    ProgressionScene s;
    EXPECT_EQ(s.equipment->GetNumber(Atlas::gloves), 2);
    EXPECT_EQ(s.equipment->GetNumber(Atlas::skin), 3);
    try {
        s.equipment->GetNumber(static_cast<Atlas>(7));
        // Reached only if nothing was thrown; FAIL then returns from the test.
        FAIL() << "expected an out-of-range error";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("atlas"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("7"), std::string::npos);
    }
    // Unlike GetNumber, an index past the end does not throw here but gives an item with no power
    // and no sprite.
    Hair past = s.equipment->GetHair(2);
    EXPECT_EQ(past.power, 0);
    EXPECT_FALSE(past.spr.has_value());
}

TEST(TutorialManagerTest, FlagsAreWrittenWhenAHintIsShownAndAbsentRecordsIgnored) {
    ProgressionScene s;
    EXPECT_FALSE(s.tutorial->GetData().isDrag);
    // A null record must be ignored without writing a file.
    s.tutorial->SetTutorial(nullptr);
    EXPECT_FALSE(eng::FileSystem::exists(s.savedFile("tutorial_data")));
    // GetData gives access to the manager's own record, so this assignment is what Save writes
    // out.
    s.tutorial->GetData().isDrag = true;
    s.tutorial->Save();
    s.restart();
    EXPECT_TRUE(s.tutorial->GetData().isDrag);
    EXPECT_FALSE(s.tutorial->GetData().isCrit);
}

}  // namespace
