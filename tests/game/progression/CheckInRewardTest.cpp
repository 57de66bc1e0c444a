// The daily check-in: counting return days by whole dates, the cycle, claims and the record.
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/Services.h"
#include "game/core/Eventon.h"
#include "game/progression/CheckInRewardManager.h"
#include "support/PrefsText.h"
#include "support/TestDriver.h"

namespace ringside {
namespace {

using testing::PrefsText;
using testing::Stored;

// Each test plays a series of launches on chosen dates. The manager does its counting when its
// node becomes active, so switching the node off and on stands for starting the game again, while
// the record stays in the preferences between launches.
class CheckInTest : public ::testing::Test {
  protected:
    void SetUp() override {
        node = driver.scene().createNode("CheckIn");
        // Inactive before the manager is added, so it does not count a day until maxDay, the
        // rewards and the clock are set.
        node->setActive(false);
        manager = node->add<CheckInRewardManager>();
        // One more than the seven rewards: the count runs from 1 to 7, and reaching 8 starts it
        // again at 1.
        manager->maxDay = 8;
        for (int d = 1; d <= 7; ++d)
            manager->rewards.push_back(
                {"Day " + std::to_string(d), CHECKIN_KIND::NORMAL, "", 100 * d, d});
    }
    // One launch of the game on that date.
    void LaunchOn(int year, int month, int day) {
        // The clock must be set before the node is activated, because activation reads the date.
        // The hour is not part of the record.
        eng::services().clock.setFixed(eng::Clock::fromLocal({year, month, day, 12, 0, 0}));
        node->setActive(false);
        node->setActive(true);
    }
    // The node and the manager belong to the driver's scene, so the fixture keeps plain pointers
    // and deletes nothing.
    eng::TestDriver driver;
    eng::Node* node = nullptr;
    CheckInRewardManager* manager = nullptr;
};

TEST_F(CheckInTest, FirstLaunchCountsNothingAndStoresItsDate) {
    LaunchOn(2026, 3, 14);
    EXPECT_EQ(manager->GetData().day, 0);
    // Stored at once: the next launch counts from this date.
    const std::string made =
        PrefsText("CheckInRewardData",
                  {"  <day>0</day>", "  <time>", "    <day>14</day>", "    <month>3</month>",
                   "    <year>2026</year>", "  </time>", "  <checkeds />"});
    EXPECT_EQ(Stored("checkin_data"), made);
    // A second launch on the stored date neither counts nor changes the record.
    LaunchOn(2026, 3, 14);  // the same date again
    EXPECT_EQ(manager->GetData().day, 0);
    EXPECT_EQ(Stored("checkin_data"), made);
    LaunchOn(2026, 3, 15);
    EXPECT_EQ(manager->GetData().day, 1);
}

TEST_F(CheckInTest, CountsOneDayPerNewDateAcrossMonthAndYearEnds) {
    struct Case {
        int y, m, d, day;
    };
    LaunchOn(2026, 1, 29);  // the record is made
    // A new date adds one however many days were missed: from 1 February to 3 February the count
    // goes from 3 to 4, and from January to 31 December from 4 to 5. An earlier date adds nothing.
    for (const Case c : {Case{2026, 1, 30, 1},
                         {2026, 1, 31, 2},
                         {2026, 2, 1, 3},
                         {2026, 2, 1, 3},
                         {2026, 2, 3, 4},
                         {2026, 1, 20, 4} /* clock put back */,
                         {2026, 12, 31, 5},
                         {2027, 1, 1, 6}}) {
        LaunchOn(c.y, c.m, c.d);
        EXPECT_EQ(manager->GetData().day, c.day) << c.y << "-" << c.m << "-" << c.d;
    }
    EXPECT_EQ(Stored("checkin_data"),
              PrefsText("CheckInRewardData",
                        {"  <day>6</day>", "  <time>", "    <day>1</day>", "    <month>1</month>",
                         "    <year>2027</year>", "  </time>", "  <checkeds />"}));
}

TEST_F(CheckInTest, ClaimsAreStoredOnceAndKeptWhenTheCycleStartsAgain) {
    LaunchOn(2026, 5, 1);
    LaunchOn(2026, 5, 2);
    ASSERT_EQ(manager->GetData().day, 1);
    EXPECT_FALSE(manager->IsRewarded(0));
    manager->Reward(0);
    manager->Reward(0);  // already claimed: nothing
    EXPECT_TRUE(manager->IsRewarded(0));
    EXPECT_EQ(manager->GetData().checkeds.size(), 1u) << "claimed once";
    manager->Reward(1);
    // Claims are read in table order: with two claims only entries 0 and 1 can answer true.
    EXPECT_TRUE(manager->IsRewarded(1));
    EXPECT_FALSE(manager->IsRewarded(3));
    EXPECT_FALSE(manager->IsRewarded(99));
    manager->Reward(99);  // outside the table: nothing
    EXPECT_EQ(manager->GetData().checkeds.size(), 2u);

    for (int d = 3; d <= 8; ++d) LaunchOn(2026, 5, d);
    EXPECT_EQ(manager->GetData().day, 7);
    LaunchOn(2026, 5, 9);  // day 8 reaches maxDay: back to 1
    EXPECT_EQ(manager->GetData().day, 1);
    EXPECT_EQ(manager->GetData().checkeds, (std::vector<int>{1, 2}));
    EXPECT_EQ(Stored("checkin_data"),
              PrefsText("CheckInRewardData",
                        {"  <day>1</day>", "  <time>", "    <day>9</day>", "    <month>5</month>",
                         "    <year>2026</year>", "  </time>", "  <checkeds>", "    <int>1</int>",
                         "    <int>2</int>", "  </checkeds>"}));
}

// With k claims stored, only the first k entries of the table can count as claimed, whatever
// days the claims name.
TEST_F(CheckInTest, OnlyAsManyLeadingEntriesAsClaimsCountAsClaimed) {
    LaunchOn(2026, 5, 1);
    struct Case {
        std::vector<int> checkeds;  // the days claimed, in claim order
        std::vector<bool> claimed;  // what entries 0..6 answer
    };
    for (const Case& c : {
             Case{{}, {false, false, false, false, false, false, false}},
             Case{{3}, {false, false, false, false, false, false, false}},
             Case{{1}, {true, false, false, false, false, false, false}},
             Case{{1, 3}, {true, false, false, false, false, false, false}},
             Case{{3, 1}, {true, false, false, false, false, false, false}},
             Case{{1, 2, 3}, {true, true, true, false, false, false, false}},
             Case{{7, 6, 5, 4, 3, 2, 1}, {true, true, true, true, true, true, true}},
         }) {
        manager->checkinData.checkeds = c.checkeds;
        std::vector<bool> answered;
        for (int i = 0; i < manager->GetRewardCount(); ++i)
            answered.push_back(manager->IsRewarded(i));
        EXPECT_EQ(answered, c.claimed) << ::testing::PrintToString(c.checkeds);
    }
}

TEST_F(CheckInTest, AWholeCycleClaimedStartsTheNextCycleWithACleanCalendar) {
    LaunchOn(2026, 6, 1);
    // Every day of the week claimed on the day it came.
    for (int d = 2; d <= 8; ++d) {
        LaunchOn(2026, 6, d);
        manager->Reward(d - 2);
        ASSERT_TRUE(manager->IsRewarded(d - 2)) << "day " << d - 1;
    }
    EXPECT_EQ(manager->GetData().checkeds, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    LaunchOn(2026, 6, 8);  // the same date: nothing changes yet
    EXPECT_EQ(manager->GetData().checkeds.size(), 7u);
    LaunchOn(2026, 6, 9);  // the count wraps to 1 with the whole table claimed
    EXPECT_EQ(manager->GetData().day, 1);
    EXPECT_EQ(manager->GetData().checkeds, std::vector<int>{});
    EXPECT_FALSE(manager->IsRewarded(0));
    EXPECT_EQ(Stored("checkin_data"),
              PrefsText("CheckInRewardData",
                        {"  <day>1</day>", "  <time>", "    <day>9</day>", "    <month>6</month>",
                         "    <year>2026</year>", "  </time>", "  <checkeds />"}));
    // The new cycle's first reward can be claimed again, and the second one waits for its day.
    manager->Reward(0);
    EXPECT_TRUE(manager->IsRewarded(0));
    EXPECT_FALSE(manager->IsRewarded(1));
}

TEST_F(CheckInTest, AnUnreadableRecordLeavesAFreshOneAndIsSetAside) {
    // Stored before the first launch, since the record is read on activation. The day is not a
    // number and the root element is never closed.
    eng::services().prefs->set("checkin_data", "<CheckInRewardData><day>x</day>");
    LaunchOn(2026, 6, 1);
    EXPECT_EQ(manager->GetData().day, 0);
    EXPECT_TRUE(manager->GetData().checkeds.empty());
    // The bad text is kept under a second key, so the fresh record does not wipe it out.
    EXPECT_TRUE(eng::services().prefs->has("checkin_data.bad"));
}

}  // namespace
}  // namespace ringside
