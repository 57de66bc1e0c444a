// The save journal's texts at start-up: a journal holding any text its record's owner would not
// load, or a journal of another data folder, is set aside whole, and the good records on disk
// are never written over.
#include "game/fight/SavedRecords.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "game/progression/CurrencyData.h"
#include "game/progression/FortunesData.h"
#include "game/storage/XmlPath.h"
#include "game/storage/XmlWriter.h"
#include "support/LogCapture.h"
#include "support/StorageFixture.h"

namespace ringside {
namespace {

// The fixture supplies the scratch folder and the file helpers, so journals and records are
// written as real files.
class SavedRecordsTest : public testsupport::StorageFixture {};

// Used both for the file on disk and for the expected text, so the comparisons below are exact to
// the byte.
std::string Wallet(double coins) {
    CurrencyData wallet;
    wallet.coin = coins;
    return XmlWriter::Write(wallet, XmlEncoding::Utf8);
}

TEST_F(SavedRecordsTest, AJournalWithATextItsOwnerWouldRefuseOrFromAnotherFolderWritesNothing) {
    // This record ends up in the preferences while the wallet is a file, so one journal covers
    // both kinds of storage.
    const std::string turns = XmlWriter::Write(FortunesData{3, 0}, XmlEncoding::Utf16);
    struct Case {
        const char* name;
        // No value leaves the folder out of the journal altogether, which is a case of its own;
        // the empty text is replaced by XmlPath::FolderId() below.
        std::optional<std::string> folder;  // "": this folder
        std::vector<SavedRecord> records;
        // A part of the log line that must name the reason for this case.
        const char* logged;
    };
    // Where one record is bad, its partner is usually good. With a bad wallet the turns must not
    // appear, and with bad turns the wallet must stay at 150, so nothing is applied in part.
    const std::vector<Case> cases = {
        {"a negative balance",
         "",
         {{"currency_data", "<CurrencyData><coin>-500</coin></CurrencyData>"},
          {"fortune_data", turns}},
         "coin is negative"},
        {"half a text",
         "",
         {{"currency_data", Wallet(900).substr(0, Wallet(900).size() / 2)},
          {"fortune_data", turns}},
         "'currency_data' cannot be used"},
        {"a claim no wheel could have",
         "",
         {{"currency_data", Wallet(900)},
          {"fortune_data", "<FortunesData><turn>-1</turn></FortunesData>"}},
         "turn -1 is negative"},
        {"the wrong record under a key",
         "",
         {{"currency_data", Wallet(900)}, {"fortune_data", Wallet(3)}},
         "expected <FortunesData>"},
        {"another data folder",
         "/somewhere/else/ringside",
         {{"currency_data", Wallet(900)}, {"fortune_data", turns}},
         "another data folder ('/somewhere/else/ringside')"},
        {"no folder named", std::nullopt, {{"currency_data", Wallet(900)}}, "names no data folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Preferences and files outlive a case, so both are put back to a known state before each
        // one.
        eng::services().prefs->removeAll();
        writeFile(scratch.file("persistentcurrency_data.xml"), Wallet(150));
        SaveJournal journal;
        if (c.folder) journal.folder = c.folder->empty() ? XmlPath::FolderId() : *c.folder;
        journal.records = c.records;
        // Written last, when the old wallet is in place, as a journal left over from an unfinished
        // save would be.
        writeFile(scratch.file("persistentsave_journal.xml"),
                  XmlWriter::Write(journal, XmlEncoding::Utf8));
        testsupport::LogCapture log;
        // Problem is handed in as the check for each record: it gets a key and a text, and answers
        // with a complaint or with an empty string.
        XmlPath::RecoverSaves(&SavedRecords::Problem);
        // Still the old 150, even in the cases whose journal carries a valid wallet of 900.
        EXPECT_EQ(readFile(scratch.file("persistentcurrency_data.xml")), Wallet(150));
        EXPECT_FALSE(eng::services().prefs->has("fortune_data"));
        EXPECT_FALSE(XmlPath::ExistsByPlatform("save_journal"));
        // One line for the whole journal, giving both the reason and the move; a second message
        // would fail here.
        ASSERT_EQ(log.lines.size(), 1u) << log.All();
        EXPECT_NE(log.lines[0].text.find(c.logged), std::string::npos) << log.lines[0].text;
        EXPECT_NE(log.lines[0].text.find("moved it to"), std::string::npos) << log.lines[0].text;
    }
    // The same journal with good texts, of this folder, is finished.
    SaveJournal good;
    // The control: both texts were used in the refused cases above, so only the bad partner or the
    // folder can have stopped them there.
    good.folder = XmlPath::FolderId();
    good.records = {{"currency_data", Wallet(900)}, {"fortune_data", turns}};
    writeFile(scratch.file("persistentsave_journal.xml"),
              XmlWriter::Write(good, XmlEncoding::Utf8));
    XmlPath::RecoverSaves(&SavedRecords::Problem);
    // The journal's 900 replaces the 150 left by the last case, and the turns reach the
    // preferences.
    EXPECT_EQ(readFile(scratch.file("persistentcurrency_data.xml")), Wallet(900));
    EXPECT_EQ(eng::services().prefs->get("fortune_data"), turns);
}

TEST_F(SavedRecordsTest, AnUnreadableJournalIsReportedAsUnreadable) {
    // A folder in the journal's place cannot be read, whoever runs the game.
    const std::string file = scratch.file("persistentsave_journal.xml");
    // Opening a directory for reading fails even for a user whom file permissions would not stop.
    std::filesystem::create_directories(file);
    testsupport::LogCapture log;
    XmlPath::RecoverSaves(&SavedRecords::Problem);
    ASSERT_EQ(log.lines.size(), 1u) << log.All();
    // The system's own error text is expected, so the log tells a failed read from bad contents.
    EXPECT_NE(log.lines[0].text.find("cannot read '" + file + "': Is a directory"),
              std::string::npos)
        << log.lines[0].text;
    EXPECT_EQ(log.lines[0].text.find("malformed"), std::string::npos) << log.lines[0].text;
    // The directory must be moved out of the way as well, or the next start would meet it again.
    EXPECT_FALSE(XmlPath::ExistsByPlatform("save_journal")) << "moved aside";
}

// A key that may be journaled but is unknown to Problem would make every journal holding it
// unusable, so both key lists are walked.
TEST_F(SavedRecordsTest, EveryKeyAJournalMayCarryHasItsRecordsChecks) {
    // The element fits no record, so a complaint is expected; it only must not be the one for an
    // unknown key.
    for (const std::string& key : XmlPath::RecordKeys())
        EXPECT_EQ(SavedRecords::Problem(key, "<NoSuchRecord />").find("no record of the game"),
                  std::string::npos)
            << key;
    for (const std::string& key : XmlPath::PreferenceKeys())
        EXPECT_EQ(SavedRecords::Problem(key, "<NoSuchRecord />").find("no record of the game"),
                  std::string::npos)
            << key;
    // An empty answer means the text can be loaded, and any other answer is a refusal.
    EXPECT_EQ(SavedRecords::Problem("currency_data", Wallet(5)), "");
    EXPECT_NE(SavedRecords::Problem("bag_data", "<BagData />"), "");
}

}  // namespace
}  // namespace ringside
