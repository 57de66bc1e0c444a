// Storage roots, record files, and how owners load and save through them.
#include "game/storage/XmlPath.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "engine/platform/FileNotFoundError.h"
#include "game/audio/AudioData.h"
#include "game/fight/StoreData.h"
#include "game/progression/CharacterManager.h"
#include "game/progression/CurrencyData.h"
#include "game/progression/LeaguageData.h"
#include "game/progression/PlayerData.h"
#include "game/storage/PlatformPath.h"
#include "game/storage/SaveBatch.h"
#include "game/storage/XmlPrefs.h"
#include "support/LogCapture.h"
#include "support/StorageFixture.h"

namespace ringside {
namespace {

using testsupport::LogCapture;

// Exercises where records are stored, what loading and saving do when a file is missing, broken or
// blocked, and how a unit of several records is committed. The tests work on real files under the
// fixture's scratch folder, often writing a file by hand to stand for what an earlier run left,
// and then check the result through XmlPath or straight from disk. GetByPlatform and SetByPlatform
// throw on failure, while the TryLoad and TrySave forms return false and leave the caller's record
// or the stored file as it was. The later tests follow records through SaveBatch and its journal,
// with RecoverSaves playing the next start.
class XmlPathTest : public testsupport::StorageFixture {
  protected:
    std::string playerFile() const { return scratch.file("persistentplayer_data.xml"); }
};

// The trailing slash is the point here: the ANDROID root has none while the other three end in
// one, so a file name appended to the ANDROID root lands beside the folder rather than in it.
TEST_F(XmlPathTest, RootsFollowTheirTable) {
    EXPECT_EQ(PlatformPath::GetPlatform(), PLATFORM::ANDROID);
    EXPECT_EQ(PlatformPath::GetPath(PLATFORM::ANDROID), scratch.file("persistent"));
    EXPECT_EQ(PlatformPath::GetPath(PLATFORM::IOS), scratch.file("persistent") + "/");
    EXPECT_EQ(PlatformPath::GetPath(PLATFORM::RESOURCES), scratch.file("install") + "/Resources/");
    EXPECT_EQ(PlatformPath::GetPath(PLATFORM::ELSE), scratch.file("install") + "/");
    // A value outside the table gives an empty result, not some fallback root.
    EXPECT_FALSE(PlatformPath::GetPath(static_cast<PLATFORM>(4)));
}

TEST_F(XmlPathTest, SaveFileIsJoinedWithoutSeparator) {
    EXPECT_EQ(XmlPath::PlatformFile("player_data"), playerFile());
    PlayerData p;
    p.name = "Joe";
    XmlPath::SetByPlatform("player_data", p);
    // Beside the persistent folder, not inside it.
    EXPECT_TRUE(std::filesystem::is_regular_file(playerFile()));
    EXPECT_TRUE(std::filesystem::is_empty(scratch.file("persistent")));
    EXPECT_TRUE(XmlPath::ExistsByPlatform("player_data"));
    EXPECT_EQ(XmlPath::GetByPlatform<PlayerData>("player_data").name, "Joe");
    // What is on disk must be exactly the writer's UTF-8 text, with nothing added or converted on
    // the way.
    EXPECT_EQ(readFile(playerFile()), XmlWriter::Write(p, XmlEncoding::Utf8));
}

TEST_F(XmlPathTest, ByPathUsesTheInstallFolder) {
    StoreData s;
    s.rated = 3;
    // The key brings its own leading slash but no extension: "/store" becomes store.xml in the
    // install folder.
    XmlPath::SetByPath("/store", s);
    EXPECT_TRUE(std::filesystem::is_regular_file(scratch.file("install/store.xml")));
    EXPECT_EQ(XmlPath::GetByPath<StoreData>("/store").rated, 3);
}

TEST_F(XmlPathTest, PlainGetRaisesItsErrors) {
    EXPECT_THROW(XmlPath::GetByPlatform<PlayerData>("player_data"), eng::FileNotFoundError);
    // The text breaks off inside critRate, so the file exists but cannot be parsed; a missing file
    // and a broken one raise different types, which lets a caller tell them apart.
    writeFile(playerFile(), "<PlayerData><critRate>");
    EXPECT_THROW(XmlPath::GetByPlatform<PlayerData>("player_data"), XmlParseError);
    EXPECT_TRUE(std::filesystem::exists(playerFile())) << "plain Get leaves the file alone";
}

TEST_F(XmlPathTest, FirstRunKeepsDefaultAndWritesNothing) {
    LogCapture log;
    AudioData audio;
    // Set before the call so that a load which touched the record in spite of the missing file
    // would show.
    audio.sound = 1.0f;
    EXPECT_FALSE(XmlPath::TryLoadByPlatform("audio_data", audio));
    EXPECT_EQ(audio.sound, 1.0f);
    EXPECT_TRUE(log.lines.empty());
    // Only the three folders remain listed, so asking for a missing record creates no file of its
    // own.
    EXPECT_EQ(scratch.entries(), (std::vector<std::string>{"assets", "install", "persistent"}));
}

TEST_F(XmlPathTest, TryLoadReplacesTheRecordFromAGoodFile) {
    PlayerData stored;
    stored.critRate = 42;
    ASSERT_TRUE(XmlPath::TrySaveByPlatform("player_data", stored));
    PlayerData p;
    // The stored record has no name, so "Player" must vanish on loading; a merge of file and
    // default would keep it.
    p.name = "Player";
    EXPECT_TRUE(XmlPath::TryLoadByPlatform("player_data", p));
    EXPECT_EQ(p.critRate, 42);
    EXPECT_FALSE(p.name) << "the stored record replaces the default whole";
}

TEST_F(XmlPathTest, CorruptFileIsMovedAsideAndDefaultKept) {
    // The name for a bad file is built from the local time, so the clock is fixed: 2024-03-09
    // 14:05:07 becomes the suffix .bad-20240309-140507.
    eng::services().clock.setFixed(eng::Clock::fromLocal({2024, 3, 9, 14, 5, 7}));
    // The critRate element is complete and only the closing root tag is missing. The 9 must still
    // not reach the caller's record, which keeps its 10 below.
    const std::string bad = "<?xml version=\"1.0\"?>\n<PlayerData><critRate>9</critRate>";
    writeFile(playerFile(), bad);

    LogCapture log;
    PlayerData p;
    p.name = "Player";
    p.critRate = 10;
    EXPECT_FALSE(XmlPath::TryLoadByPlatform("player_data", p));
    EXPECT_EQ(p.name, "Player");
    EXPECT_EQ(p.critRate, 10);

    const std::string aside = playerFile() + ".bad-20240309-140507";
    EXPECT_FALSE(std::filesystem::exists(playerFile()));
    EXPECT_EQ(readFile(aside), bad) << "the bad file is kept, never deleted";
    // One warning carries all that is needed to find the file again: its old path, the reason and
    // the new path.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].level, eng::LogLevel::Warning);
    EXPECT_NE(log.lines[0].text.find(playerFile()), std::string::npos) << log.lines[0].text;
    EXPECT_NE(log.lines[0].text.find("malformed XML"), std::string::npos) << log.lines[0].text;
    EXPECT_NE(log.lines[0].text.find(aside), std::string::npos) << log.lines[0].text;

    // The next save starts clean; a second bad file the same second gets its own name.
    writeFile(playerFile(), "<StoreData />");
    // This text is well-formed, but its root is StoreData where PlayerData is expected, and that
    // alone makes the file bad. The clock still stands at the same second, so the plain name is
    // already taken.
    EXPECT_FALSE(XmlPath::TryLoadByPlatform("player_data", p));
    EXPECT_EQ(readFile(aside + "-1"), "<StoreData />");
    EXPECT_EQ(readFile(aside), bad);
    // And a third and a fourth: each keeps its own, none is written over.
    for (const char* name : {"-2", "-3"}) {
        // The suffix after the element gives each file a different content, so the checks below
        // can tell which file ended up under which name.
        writeFile(playerFile(), std::string("<AudioData />") + name);
        EXPECT_FALSE(XmlPath::TryLoadByPlatform("player_data", p));
    }
    EXPECT_EQ(readFile(aside + "-2"), "<AudioData />-2");
    EXPECT_EQ(readFile(aside + "-3"), "<AudioData />-3");
    EXPECT_EQ(readFile(aside + "-1"), "<StoreData />");
    EXPECT_EQ(readFile(aside), bad);
}

TEST_F(XmlPathTest, FailedSaveOntoAFolderIsReportedAndTheFolderStays) {
    std::filesystem::create_directory(playerFile());
    // With a file inside, the folder cannot be replaced by a rename or removed as an empty one,
    // and the file's survival shows that its content was left alone.
    writeFile(playerFile() + "/keep", "x");
    LogCapture log;
    EXPECT_FALSE(XmlPath::TrySaveByPlatform("player_data", PlayerData{}));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].level, eng::LogLevel::Error);
    EXPECT_NE(log.lines[0].text.find(playerFile()), std::string::npos) << log.lines[0].text;
    EXPECT_EQ(readFile(playerFile() + "/keep"), "x");
    // The same failure through the plain call comes out as an exception instead of false and a log
    // line.
    EXPECT_THROW(XmlPath::SetByPlatform("player_data", PlayerData{}), eng::IoError);
}

// A write that fails half-way (here: the file size limit) must leave the previous save whole.
// Works as root too, unlike a read-only folder.
TEST_F(XmlPathTest, FailedSaveMidWriteKeepsThePreviousFile) {
    PlayerData old;
    old.critRate = 1;
    XmlPath::SetByPlatform("player_data", old);
    const std::string before = readFile(playerFile());

    PlayerData big;
    // The name alone is 4096 bytes, well over the 1024 byte limit set below, so the write starts
    // and then fails part of the way.
    big.name = std::string(4096, 'x');
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going over the file size limit raises SIGXFSZ, which ends the process by default. Ignored,
    // it lets the write return an error that the save can handle.
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise the
    // soft one again without special rights.
    rlimit limited = saved;
    limited.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    LogCapture log;
    // The result is held and checked only after the limit and the handler are back, because the
    // limit applies to any file this process writes, test output included.
    const bool savedOk = XmlPath::TrySaveByPlatform("player_data", big);
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(savedOk);
    EXPECT_EQ(readFile(playerFile()), before);
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(scratch.entries(), (std::vector<std::string>{"assets", "install", "persistent",
                                                           "persistentplayer_data.xml"}))
        << "no temporary file is left behind";
}

TEST_F(XmlPathTest, FailedSaveIntoAReadOnlyFolderKeepsThePreviousFile) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    XmlPath::SetByPlatform("player_data", PlayerData{});
    const std::string before = readFile(playerFile());
    // The file itself stays writable; only creating, renaming and removing entries in its folder
    // is refused. A save that wrote straight into the old file would therefore succeed and fail
    // this test.
    ASSERT_EQ(chmod(scratch.path().c_str(), 0555), 0);
    LogCapture log;
    PlayerData p;
    p.critRate = 5;
    EXPECT_FALSE(XmlPath::TrySaveByPlatform("player_data", p));
    // Write permission has to come back, or nothing in the folder could be removed afterwards.
    chmod(scratch.path().c_str(), 0755);
    EXPECT_EQ(readFile(playerFile()), before);
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(XmlPathTest, ResourcesTryExactPathThenExtensions) {
    std::filesystem::create_directories(scratch.file("assets/Data"));
    // Each asset holds a different number, so the value read tells which file was chosen: 1 means
    // the exact path won over exact.xml, which holds 9.
    writeFile(scratch.file("assets/Data/exact"), "<StoreData><rated>1</rated></StoreData>");
    writeFile(scratch.file("assets/Data/exact.xml"), "<StoreData><rated>9</rated></StoreData>");
    writeFile(scratch.file("assets/Data/store.xml"), "<StoreData><rated>2</rated></StoreData>");
    writeFile(scratch.file("assets/Data/other.txt"), "<StoreData><rated>3</rated></StoreData>");
    EXPECT_EQ(XmlPath::GetByResources<StoreData>("Data/exact").rated, 1);
    EXPECT_EQ(XmlPath::GetByResources<StoreData>("Data/store").rated, 2);
    EXPECT_EQ(XmlPath::GetByResources<StoreData>("Data/other").rated, 3);
    // A missing asset is no error, unlike a missing record in GetByPlatform: the result holds -1,
    // a value none of these files contains.
    EXPECT_EQ(XmlPath::GetByResources<StoreData>("Data/missing").rated, -1);
    writeFile(scratch.file("assets/Data/broken.xml"), "<StoreData>");
    try {
        XmlPath::GetByResources<StoreData>("Data/broken");
        ADD_FAILURE() << "malformed asset accepted";
    } catch (const XmlParseError& e) {
        // The caller asked for Data/broken without an extension, so the message must name the file
        // that was really opened.
        EXPECT_NE(std::string(e.what()).find("Data/broken.xml"), std::string::npos) << e.what();
    }
}

// --- one commit for several records, and what a killed run leaves -----------------------------

TEST_F(XmlPathTest, ABatchWritesNothingUntilItEndsAndThenEverythingAtOnce) {
    CurrencyData wallet;
    wallet.coin = 50;
    StoreData store;
    store.rated = 2;
    {
        SaveBatch batch;
        // True means here that the batch has accepted the record, not that it is on disk; the
        // checks before the batch ends show that no file exists yet.
        ASSERT_TRUE(XmlPath::TrySaveByPlatform("currency_data", wallet));
        {
            SaveBatch inner;  // nested batches join the outer one
            ASSERT_TRUE(XmlPath::TrySaveByPlatform("store_data", store));
        }
        // A second save of the same key within a batch replaces the first: the wallet goes in with
        // 50, then with 100, and only 100 is found after the commit.
        wallet.coin = 100;
        ASSERT_TRUE(XmlPath::TrySaveByPlatform("currency_data", wallet));
        EXPECT_FALSE(XmlPath::ExistsByPlatform("currency_data"));
        // The inner batch has already ended at this point, so a missing store_data file shows that
        // only the end of the outer one commits.
        EXPECT_FALSE(XmlPath::ExistsByPlatform("store_data"));
    }
    EXPECT_EQ(XmlPath::GetByPlatform<CurrencyData>("currency_data").coin, 100);
    EXPECT_EQ(XmlPath::GetByPlatform<StoreData>("store_data").rated, 2);
    EXPECT_FALSE(XmlPath::ExistsByPlatform("save_journal")) << "removed once all is written";
}

TEST_F(XmlPathTest, ACommittedUnitIsFinishedAtTheNextStartAndStaleTemporariesGo) {
    CurrencyData wallet;
    wallet.coin = 150;
    LeaguageData league = CharacterManager::EmptyLeague();
    league.bases->push_back(LeagueBase{std::string("Ace"), 1, 0, 1, 0});
    league.player->win = 1;
    league.player->point = 3;
    league.match = 1;
    SaveJournal journal;
    journal.folder = XmlPath::FolderId();
    // Records are kept as finished text and not as changes to apply. Writing 150 coins over the
    // older 100 gives 150 however often it is repeated, which is why recovery can run again
    // without harm.
    journal.records = {{"currency_data", XmlWriter::Write(wallet, XmlEncoding::Utf8)},
                       {"league_data", XmlWriter::Write(league, XmlEncoding::Utf8)}};
    // As a run killed after the journal's rename leaves it: the journal, an older wallet, no
    // league yet, and temporary files of its own beside others that are not the game's.
    writeFile(scratch.file("persistentsave_journal.xml"),
              XmlWriter::Write(journal, XmlEncoding::Utf8));
    writeFile(scratch.file("persistentcurrency_data.xml"),
              "<CurrencyData><coin>100</coin></CurrencyData>");
    // A temporary file is recognised by a record or journal file name followed by .tmp- and two
    // numbers, as in the first two names. The notes file is no record, and tmp-x-1 has a letter
    // where a number belongs, so both must stay.
    for (const char* name :
         {"persistentleague_data.xml.tmp-123-4", "persistentsave_journal.xml.tmp-9-0",
          "persistentnotes.txt.tmp-1-2", "persistentleague_data.xml.tmp-x-1",
          "persistent/currency_data.xml.tmp-5-6"})
        writeFile(scratch.file(name), "half");

    XmlPath::RecoverSaves();
    EXPECT_EQ(XmlPath::GetByPlatform<CurrencyData>("currency_data").coin, 150);
    EXPECT_EQ(XmlPath::GetByPlatform<LeaguageData>("league_data").match, 1);
    EXPECT_EQ(
        scratch.entries(),
        (std::vector<std::string>{"assets", "install", "persistent", "persistentcurrency_data.xml",
                                  "persistentleague_data.xml", "persistentleague_data.xml.tmp-x-1",
                                  "persistentnotes.txt.tmp-1-2"}))
        << "only the game's own temporary files beside the records are removed";
    XmlPath::RecoverSaves();  // a second start changes nothing: nothing is booked twice
    EXPECT_EQ(XmlPath::GetByPlatform<CurrencyData>("currency_data").coin, 150);
}

// A unit whose record write failed stays owed: its journal stays on disk, and a later save of
// one of its records goes through the journal too, so a restart never writes an older text back.
// Each case leaves the player record's place taken by a folder (its write fails), then frees it.
TEST_F(XmlPathTest, AnOwedUnitKeepsItsJournalAndALaterSingleSaveJoinsIt) {
    struct Case {
        const char* name;
        // Leaves a unit owed while the player file cannot be written; journal: the journal's file.
        void (*owe)(const std::string& journal);
    };
    // The lambdas capture nothing, so they convert to the plain function pointer in Case; the
    // journal's path is handed in as an argument for the same reason.
    const Case cases[] = {
        {"a batch of this run",
         [](const std::string&) {
             CurrencyData wallet;
             wallet.coin = 150;
             PlayerData player;
             player.critRate = 5;
             // Declared last, so it is destroyed first when the lambda ends, and that is the
             // moment of the commit. The wallet can be written, the player record cannot, and the
             // unit stays owed.
             SaveBatch batch;
             XmlPath::TrySaveByPlatform("currency_data", wallet);
             XmlPath::TrySaveByPlatform("player_data", player);
         }},
        {"a journal of one record the last run left",
         [](const std::string& file) {
             PlayerData player;
             player.critRate = 5;
             SaveJournal journal;
             journal.folder = XmlPath::FolderId();
             journal.records = {{"player_data", XmlWriter::Write(player, XmlEncoding::Utf8)}};
             writeFile(file, XmlWriter::Write(journal, XmlEncoding::Utf8));
             // Recovery reads the journal, fails on the player record and keeps the unit owed for
             // the rest of the run, just as the batch above does.
             XmlPath::RecoverSaves();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder at the player file's path makes that one write fail, while the journal and the
        // wallet beside it can still be written.
        std::filesystem::create_directory(playerFile());
        {
            LogCapture log;
            c.owe(scratch.file("persistentsave_journal.xml"));
            EXPECT_FALSE(log.lines.empty()) << "the failed write is logged";
        }
        EXPECT_TRUE(XmlPath::ExistsByPlatform("save_journal"))
            << "a journal whose record write failed is kept";

        std::filesystem::remove(playerFile());
        PlayerData newer;
        newer.critRate = 7;
        // The journal still owes critRate 5 at this point. The save of 7 has to take its place and
        // finish the unit; if the journal survived with the 5, the RecoverSaves below would put it
        // back over the 7.
        EXPECT_TRUE(XmlPath::TrySaveByPlatform("player_data", newer));
        EXPECT_EQ(XmlPath::GetByPlatform<PlayerData>("player_data").critRate, 7);
        EXPECT_FALSE(XmlPath::ExistsByPlatform("save_journal")) << "finished with the save";

        XmlPath::RecoverSaves();  // the next start
        EXPECT_EQ(XmlPath::GetByPlatform<PlayerData>("player_data").critRate, 7)
            << "the newer text stays";
        // Both files go so that the next case starts without records. The second case writes no
        // wallet, and removing a file that does not exist is no error.
        std::filesystem::remove(playerFile());
        std::filesystem::remove(scratch.file("persistentcurrency_data.xml"));
    }
}

TEST_F(XmlPathTest, AClaimInThePreferencesIsCommittedWithItsCoinsAndFinishedAtTheNextStart) {
    CurrencyData wallet;
    wallet.coin = 100;
    CurrencyData claim;  // any record stands for the claim's text here
    claim.coin = 7;
    auto& prefs = *eng::services().prefs;
    {
        SaveBatch batch;
        XmlPath::SetByPlatform("currency_data", wallet);
        XmlPrefs::SetPrefs("checkin_data", claim);
        XmlPrefs::SetPrefs("border_position", claim);  // not a claim: stored at once
        EXPECT_FALSE(prefs.has("checkin_data")) << "held until the batch ends";
        EXPECT_TRUE(prefs.has("border_position"));
        EXPECT_FALSE(XmlPath::ExistsByPlatform("currency_data"));
    }
    // A claim is stored in the preferences in the UTF-16 form, while record files use UTF-8, so
    // the two texts of one unit differ in encoding.
    EXPECT_EQ(prefs.get("checkin_data"), XmlWriter::Write(claim, XmlEncoding::Utf16));
    EXPECT_EQ(XmlPath::GetByPlatform<CurrencyData>("currency_data").coin, 100);
    EXPECT_FALSE(XmlPath::ExistsByPlatform("save_journal"));

    // A run killed after the journal's rename: the next start stores the claim and the coins.
    prefs.removeAll();
    wallet.coin = 250;
    SaveJournal journal;
    journal.folder = XmlPath::FolderId();
    // The key decides where recovery puts a text: currency_data goes to its file, fortune_data to
    // the preferences. Each is therefore journaled in the encoding its place expects.
    journal.records = {{"currency_data", XmlWriter::Write(wallet, XmlEncoding::Utf8)},
                       {"fortune_data", XmlWriter::Write(claim, XmlEncoding::Utf16)}};
    writeFile(scratch.file("persistentsave_journal.xml"),
              XmlWriter::Write(journal, XmlEncoding::Utf8));
    XmlPath::RecoverSaves();
    EXPECT_EQ(prefs.get("fortune_data"), XmlWriter::Write(claim, XmlEncoding::Utf16));
    EXPECT_EQ(XmlPath::GetByPlatform<CurrencyData>("currency_data").coin, 250);
    EXPECT_FALSE(XmlPath::ExistsByPlatform("save_journal"));
}

TEST_F(XmlPathTest, AJournalNamingAFileThatIsNoRecordIsSetAsideAndWritesNothing) {
    SaveJournal journal;
    journal.folder = XmlPath::FolderId();
    // The good record comes first on purpose. If names were checked one at a time while writing,
    // the wallet would already be on disk when the bad name turned up; its absence shows that one
    // bad name stops the whole journal.
    journal.records = {{"currency_data", "<CurrencyData><coin>9</coin></CurrencyData>"},
                       {"../../etc/evil", "x"}};
    writeFile(scratch.file("persistentsave_journal.xml"),
              XmlWriter::Write(journal, XmlEncoding::Utf8));
    LogCapture log;
    XmlPath::RecoverSaves();
    EXPECT_FALSE(XmlPath::ExistsByPlatform("currency_data"));
    // The journal is gone from its usual name, so a later start does not meet it again.
    EXPECT_FALSE(XmlPath::ExistsByPlatform("save_journal"));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].text.find("is no record of the game"), std::string::npos);
}

TEST_F(XmlPathTest, AnUnreadableFileThatCannotBeMovedAsideIsNeverWrittenOver) {
    if (geteuid() == 0) GTEST_SKIP() << "root reads and renames whatever the modes";
    writeFile(playerFile(), "<PlayerData><critRate>55</critRate></PlayerData>");
    // Mode 0 makes the file unreadable, and the read-only folder then prevents renaming it, so the
    // usual way of setting a bad file aside is closed.
    ASSERT_EQ(chmod(playerFile().c_str(), 0), 0);
    ASSERT_EQ(chmod(scratch.path().c_str(), 0555), 0);
    LogCapture log;
    PlayerData p;
    EXPECT_FALSE(XmlPath::TryLoadByPlatform("player_data", p));
    // The record still holds defaults because the load failed; writing it now would replace 55
    // with them.
    EXPECT_FALSE(XmlPath::TrySaveByPlatform("player_data", p));
    chmod(scratch.path().c_str(), 0755);
    chmod(playerFile().c_str(), 0644);
    EXPECT_EQ(readFile(playerFile()), "<PlayerData><critRate>55</critRate></PlayerData>");
    // One line covers both calls: the load reports the file, and the refused save adds none of its
    // own.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].text.find("left as it is"), std::string::npos) << log.lines[0].text;
}

}  // namespace
}  // namespace ringside
