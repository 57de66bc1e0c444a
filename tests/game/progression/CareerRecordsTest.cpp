// Career records holding what the data sets rule out, under the real main scene: each is refused
// with one warning naming its file and what is wrong, moved aside, and the career starts from
// the default record.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "game/core/Singleton.h"
#include "game/progression/CharacterManager.h"
#include "game/progression/EnemyDataset.h"
#include "game/storage/XmlPath.h"
#include "game/storage/XmlWriter.h"
#include "game/support/GameWiring.h"
#include "support/LogCapture.h"
#include "support/TestDriver.h"

namespace ringside {
namespace {

// A season as the game draws it: one row per champion, nothing played.
LeaguageData Season() {
    // The sound starting point for the league cases: each changes one thing in it, so the refusal
    // can be put down to that change.
    LeaguageData league = CharacterManager::EmptyLeague();
    const std::optional<LeagueDataset> champions = LeagueDataset::Load();
    for (const std::string& name : champions->GetChampions()) {
        LeagueBase row;
        row.champion = name;
        league.bases->push_back(row);
    }
    return league;
}

// One bad record: key picks the file it is written to, and logged is a fragment the warning must
// contain. text is a function so that the record is built inside the loop, when the wiring and the
// driver already exist.
struct Case {
    const char* name;
    const char* key;
    std::function<std::string()> text;
    const char* logged;
};

TEST(CareerRecords, RecordsTheDataSetsRuleOutAreRefusedAndTheCareerStartsAfresh) {
    const std::vector<Case> cases = {
        {"300 extra rows", "league_data",
         [] {
             LeaguageData league = Season();
             // The added names are unknown to the league too, yet the expected warning is about
             // the number of rows, and it must be the only one.
             for (int i = 0; i < 300; ++i) {
                 LeagueBase row;
                 row.champion = "Extra " + std::to_string(i);
                 league.bases->push_back(row);
             }
             return XmlWriter::Write(league, XmlEncoding::Utf8);
         },
         "more than its"},
        {"an unknown champion", "league_data",
         [] {
             LeaguageData league = Season();
             // Renames a row instead of adding one, so the row count stays right and only the name
             // is wrong.
             league.bases->front().champion = "Nobody Known";
             return XmlWriter::Write(league, XmlEncoding::Utf8);
         },
         "'Nobody Known' is no champion of the league"},
        {"a champion twice", "league_data",
         [] {
             LeaguageData league = Season();
             // The count is still right and the name is a real champion's, which leaves the
             // repetition as the only thing to refuse.
             league.bases->back().champion = league.bases->front().champion;
             return XmlWriter::Write(league, XmlEncoding::Utf8);
         },
         "has two rows"},
        {"skin 999999", "player_data",
         [] {
             PlayerData player = CharacterManager::DefaultPlayerData();
             player.skin = 999999;
             return XmlWriter::Write(player, XmlEncoding::Utf8);
         },
         "skin 999999 is no skin"},
        {"a worn item not owned", "player_data",
         [] {
             PlayerData player = CharacterManager::DefaultPlayerData();
             // Worn without being added to unlockeds, so wearing and owning disagree.
             player.glove->equipted = 3;
             return XmlWriter::Write(player, XmlEncoding::Utf8);
         },
         "a worn item (3) is not owned"},
        {"an item beyond the catalogue", "player_data",
         [] {
             PlayerData player = CharacterManager::DefaultPlayerData();
             // The reverse of the case above: the item is owned but not worn, so owned items must
             // be checked against the catalogue on their own.
             player.shoe->unlockeds.push_back(500);
             return XmlWriter::Write(player, XmlEncoding::Utf8);
         },
         "item 500 is not in the catalogue"},
    };
    // Every case gets its own wiring, driver and scene load, so the career is started anew from
    // the record just written.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::GameWiring wiring;  // before the driver: it outlives the scene
        eng::TestDriver driver;
        const std::string file = XmlPath::PlatformFile(c.key);
        // The temporary stream closes at the end of this statement, so the whole record is on disk
        // before the scene loads. Binary mode keeps the bytes as the writer made them.
        std::ofstream(file, std::ios::binary) << c.text();
        // Starts just before the load, so warnings from setting up the case are not counted.
        testsupport::LogCapture log;
        ASSERT_TRUE(driver.engine().loadSceneNow("Main"));
        driver.frames(3);
        const auto warnings = log.AtLeast(eng::LogLevel::Warning);
        // An assertion, because the checks below index the first warning.
        ASSERT_EQ(warnings.size(), 1u) << log.All();
        EXPECT_NE(warnings[0].find(file), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find(c.logged), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find("moved it to"), std::string::npos) << warnings[0];

        CharacterManager* career = Singleton<CharacterManager>::Instance();
        ASSERT_TRUE(career);
        const std::optional<LeagueDataset> champions = LeagueDataset::Load();
        ASSERT_TRUE(champions);
        // Compared with the data set instead of a fixed number, so adding a champion does not
        // break the test. Had the 300 extra rows been kept, the size would be 300 too high.
        EXPECT_EQ(career->GetLeaguageData()->bases->size(), champions->GetChampions().size());
        // The defaults: a refused record that was still used would show 999999 here, or 3 for the
        // glove.
        EXPECT_EQ(career->GetPlayerData()->skin, 0);
        EXPECT_EQ(career->GetPlayerData()->glove->equipted, 0);
        driver.seconds(1);  // and the game goes on
    }
}

}  // namespace
}  // namespace ringside
