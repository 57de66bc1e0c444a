// Damaged save records and a damaged preferences database, one case at a time, under the real
// game: it plays on, the bad file is kept aside untouched, the log names it, and the other
// records keep everything they held.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <random>
#include <thread>

#include "game/audio/AudioData.h"
#include "game/fight/StoreData.h"
#include "game/progression/CharacterManager.h"
#include "game/progression/CurrencyData.h"
#include "game/progression/LeaguageData.h"
#include "game/progression/PlayerData.h"
#include "game/progression/TutorialData.h"
#include "game/storage/XmlReader.h"
#include "game/storage/XmlWriter.h"
#include "support/RunGame.h"
#include "support/ScratchDir.h"

namespace ringside {
namespace {

namespace fs = std::filesystem;
using testsupport::runGame;
using testsupport::slurp;

// Binary mode and truncation make the file hold exactly the given bytes, which matters because the
// damage cases later compare contents byte for byte. The stream is a temporary, so it is flushed
// and closed at the end of the statement, before a game run opens the file.
void put(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// A career of two matches plus the records the bot never writes, all valid.
void makeCareer(const fs::path& data, const std::string& scratch) {
    // The seed fixes the results: these two matches leave 100 coins in the wallet. SetUp asserts
    // that figure, and rows of kOutOfRange search for the text it produces, so another seed or
    // match count means changing both.
    const auto run = runGame({"--headless", "--no-spend", "--no-rewards", "--autoplay", "2",
                              "--seed", "5", "--data-dir", data.string()},
                             scratch);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    PlayerData player = CharacterManager::DefaultPlayerData();
    // The name is a marker: playDamaged looks for it to show that the player record survived
    // damage to a different one.
    player.name = "Keeper";
    put(data / "player_data.xml", XmlWriter::Write(player, XmlEncoding::Utf8));
    StoreData store;
    // The values set here and for the audio record appear literally in kOutOfRange, as in
    // "<rated>3</rated>" and "<sound>0.5</sound>". Change them together. Halves and quarters are
    // exact in a float, so they are written without rounding digits.
    store.rated = 3;
    put(data / "store_data.xml", XmlWriter::Write(store, XmlEncoding::Utf8));
    AudioData audio;
    audio.sound = 0.5f;
    audio.music = 0.25f;
    put(data / "audio_data.xml", XmlWriter::Write(audio, XmlEncoding::Utf8));
}

// Damage kinds that fit every record; each answers the new file content from the good one.
struct Damage {
    // A plain function pointer is enough because the lambdas in the table capture nothing. They
    // receive the valid text of a record and the name of its root element, and use whichever they
    // need.
    const char* name;
    std::string (*make)(const std::string& good, const std::string& root);
};

// A fixed seed gives the same bytes on each run, so a failing case can be repeated. Each draw is
// cut down to its low eight bits, and zero bytes may occur, so the result has to be handled by its
// size and not as a C string.
std::string randomBytes(std::size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(rng());
    return s;
}

const std::vector<Damage> kDamages = {
    {"empty", [](const std::string&, const std::string&) { return std::string(); }},
    {"cut in half",
     [](const std::string& g, const std::string&) { return g.substr(0, g.size() / 2); }},
    {"random bytes", [](const std::string&, const std::string&) { return randomBytes(300, 5); }},
    {"random bytes after a good start",
     [](const std::string& g, const std::string&) { return g.substr(0, 60) + randomBytes(80, 9); }},
    {"wrong shape",
     [](const std::string&, const std::string& root) {
         // Well-formed XML under the expected root, but with child elements where plain values
         // belong. It mixes one field from each of the six records (match, coin, critRate, isDrag,
         // rated, sound), so the same text is wrong for whichever record it replaces.
         return "<?xml version=\"1.0\"?><" + root +
                "><match><int>1</int></match><coin><x/></coin>" +
                "<critRate><a/></critRate><isDrag><b/></isDrag><rated><c/></rated>" +
                "<sound><d/></sound><player><win>x</win></player></" + root + ">";
     }},
    {"another record",
     [](const std::string&, const std::string& root) {
         // The root must differ from the one the record expects. StoreData therefore gets an
         // AudioData element, and the other five get a StoreData element.
         return std::string(root == "StoreData" ? "<AudioData />" : "<StoreData />");
     }},
    {"huge",
     [](const std::string& g, const std::string&) {
         // Adds 3 MiB of spaces (3 << 20 is 3,145,728) after the first closing bracket, which ends
         // the XML declaration. White space is legal there, so the text stays well-formed and its
         // values are unchanged: size alone sets it apart from the good record.
         return g.substr(0, g.find('>') + 1) + std::string(3 << 20, ' ') +
                g.substr(g.find('>') + 1);
     }},
    {"control character",
     [](const std::string& g, const std::string&) {
         std::string s = g;
         // Starts at the first indented element and takes the next closing tag, so
         // <coin>100</coin> would become <coin>100&#1;</coin>. XML 1.0 forbids this character even
         // when written as a reference, so the document is not well-formed.
         const auto close = s.find("</", s.find("\n  <") + 1);  // inside the first field's text
         s.insert(close, "&#1;");
         return s;
     }},
    {"entities in a DTD",
     [](const std::string& g, const std::string& root) {
         std::string dtd = "<!DOCTYPE " + root + " [<!ENTITY a \"aaaaaaaaaa\">";
         // Each entity from b to k repeats the one before it three times. Ten levels over the ten
         // letters of a come to 10 * 3^10 = 590,490 characters for a single &k; if a reader
         // expands it.
         for (char c = 'b'; c <= 'k'; ++c)
             dtd += std::string("<!ENTITY ") + c + " \"&" + char(c - 1) + ";&" + char(c - 1) +
                    ";&" + char(c - 1) + ";\">";
         // An external entity names a file outside the save folder, so the case also covers a
         // reader that would follow such references.
         dtd += "<!ENTITY ext SYSTEM \"file:///etc/passwd\">]>";
         std::string s = g;
         // A document type declaration has to stand between the XML declaration and the root
         // element, hence the position just after "?>". This relies on the record starting with an
         // XML declaration.
         s.insert(s.find("?>") + 2, dtd);
         const auto close = s.find("</", s.find("\n  <") + 1);
         s.insert(close, "&k;&ext;");
         return s;
     }},
};

// Values of the right form that the game itself never writes, per record.
struct OutOfRange {
    // The first occurrence of from in the good text is replaced by to. Rows that end at the
    // opening tag put their text in front of the existing value: "<coin>-" turns 100 into -100,
    // and "<point>2147483647" turns even a 0 into 21474836470, too large for a 32-bit integer.
    const char* key;
    const char* from;
    const char* to;
};
const std::vector<OutOfRange> kOutOfRange = {
    {"currency_data", "<coin>", "<coin>-"},  // negative coins
    {"currency_data", "<coin>100</coin>", "<coin>NaN</coin>"},
    {"currency_data", "<coin>100</coin>", "<coin>INF</coin>"},
    {"league_data", "<match>2</match>", "<match>-5</match>"},
    {"league_data", "<match>2</match>", "<match>200</match>"},
    {"league_data", "<point>", "<point>2147483647"},
    {"league_data", "<win>", "<win>2147483647"},
    {"player_data", "<critRate>10</critRate>", "<critRate>1000</critRate>"},
    {"player_data", "<critPrice>100</critPrice>", "<critPrice>-INF</critPrice>"},
    {"store_data", "<rated>3</rated>", "<rated>99</rated>"},
    {"audio_data", "<sound>0.5</sound>", "<sound>7</sound>"},
    {"tutorial_data", "<isDrag>", "<isDrag>maybe"},
};

// File name without its extension, then root element name. The list supplies both the records to
// damage and the ones checked for survival in each case.
const std::vector<std::pair<std::string, std::string>> kRecords = {
    {"currency_data", "CurrencyData"}, {"league_data", "LeaguageData"},
    {"player_data", "PlayerData"},     {"store_data", "StoreData"},
    {"audio_data", "AudioData"},       {"tutorial_data", "TutorialData"},
};

constexpr const char* kPipe = "<a named pipe in its place>";

// The bad file's content (or folder) under a ".bad-" name beside it, and nowhere else.
std::string setAsideContent(const fs::path& data, const std::string& name) {
    for (const auto& e : fs::directory_iterator(data)) {
        const std::string n = e.path().filename().string();
        // A match at position 0 is a prefix test, so whatever follows ".bad-" in the name does not
        // matter. Folders and pipes are answered by a label: a folder has no text to read, and
        // opening a pipe that has no writer would block the test.
        if (n.rfind(name + ".bad-", 0) == 0)
            return e.is_directory() ? std::string("<a folder>")
                   : e.is_fifo()    ? std::string("<a pipe>")
                                    : slurp(e.path().string());
    }
    // A text of its own, since an empty string is the correct answer for the "empty" damage and
    // would hide a file that was not set aside.
    return "<nothing set aside>";
}

// SetUp plays one valid career into base, and the cases work on copies of it, so no case sees
// another's damage. Cases are queued with later and then run together by runAll.
class HostileRecords : public ::testing::Test {
  protected:
    void SetUp() override {
        base = scratch.file("base");
        fs::create_directories(base);
        makeCareer(base, scratch.path());
        // Read from the undamaged base, this is the lower limit for the wallet in later checks.
        // They use "at least" because the extra match played in a case may pay more.
        coins =
            XmlReader::Read<CurrencyData>(slurp((base / "currency_data.xml").string()), "c").coin;
        ASSERT_EQ(coins, 100) << "two wins with seed 5 (the damage table relies on it)";
    }

    // Runs one more match on a copy of the career with the record of key damaged, and checks
    // what every case must hold.
    void playDamaged(const std::string& key, const std::string& damaged, bool asFolder, int index) {
        const fs::path data = scratch.file("case-" + std::to_string(index));
        // Copying without the recursive option brings over the files that lie directly in base,
        // into a new folder for this case.
        fs::copy(base, data);
        const fs::path file = data / (key + ".xml");
        if (asFolder) {
            fs::remove(file);
            // Creating the inner folder creates the outer one too, so the record's path is a
            // folder that is not empty. A plain file cannot be renamed over it.
            fs::create_directories(file / "inside");
        } else if (damaged == kPipe) {
            fs::remove(file);
            // A process that simply opened this pipe for reading would wait for a writer that does
            // not exist, so the case also shows that starting the game does not hang.
            mkfifo(file.c_str(), 0644);
        } else {
            put(file, damaged);
        }
        const auto run = runGame({"--headless", "--no-spend", "--no-rewards", "--autoplay", "1",
                                  "--seed", "3", "--data-dir", data.string()},
                                 scratch.path());
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.out.find(": vs "), std::string::npos) << "the game played on";
        EXPECT_NE(run.err.find(file.string()), std::string::npos)
            << "the log names it: " << run.err;
        // The content must match byte for byte, including the zero bytes and the large file. The
        // folder case is tested first because its damaged text is just an empty string.
        EXPECT_EQ(setAsideContent(data, key + ".xml"), asFolder           ? "<a folder>"
                                                       : damaged == kPipe ? "<a pipe>"
                                                                          : damaged);
        // Nothing lost that was not in the bad file: the other records still read and the
        // wallet still holds what the career had earned.
        for (const auto& [otherKey, root] : kRecords) {
            const fs::path other = data / (otherKey + ".xml");
            if (otherKey == key || !fs::exists(other)) continue;
            const std::string text = slurp(other.string());
            EXPECT_NE(text.find("<" + root), std::string::npos) << otherKey;
            if (otherKey == "currency_data") {
                // Skipped when the wallet itself is the damaged record, since its coins went aside
                // with the bad file.
                EXPECT_GE(XmlReader::Read<CurrencyData>(text, "c").coin, coins);
            }
            if (otherKey == "player_data") {
                EXPECT_NE(text.find("Keeper"), std::string::npos);
            }
            if (otherKey == "league_data") {
                EXPECT_NO_THROW(XmlReader::Read<LeaguageData>(text, "l"));
            }
        }
    }

    // Each case is a game run of its own: they run four at a time.
    void later(std::string trace, std::string key, std::string damaged, bool asFolder = false) {
        // The queue length before the push gives each case its own number and so its own folder,
        // which keeps cases running at the same time from sharing saves.
        const int index = static_cast<int>(jobs.size());
        // The strings are captured by copy because the job runs after the caller's loop variables
        // are gone. The trace is set inside the job because GoogleTest keeps traces per thread;
        // one set by the caller would not show in a worker's failures.
        jobs.push_back([=, this] {
            SCOPED_TRACE(trace);
            playDamaged(key, damaged, asFolder, index);
        });
    }
    void runAll() {
        // The counter hands out work: next++ is atomic, so each index goes to exactly one worker.
        // The queue must be complete before this call, because the workers read it without a lock.
        std::atomic<std::size_t> next{0};
        std::vector<std::thread> workers;
        for (int w = 0; w < 4; ++w) {
            workers.emplace_back([&] {
                for (std::size_t i = next++; i < jobs.size(); i = next++) jobs[i]();
            });
        }
        // The workers hold references to next and to the fixture, so they must finish before this
        // function returns.
        for (auto& t : workers) t.join();
    }

    std::vector<std::function<void()>> jobs;

    testsupport::ScratchDir scratch;
    fs::path base;
    double coins = 0;
};

// Six records with nine damages, a folder and a pipe give 66 cases; the twelve value rows bring it
// to 78 game runs, which is why they are spread over threads.
TEST_F(HostileRecords, EveryDamageOfEveryRecordIsSetAsideAndTheGamePlaysOn) {
    for (const auto& [key, root] : kRecords) {
        const std::string good = slurp((base / (key + ".xml")).string());
        for (const Damage& d : kDamages) later(key + ": " + d.name, key, d.make(good, root));
        later(key + ": a folder in its place", key, "", true);
        later(key + ": a named pipe in its place", key, kPipe);
    }
    for (const OutOfRange& c : kOutOfRange) {
        std::string text = slurp((base / (std::string(c.key) + ".xml")).string());
        const auto at = text.find(c.from);
        // If the writer's format or a default changes, the text to replace is gone. Stopping here
        // keeps an undamaged record from being tested as a damaged one.
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, std::string(c.from).size(), c.to);
        later(std::string(c.key) + ": " + c.to, c.key, text);
    }
    runAll();
}

TEST_F(HostileRecords, AnUnreadableRecordIsNeverWrittenOver) {
    if (geteuid() == 0) GTEST_SKIP() << "root reads files whatever their mode";
    const fs::path data = scratch.file("locked");
    fs::copy(base, data);
    const fs::path file = data / "currency_data.xml";
    put(file, "<CurrencyData><coin>1234</coin></CurrencyData>");
    chmod(file.c_str(), 0);
    const auto run = runGame({"--headless", "--no-spend", "--no-rewards", "--autoplay", "1",
                              "--seed", "3", "--data-dir", data.string()},
                             scratch.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("currency_data.xml"), std::string::npos) << run.err;
    // The game moves the file aside with the mode it had; the test gives itself the right to
    // read it back.
    for (const auto& e : fs::directory_iterator(data))
        if (e.path().filename().string().rfind("currency_data.xml.bad-", 0) == 0)
            chmod(e.path().c_str(), 0600);
    EXPECT_NE(setAsideContent(data, "currency_data.xml").find("1234"), std::string::npos);
}

TEST_F(HostileRecords, ADamagedPreferencesDatabaseIsSetAsideOrLeftAlone) {
    const std::string good = slurp((base / "prefs.db").string());
    // The last case keeps the first 100 bytes, the length of SQLite's file header, so the file
    // passes for a database until its pages are read.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"random bytes", randomBytes(8192, 11)},
        {"text", "this is not a database\n"},
        {"cut in half", good.substr(0, good.size() / 2)},
        {"header then noise", good.substr(0, 100) + randomBytes(4000, 12)},
    };
    for (const auto& [name, damaged] : cases) {
        SCOPED_TRACE(name);
        // The count is the same in each round; the case name is what keeps the folders apart.
        const fs::path data =
            scratch.file(std::string("prefs-") + std::to_string(cases.size()) + name);
        fs::copy(base, data);
        put(data / "prefs.db", damaged);
        const auto run = runGame({"--headless", "--no-spend", "--no-rewards", "--autoplay", "1",
                                  "--seed", "3", "--data-dir", data.string()},
                                 scratch.path());
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.out.find(": vs "), std::string::npos);
        // Either kept aside as it was, or (where SQLite could still open it) left in place.
        const std::string aside = setAsideContent(data, "prefs.db");
        if (aside != "<nothing set aside>") {
            EXPECT_EQ(aside, damaged);
            EXPECT_NE(run.err.find("prefs.db"), std::string::npos) << run.err;
        }
        EXPECT_GE(
            XmlReader::Read<CurrencyData>(slurp((data / "currency_data.xml").string()), "c").coin,
            coins);
    }
    // Handled outside the table because the expected result differs: a folder in place of a record
    // is moved aside, while one in place of the database stays where it is and is only logged.
    SCOPED_TRACE("a folder in its place");
    const fs::path data = scratch.file("prefs-folder");
    fs::copy(base, data);
    fs::remove(data / "prefs.db");
    fs::create_directories(data / "prefs.db" / "inside");
    const auto run = runGame({"--headless", "--no-spend", "--no-rewards", "--autoplay", "1",
                              "--seed", "3", "--data-dir", data.string()},
                             scratch.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(fs::exists(data / "prefs.db" / "inside")) << "left alone";
    EXPECT_NE(run.err.find("prefs.db"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace ringside
