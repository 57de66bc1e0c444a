// Quests growing after claims, and the bag's slots; each record checked in its stored form.
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/Services.h"
#include "game/core/Eventon.h"
#include "game/core/Events.h"
#include "game/progression/Bag.h"
#include "game/progression/QuestManager.h"
#include "support/PrefsText.h"
#include "support/TestDriver.h"

namespace ringside {
namespace {

using testing::PrefsText;
using testing::Stored;

// Keeps the reward events in arrival order as (kind, value) pairs, so a test can check what a
// claim paid and, from an empty list, that a refused claim raised nothing.
struct RewardListener {
    std::vector<std::pair<QUEST_KIND, int>> heard;
    void On(QuestRewardEvent* e) { heard.emplace_back(e->kind, e->value); }
};

// Runs a QuestManager on two quests defined in code. Activating its node makes it read the stored
// record against those definitions, so SetUp and Relaunch both work by switching the node.
class QuestTest : public ::testing::Test {
  protected:
    void SetUp() override {
        node = driver.scene().createNode("Quests");
        // Inactive while the manager is added and given its quests; otherwise it could start with
        // an empty list of definitions.
        node->setActive(false);
        quests = node->add<QuestManager>();
        // QUEST_A starts at goal 10 and reward 100 and gains 10 and 50 per claim, so its goals run
        // 10, 20, 30, 40 and its rewards 100, 150, 200, 250.
        quests->bases = {{QUEST_KIND::QUEST_A, "", "Win", 10, 10, {REWARD_KIND::REWARD_A, 100, 50}},
                         {QUEST_KIND::QUEST_B, "", "Punch", 3, 2, {REWARD_KIND::REWARD_A, 20, 5}}};
        node->setActive(true);
        Eventon<QuestRewardEvent>::EventStatic += MakeHandler(&listener, &RewardListener::On);
    }
    void TearDown() override {
        // The event is static and outlives the test, while the listener is a member of it. Without
        // this removal a later event would call into a destroyed object.
        Eventon<QuestRewardEvent>::EventStatic -= MakeHandler(&listener, &RewardListener::On);
    }
    void Relaunch() {
        node->setActive(false);
        node->setActive(true);
    }
    eng::TestDriver driver;
    eng::Node* node = nullptr;
    QuestManager* quests = nullptr;
    RewardListener listener;
};

TEST_F(QuestTest, AClaimPaysOnceAndGrowsGoalAndRewardKeepingProgress) {
    quests->Collect(QUEST_KIND::QUEST_A, 12);
    quests->Collect(QUEST_KIND::QUEST_B, 1);  // the second entry only
    EXPECT_TRUE(quests->IsDone(QUEST_KIND::QUEST_A));
    EXPECT_FALSE(quests->IsDone(QUEST_KIND::QUEST_B));
    quests->Reward(QUEST_KIND::QUEST_B);  // not reached: nothing raised
    EXPECT_TRUE(listener.heard.empty());
    // Pays the reward as it stood before growing, 100. The goal then becomes 20 while the progress
    // stays 12, so the quest is open again.
    quests->Reward(QUEST_KIND::QUEST_A);
    EXPECT_EQ(listener.heard,
              (std::vector<std::pair<QUEST_KIND, int>>{{QUEST_KIND::QUEST_A, 100}}));
    EXPECT_FALSE(quests->IsDone(QUEST_KIND::QUEST_A));
    // The record follows the order of the definitions and holds the grown goal and reward, not the
    // starting ones. QUEST_B is stored too, though it was not claimed.
    EXPECT_EQ(
        Stored("quest_data"),
        PrefsText("QuestData", {"  <saveds>", "    <QuestSaved>", "      <kind>QUEST_A</kind>",
                                "      <collected>12</collected>", "      <pupose>20</pupose>",
                                "      <reward>150</reward>", "    </QuestSaved>",
                                "    <QuestSaved>", "      <kind>QUEST_B</kind>",
                                "      <collected>1</collected>", "      <pupose>3</pupose>",
                                "      <reward>20</reward>", "    </QuestSaved>", "  </saveds>"}));
    // Progress far past the goal still grows it one step per claim.
    quests->Collect(QUEST_KIND::QUEST_A, 30);  // 42
    quests->Reward(QUEST_KIND::QUEST_A);       // goal 20 -> 30, pays 150
    quests->Reward(QUEST_KIND::QUEST_A);       // goal 30 -> 40, pays 200
    // This third claim paid 200 and left goal 40 and reward 250, the numbers that must come back
    // after the relaunch.
    EXPECT_EQ(listener.heard.back(), (std::pair{QUEST_KIND::QUEST_A, 200}));
    Relaunch();
    ASSERT_NE(quests->GetSaved(0), nullptr);
    EXPECT_EQ(quests->GetSaved(0)->collected, 42);
    EXPECT_EQ(quests->GetSaved(0)->pupose, 40);
    EXPECT_EQ(quests->GetSaved(0)->reward, 250);
}

TEST_F(QuestTest, NoDefinitionsOrAMismatchedRecord) {
    // A stored list that does not match the definitions starts afresh instead of growing the
    // wrong quest.
    eng::services().prefs->set(
        "quest_data",
        PrefsText("QuestData",
                  {"  <saveds>", "    <QuestSaved>", "      <kind>QUEST_B</kind>",
                   "      <collected>9</collected>", "    </QuestSaved>", "  </saveds>"}));
    // The record has one entry, QUEST_B, where the definitions have two with QUEST_A first.
    // Matching by position would hand the 9 collected to QUEST_A.
    Relaunch();
    ASSERT_NE(quests->GetSaved(0), nullptr);
    ASSERT_NE(quests->GetSaved(1), nullptr);
    EXPECT_EQ(quests->GetSaved(0)->collected, 0);
    EXPECT_EQ(quests->GetSaved(1)->pupose, 3);

    // Without definitions there is no quest data at all, and collecting, asking and claiming must
    // still do nothing harmful.
    quests->bases.clear();
    Relaunch();
    EXPECT_FALSE(quests->questData);
    quests->Collect(QUEST_KIND::QUEST_A, 50);
    EXPECT_FALSE(quests->IsDone(QUEST_KIND::QUEST_A));
    quests->Reward(QUEST_KIND::QUEST_A);
    EXPECT_TRUE(listener.heard.empty());
}

TEST(BagTest, SlotsAreStoredReadBackAndRemovedByTheirItem) {
    eng::TestDriver driver;
    eng::Node* n = driver.scene().createNode("Bag");
    auto* bag = n->add<Bag>();
    eng::Node* sword = driver.scene().createNode("sword");
    eng::Node* shield = driver.scene().createNode("shield");

    bag->Storage("sword", 2, sword);
    const BagSlot first = bag->GetSlot(0);
    EXPECT_EQ(first.name, "sword");
    EXPECT_EQ(first.level, 2);
    EXPECT_EQ(first.item.get(), sword);
    EXPECT_TRUE(bag->IsContains(first));
    // Index 1 is past the single slot. Such a read gives a blank slot instead of failing, and a
    // blank slot does not count as contained.
    const BagSlot blank = bag->GetSlot(1);
    EXPECT_FALSE(blank.name);
    EXPECT_EQ(blank.level, 0);
    EXPECT_FALSE(blank.item);
    EXPECT_FALSE(bag->IsContains(blank));

    bag->Storage("sword", 2, sword);  // the same contents make a second slot
    bag->Storage("shield", 1, shield);
    // Two stored slots have the same name, level and item as this copy, yet it no longer counts as
    // contained. A slot kept across a Storage call cannot be used for this question.
    EXPECT_FALSE(bag->IsContains(first)) << "the list was read back after the save";
    EXPECT_EQ(bag->bagData.slots.size(), 3u);
    EXPECT_EQ(Stored("bag_data"),
              PrefsText("BagData", {"  <slots>", "    <BagSlot>", "      <name>sword</name>",
                                    "      <level>2</level>", "    </BagSlot>", "    <BagSlot>",
                                    "      <name>sword</name>", "      <level>2</level>",
                                    "    </BagSlot>", "    <BagSlot>", "      <name>shield</name>",
                                    "      <level>1</level>", "    </BagSlot>", "  </slots>"}));

    // Matches side by side would expose a loop that erases one slot and then steps over the next.
    bag->Remove(sword);  // both neighbouring sword slots
    ASSERT_EQ(bag->bagData.slots.size(), 1u);
    EXPECT_EQ(bag->GetSlot(0).name, "shield");
    // Saving keeps the link to the scene object as long as the run lasts.
    EXPECT_EQ(bag->GetSlot(0).item.get(), shield);
    EXPECT_EQ(Stored("bag_data"),
              PrefsText("BagData", {"  <slots>", "    <BagSlot>", "      <name>shield</name>",
                                    "      <level>1</level>", "    </BagSlot>", "  </slots>"}));
    n->setActive(false);
    n->setActive(true);  // a new run: names and levels come back, scene objects do not
    ASSERT_EQ(bag->bagData.slots.size(), 1u);
    EXPECT_EQ(bag->GetSlot(0).level, 1);
    // The stored form has just a name and a level, so there is nothing to find the object by.
    EXPECT_FALSE(bag->GetSlot(0).item);
}

}  // namespace
}  // namespace ringside
