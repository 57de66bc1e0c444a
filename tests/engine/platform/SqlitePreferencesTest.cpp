/*
 * Runs the SQLite-backed preference store against real files in a scratch folder. Most tests write
 * through one SqlitePreferences and read through another on the same path, so the answer has to
 * come from disk and not from the writer's memory. The last two make the open fail: there the
 * constructor throws IoError, while openOrMemory logs one line and still hands back a store that
 * works.
 */
#include "engine/platform/SqlitePreferences.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/IoError.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/platform/Services.h"
#include "support/LogCapture.h"
#include "support/ScratchDir.h"

namespace eng {
namespace {

using testsupport::LogCapture;
using testsupport::ScratchDir;

TEST(SqlitePreferences, ValuesSurviveReopening) {
    ScratchDir dir;
    const std::string path = dir.file("prefs.db");
    {
        // The inner scope ends this store before the path is opened again below.
        SqlitePreferences prefs(path);
        prefs.set("quest_data", "<QuestData />");
        prefs.set("gone", "x");
        prefs.remove("gone");
    }
    SqlitePreferences again(path);
    EXPECT_EQ(again.get("quest_data"), "<QuestData />");
    EXPECT_FALSE(again.has("gone"));
}

// SQLite's small blocks are pooled by size: values on either side of each size the pool keeps
// (and far past them), each one replaced by the next, larger or smaller, must come back whole,
// in the open store and after reopening it.
TEST(SqlitePreferences, ValuesOfEverySizeSurviveBeingReplaced) {
    ScratchDir dir;
    const std::string path = dir.file("prefs.db");
    const std::size_t sizes[] = {0,   1,   47,  48,  49,  63,   64,    65, 127, 128, 129,  447,
                                 448, 449, 511, 512, 513, 4000, 70000, 3,  600, 200, 9000, 16};
    std::string last;
    {
        SqlitePreferences prefs(path);
        int round = 0;
        for (std::size_t size : sizes) {
            // The alphabet starts one letter later each round, so bytes left over from an earlier
            // value cannot pass for the new one: round 19 writes size 3 as "tuv".
            std::string value(size, ' ');
            for (std::size_t i = 0; i < size; ++i)
                value[i] = static_cast<char>('a' + (i + round) % 26);
            // Keys run from 4 to 100 bytes. Sizes 63 and 70000 both leave 63, so they share a key
            // and the long value replaces the short one there too.
            const std::string key = "key_" + std::string(size % 97, 'k');
            prefs.set("changing", value);
            prefs.set(key, value);
            ASSERT_EQ(prefs.get("changing"), value) << size;
            ASSERT_EQ(prefs.get(key), value) << size;
            last = value;
            ++round;
        }
    }
    EXPECT_EQ(SqlitePreferences(path).get("changing"), last);
}

TEST(SqlitePreferences, EachSetIsCommittedAtOnce) {
    ScratchDir dir;
    // Both stores are open before anything is written: the reader has to see commits made after it
    // was opened, first a set and then removeAll.
    SqlitePreferences writer(dir.file("prefs.db"));
    SqlitePreferences reader(dir.file("prefs.db"));
    writer.set("bag_data", "1");
    EXPECT_EQ(reader.get("bag_data"), "1");
    writer.removeAll();
    EXPECT_FALSE(reader.has("bag_data"));
}

TEST(SqlitePreferences, AClosedStoreIsOneFileAndASyncedValueIsInIt) {
    ScratchDir dir;
    {
        SqlitePreferences prefs(dir.file("prefs.db"));
        prefs.set("checkin_data", "claimed");
        prefs.sync();  // through the log into the database file itself
        // The log file must still be there, only emptied: this form of file_size throws when the
        // file is missing.
        EXPECT_EQ(std::filesystem::file_size(dir.file("prefs.db-wal")), 0u)
            << "everything set so far is in the database file";
        // Set after the sync, so only the close can bring this value into the database file.
        prefs.set("fortune_data", "299");
    }
    // The last close folds the log back: a copied folder holds the whole store.
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"prefs.db"});
    SqlitePreferences again(dir.file("prefs.db"));
    EXPECT_EQ(again.get("checkin_data"), "claimed");
    EXPECT_EQ(again.get("fortune_data"), "299");
}

TEST(SqlitePreferences, UnopenableDatabaseIsAClearError) {
    ScratchDir dir;
    const std::string path = dir.file("no/such/folder/prefs.db");
    try {
        // Reaching the next line is a failure, and an exception of another type is not caught here
        // and fails the test as well.
        SqlitePreferences prefs(path);
        ADD_FAILURE() << "opened a database in a missing folder";
    } catch (const IoError& e) {
        EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("cannot open"), std::string::npos) << e.what();
    }

    LogCapture log;
    auto prefs = SqlitePreferences::openOrMemory(path);
    ASSERT_NE(dynamic_cast<MemoryPreferences*>(prefs.get()), nullptr);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].level, LogLevel::Error);
    EXPECT_NE(log.lines[0].text.find(path), std::string::npos) << log.lines[0].text;
    prefs->set("k", "v");
    EXPECT_EQ(prefs->get("k"), "v");
}

TEST(SqlitePreferences, FileThatIsNoDatabaseIsMovedAsideAndReplaced) {
    ScratchDir dir;
    const std::string path = dir.file("prefs.db");
    // The temporary stream is closed at the end of this statement, so the whole text is on disk
    // before the open.
    std::ofstream(path) << "this is not a database, just some text that fills a page or so "
                        << std::string(2000, '#');
    EXPECT_THROW(SqlitePreferences direct(path), IoError);

    // The moved file is named after the local time, so a fixed 2024-01-02 03:04:05 makes the
    // suffix checked below predictable.
    services().clock.setFixed(Clock::fromLocal({2024, 1, 2, 3, 4, 5}));
    LogCapture log;
    auto prefs = SqlitePreferences::openOrMemory(path);
    // Comes before the assertions: a failing ASSERT returns at once and would skip it.
    services().clock.setSource({});
    ASSERT_NE(dynamic_cast<SqlitePreferences*>(prefs.get()), nullptr);
    prefs->set("k", "v");
    EXPECT_EQ(SqlitePreferences(path).get("k"), "v");
    EXPECT_TRUE(std::filesystem::exists(path + ".bad-20240102-030405"));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].text.find("started a new one"), std::string::npos) << log.lines[0].text;
}

}  // namespace
}  // namespace eng
