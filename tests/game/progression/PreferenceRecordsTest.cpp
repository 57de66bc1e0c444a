// Hostile preference records under the real main scene, one case at a time: each is refused
// with its key and the wrong field named in one warning, its text is kept under key + ".bad",
// the owner starts from its default record, and the game goes on.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/platform/Services.h"
#include "game/core/Singleton.h"
#include "game/progression/Bag.h"
#include "game/progression/CheckInRewardManager.h"
#include "game/progression/FortuneManager.h"
#include "game/progression/QuestManager.h"
#include "game/support/GameWiring.h"
#include "support/LogCapture.h"
#include "support/PrefsText.h"
#include "support/TestDriver.h"
#include "support/UiDriver.h"

namespace ringside {
namespace {

using testing::PrefsText;

struct Hostile {
    const char* key;
    std::string text;
    // Searched for as a part of the warning, so "turn" passes whatever follows it, while "turn
    // 999" pins the value too.
    const char* names;  // what the warning must name besides the key
};

// Takes strings and not numbers so that a case can store NaN, a word or a number too large for an
// int. The c_str() pointers belong to temporaries that live only until the return expression is
// done.
std::string Wheel(const std::string& turn, const std::string& second) {
    return PrefsText("FortunesData", {("  <turn>" + turn + "</turn>").c_str(),
                                      ("  <second>" + second + "</second>").c_str()});
}

// The stored date is the 29th of the given month, so month 1 is the day before the test's fixed
// clock and a plausible last visit; a case then spoils one part only.
std::string Calendar(const std::string& day, const std::string& month,
                     const std::string& checkeds) {
    return "<CheckInRewardData><day>" + day + "</day><time><day>29</day><month>" + month +
           "</month><year>2026</year></time><checkeds>" + checkeds + "</checkeds>" +
           "</CheckInRewardData>";
}

// The main scene's quests are "win matches" (goal 3, +3; reward 30, +80) and "knock out
// opponents" (goal 2, +2; reward 10, +50).
std::string Quests(const std::string& first, const std::string& second = "") {
    // With no second quest given, a correct first-stage one is added, so the number of quests
    // matches and the refusal can come only from the first. The case of a missing quest therefore
    // builds its record without this function.
    return "<QuestData><saveds>" + first +
           (second.empty()
                ? "<QuestSaved><kind>QUEST_B</kind><collected>0</collected><pupose>2</pupose>"
                  "<reward>10</reward></QuestSaved>"
                : second) +
           "</saveds></QuestData>";
}
std::string Quest(const std::string& collected, const std::string& pupose,
                  const std::string& reward) {
    return "<QuestSaved><kind>QUEST_A</kind><collected>" + collected + "</collected><pupose>" +
           pupose + "</pupose><reward>" + reward + "</reward></QuestSaved>";
}

// A quest's goal and reward must belong to the same stage. After 3 and 30 the first quest goes to
// 6 and 110, so 6 with 30 is refused for its reward, and 5, which no stage has, for its pupose. A
// day repeated in checkeds is refused as well as one out of range.
const std::vector<Hostile> kHostile = {
    {"fortune_data", Wheel("999", "0"), "turn 999"},
    {"fortune_data", Wheel("-3", "0"), "turn -3"},
    {"fortune_data", Wheel("0", "NaN"), "second"},
    {"fortune_data", Wheel("0", "86400"), "second"},
    {"fortune_data", Wheel("99999999999", "0"), "turn"},
    {"fortune_data", Wheel("two", "0"), "turn"},
    {"fortune_data", "<FortunesData><turn><x /></turn></FortunesData>", "turn"},
    {"fortune_data", "<QuestData />", "FortunesData"},
    {"checkin_data", Calendar("999", "1", ""), "day 999"},
    {"checkin_data", Calendar("-1", "1", ""), "day -1"},
    {"checkin_data", Calendar("1", "13", ""), "time"},
    {"checkin_data", Calendar("2", "1", "<int>1</int><int>1</int>"), "checkeds"},
    {"checkin_data", Calendar("2", "1", "<int>99</int>"), "checkeds"},
    {"quest_data", Quests(Quest(std::to_string(INT_MAX), "3", "30")), "collected 2147483647"},
    {"quest_data", Quests(Quest("-5", "3", "30")), "collected -5"},
    {"quest_data", Quests(Quest("0", "3", "-1000000")), "reward -1000000"},
    {"quest_data", Quests(Quest("4", "6", "30")), "reward 30"},
    {"quest_data", Quests(Quest("4", "5", "30")), "pupose 5"},
    {"quest_data", "<QuestData><saveds>" + Quest("1", "3", "30") + "</saveds></QuestData>",
     "do not match"},
    {"bag_data",
     "<BagData><slots><BagSlot><name>belt</name><level>-2</level></BagSlot>"
     "</slots></BagData>",
     "level -2"},
    {"border_position",
     "<BoderPosition><xPosition>inf</xPosition><yPosition>0</yPosition></BoderPosition>",
     "position"},
};

TEST(PreferenceRecords, EveryHostileRecordIsRefusedNamedAndKeptAsideWhileTheGameGoesOn) {
    for (const Hostile& h : kHostile) {
        SCOPED_TRACE(std::string(h.key) + ": " + h.text);
        testsupport::GameWiring wiring;  // before the driver: it outlives the scene
        eng::TestDriver driver;
        eng::UiDriver ui{driver};
        // Fixed before the scene loads, so that stored dates are judged the same on whatever day
        // the test runs.
        eng::services().clock.setFixed(eng::Clock::fromLocal({2026, 1, 30, 9, 0, 0}));
        // Stored before the scene loads, because its managers read their records on starting.
        eng::services().prefs->set(h.key, h.text);
        testsupport::LogCapture log;
        ASSERT_TRUE(driver.engine().loadSceneNow("Main"));
        driver.frames(3);
        if (std::string(h.key) == "border_position") {  // loaded when the wheel opens
            ASSERT_TRUE(ui.tap("UIManager/UILeage/btnWheel"));
        }
        driver.frames(2);

        const std::vector<std::string> warnings = log.AtLeast(eng::LogLevel::Warning);
        // Exactly one: a record that does not exist must not warn. An ASSERT leaves the whole
        // test, so the cases after a failing one are not run.
        ASSERT_EQ(warnings.size(), 1u) << log.All();
        EXPECT_NE(warnings[0].find("preference '" + std::string(h.key) + "'"), std::string::npos)
            << warnings[0];
        EXPECT_NE(warnings[0].find(h.names), std::string::npos) << warnings[0];
        EXPECT_EQ(eng::services().prefs->get(std::string(h.key) + ".bad"), h.text);

        // The owners play on from their defaults.
        EXPECT_EQ(FortuneManager::Instance()->GetData().turn, 5);
        EXPECT_LE(CheckInRewardManager::Instance()->GetData().day, 1);
        EXPECT_TRUE(CheckInRewardManager::Instance()->GetData().checkeds.empty());
        // Some quest cases store another number here, such as 4, so 0 shows that nothing of the
        // refused record was taken over.
        EXPECT_EQ(QuestManager::Instance()->GetSaved(0)->collected, 0);
        EXPECT_EQ(QuestManager::Instance()->GetSaved(0)->pupose, 3);
        if (Bag* bag = Bag::Instance()) {
            EXPECT_TRUE(bag->bagData.slots.empty());
        }
        // Runs on for a second so that timed work also meets the default records; nothing is
        // compared afterwards, but a crash would end the test.
        driver.seconds(1);
    }
}

}  // namespace
}  // namespace ringside
