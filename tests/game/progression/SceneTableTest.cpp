// The tables that come with the scene: read whole from a template, and a bad entry named.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetError.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Node.h"
#include "game/progression/CheckInRewardManager.h"
#include "game/progression/FortuneManager.h"
#include "game/progression/QuestManager.h"

namespace ringside {
namespace {

// Pastes the text unquoted between the brackets of the template's component list. One string can
// therefore hold several component objects separated by commas, and they all land on the same
// node, where get<T>() finds each by type. A bad entry surfaces as an exception from here.
std::unique_ptr<eng::Node> Build(const std::string& component) {
    const eng::Template t(
        "Test/tables", "tables",
        eng::Json::parse(R"({"name": "tables", "components": [)" + component + "]}"));
    return eng::assets().build(t);
}

TEST(SceneTableTest, TablesAreReadWhole) {
    // The raw string leaves out the outer brackets because Build adds them. Within an entry the
    // numbers differ (first 2, raise 3, reward 100 and 50), so a reader that swaps two fields
    // fails a check.
    auto n = Build(R"({"type": "QuestManager", "bases": [
        {"kind": "QUEST_B", "avatar": "Sprite/UI/trophy", "story": "Knock out", "first": 2, "raise": 3,
         "reward": {"kind": "REWARD_A", "first": 100, "raise": 50}}]},
        {"type": "CheckInRewardManager", "maxDay": 5, "rewards": [
        {"name": "DAY 1", "kind": "SPECIAL", "sprAvatar": "Sprite/UI/coin", "value": 70, "day": 4}]},
        {"type": "FortuneManager", "playTurn": 3, "resetMinute": 0.5, "rewards": [
        {"sprPreview": "Sprite/UI/coin", "rate": 2.5, "value": 40}]})");
    // at() throws on an empty table, so a missing entry fails the test instead of reading past the
    // end.
    const QuestBase& q = n->get<QuestManager>()->bases.at(0);
    EXPECT_EQ(q.kind, QUEST_KIND::QUEST_B);
    EXPECT_EQ(q.avatar, "Sprite/UI/trophy");
    EXPECT_EQ(q.story, "Knock out");
    EXPECT_EQ(q.first, 2);
    EXPECT_EQ(q.raise, 3);
    EXPECT_EQ(q.reward.kind, REWARD_KIND::REWARD_A);
    EXPECT_EQ(q.reward.first, 100);
    EXPECT_EQ(q.reward.raise, 50);
    const CheckInRewardManager* c = n->get<CheckInRewardManager>();
    EXPECT_EQ(c->maxDay, 5);
    // The size is asserted first because the lines below index element 0 directly.
    ASSERT_EQ(c->rewards.size(), 1u);
    EXPECT_EQ(c->rewards[0].name, "DAY 1");
    EXPECT_EQ(c->rewards[0].kind, CHECKIN_KIND::SPECIAL);
    EXPECT_EQ(c->rewards[0].sprAvatar, "Sprite/UI/coin");
    EXPECT_EQ(c->rewards[0].value, 70);
    EXPECT_EQ(c->rewards[0].day, 4);
    const FortuneManager* f = n->get<FortuneManager>();
    EXPECT_EQ(f->playTurn, 3);
    // 0.5 and 2.5 have exact binary forms, so comparing floats for equality holds here.
    EXPECT_EQ(f->resetMinute, 0.5f);
    ASSERT_EQ(f->rewards.size(), 1u);
    EXPECT_EQ(f->rewards[0].rate, 2.5f);
    EXPECT_EQ(f->rewards[0].value, 40);
}

TEST(SceneTableTest, ABadEntryIsNamedWithItsPlace) {
    // The place is the table's name plus a zero-based index. Each component has one fault: an
    // unknown kind, a wrong type or a negative rate.
    struct Case {
        const char* component;
        const char* place;  // must appear in the message
    };
    for (const Case c : {
             // The empty object at index 0 has to be accepted with its defaults. Otherwise the
             // message would name bases/0 instead of bases/1.
             Case{R"({"type": "QuestManager", "bases": [{}, {"kind": "QUEST_C"}]})", "bases/1"},
             {R"({"type": "QuestManager", "bases": [{"reward": 5}]})", "bases/0"},
             {R"({"type": "QuestManager", "bases": {"kind": "QUEST_A"}})", "bases"},
             {R"({"type": "CheckInRewardManager", "rewards": [{"value": "many"}]})", "rewards/0"},
             {R"({"type": "CheckInRewardManager", "rewards": [7]})", "rewards/0"},
             {R"({"type": "FortuneManager", "rewards": [{"rate": 1}, {"rate": -1}]})", "rewards/1"},
         }) {
        try {
            Build(c.component);
            ADD_FAILURE() << "accepted: " << c.component;
        } catch (const eng::AssetError& e) {
            // The check is a substring search, so wording around the place can change freely. An
            // exception of another type is not caught here and fails the test.
            EXPECT_NE(std::string(e.what()).find(c.place), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace ringside
