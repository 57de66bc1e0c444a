// The ringside binary as a player or a packager runs it: its data folder, its messages, the
// offline bot, and the tree `cmake --install` lays down.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "support/BuildPaths.h"
#include "support/ScratchDir.h"

namespace fs = std::filesystem;

namespace {

const std::string kBinary = testsupport::testBinaryDir() + "/ringside";

// The code stays -1 unless the command ran and exited normally, so a failed start cannot pass for
// success.
struct Ran {
    int code = -1;
    std::string output;  // standard output and error together
};

// Runs a shell command line (every part of it made by the test) and collects what it prints.
Ran run(const std::string& command) {
    Ran r;
    // The redirect binds to the last command of the line: in "cd / && env ..." it covers the game,
    // not the cd.
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    while (std::fgets(buf.data(), static_cast<int>(buf.size()), p)) r.output += buf.data();
    const int status = pclose(p);
    // A shell ended by a signal has no exit status, hence -1.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// Single quotes keep spaces and dollar signs literal; the string itself must not contain a single
// quote.
std::string quoted(const std::string& s) {
    return "'" + s + "'";
}

// The game with a home folder of the test's own and no display.
std::string game(const testsupport::ScratchDir& home, const std::string& args) {
    // With XDG_DATA_HOME unset, the default saves fall under the test's HOME, where the career
    // checks look. The arguments are appended unquoted so that they split into words; a path among
    // them needs quoted().
    return "env -u XDG_DATA_HOME -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER HOME=" +
           quoted(home.path()) + " " + quoted(kBinary) + " " + args;
}

// Returns an empty string when no folder was logged. The match ends at the first whitespace, so a
// path with a space would be cut short.
std::string loggedDataFolder(const std::string& output) {
    std::smatch m;
    return std::regex_search(output, m, std::regex(R"(data folder: (\S+))")) ? m[1].str() : "";
}

TEST(BinaryTest, TheBotAndRunsWithoutAWindowKeepOutOfThePlayersCareer) {
    testsupport::ScratchDir home;
    const fs::path career = fs::path(home.path()) / ".local" / "share" / "ringside";
    for (const char* args : {"--headless --autoplay 1 --frames 120", "--frames 30"}) {
        SCOPED_TRACE(args);
        const Ran r = run(game(home, args));
        EXPECT_EQ(r.code, 0) << r.output;
        const std::string used = loggedDataFolder(r.output);
        // Must stop here when empty: the check that the folder is gone would otherwise pass for a
        // path that was never logged.
        ASSERT_FALSE(used.empty()) << r.output;
        EXPECT_FALSE(fs::exists(career)) << "wrote into the player's saves";
        EXPECT_FALSE(fs::exists(used)) << "the throwaway folder was left behind";
    }
    // A folder asked for is kept, and a second run continues from it.
    testsupport::ScratchDir data;
    const Ran r =
        run(game(home, "--headless --autoplay 1 --seed 1 --data-dir " + quoted(data.path())));
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_EQ(loggedDataFolder(r.output), data.path());
    EXPECT_TRUE(fs::exists(data.file("prefs.db")));
    // prefs.db is itself one entry, so a saved career makes at least two; the check above already
    // rules out an empty folder.
    EXPECT_NE(data.entries().size(), 1u) << "no career saved beside the preferences";
    EXPECT_FALSE(fs::exists(career));
}

TEST(BinaryTest, BadArgumentsAreExplainedInWords) {
    testsupport::ScratchDir home;
    struct Case {
        const char* args;
        const char* says;
    };
    for (const Case& c : {
             Case{"--headless --scene nosuch",
                  "the scenes are: AdsPreview, Main, Start, demo, fight"},
             Case{"--frames -3", "--frames must be a whole number between 0 and 1000000000"},
             Case{"--window 320x200", "--window: must be WIDTHxHEIGHT, at least 640x360"},
             Case{"--window big", "--window: must be WIDTHxHEIGHT"},
         }) {
        // Names the argument line in each failure, since all cases share the same checks.
        SCOPED_TRACE(c.args);
        const Ran r = run(game(home, c.args));
        EXPECT_NE(r.code, 0);
        EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
        // A run of twelve digits means a raw number leaked into the message. For example, -3
        // wrapped to 64 unsigned bits would print as 18446744073709551613, which has twenty.
        EXPECT_FALSE(std::regex_search(r.output, std::regex("[0-9]{12}"))) << r.output;
    }
}

// The evidence is a clean exit plus one opponent line per match, from "match 1: vs " to "match 4:
// vs ".
TEST(BinaryTest, OfflineTheBotAnswersTheNoConnectionNoticeAndPlaysEveryMatch) {
    testsupport::ScratchDir home;
    const Ran r = run(game(home, "--headless --offline --autoplay 4 --seed 3"));
    EXPECT_EQ(r.code, 0) << r.output;
    for (int m = 1; m <= 4; ++m)
        EXPECT_NE(r.output.find("match " + std::to_string(m) + ": vs "), std::string::npos)
            << "match " << m << "\n"
            << r.output;
}

TEST(BinaryTest, AHeadlessScreenshotTakesTheWindowSize) {
    testsupport::ScratchDir home;
    const std::string png = home.file("shot.png");
    const Ran r =
        run(game(home, "--headless --window 800x600 --frames 5 --screenshot " + quoted(png)));
    // Fatal, because without a successful run there may be no image to read.
    ASSERT_EQ(r.code, 0) << r.output;
    // PNG: the width and height are the big-endian words at bytes 16 and 20.
    std::ifstream in(png, std::ios::binary);
    // 24 bytes reach exactly to the end of the height word, which occupies bytes 20 to 23.
    std::array<unsigned char, 24> head{};
    in.read(reinterpret_cast<char*>(head.data()), head.size());
    // A missing or shorter file sets the stream's fail state, so the zero-filled array is never
    // taken for a header.
    ASSERT_TRUE(in);
    auto word = [&](int at) {
        // The bytes are unsigned so that values above 127 do not turn negative when widened. A
        // width of 800 is stored as 0, 0, 3, 32, and 3 * 256 + 32 gives 800.
        return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3];
    };
    EXPECT_EQ(word(16), 800);
    EXPECT_EQ(word(20), 600);
}

TEST(BinaryTest, InstallLaysDownAValidDesktopPackageThatFindsItsContent) {
    // Both validators are needed further down; checking first turns a missing tool into a message
    // that says how to install it.
    for (const char* tool : {"desktop-file-validate", "appstreamcli"})
        ASSERT_EQ(run(std::string("command -v ") + tool).code, 0)
            << tool << " is missing: bash scripts/deps.sh --test installs it";
    testsupport::ScratchDir prefix;
    // Installs from the build tree into a scratch prefix, so the system's own folders are not
    // touched.
    const Ran install = run("cmake --install " + quoted(testsupport::testBinaryDir()) +
                            " --prefix " + quoted(prefix.path()));
    ASSERT_EQ(install.code, 0) << install.output;

    // The desktop entry, the metainfo and every icon share this id as their file name, so changing
    // it means renaming all of them.
    const std::string id = "io.ringside.Ringside";
    const fs::path share = fs::path(prefix.path()) / "share";
    const fs::path desktop = share / "applications" / (id + ".desktop");
    const fs::path metainfo = share / "metainfo" / (id + ".metainfo.xml");
    ASSERT_TRUE(fs::exists(desktop));
    ASSERT_TRUE(fs::exists(metainfo));
    const Ran d = run("desktop-file-validate " + quoted(desktop.string()));
    EXPECT_EQ(d.code, 0) << d.output;
    // Stricter than the exit code: any printed remark fails the test even when the validator exits
    // with 0.
    EXPECT_EQ(d.output, "") << "warnings";
    // The menu starts the installed binary by its path: the prefix need not be on PATH.
    std::ifstream entryFile(desktop);
    std::stringstream entry;
    entry << entryFile.rdbuf();
    // The closing quote and newline are part of the match, so the entry must hold the full
    // installed path and no arguments after it.
    const std::string exec =
        "Exec=\"" + (fs::path(prefix.path()) / "bin" / "ringside").string() + "\"\n";
    EXPECT_NE(entry.str().find(exec), std::string::npos) << entry.str();
    // The --no-net option keeps the validation from depending on network access.
    const Ran a = run("appstreamcli validate --no-net " + quoted(metainfo.string()));
    EXPECT_EQ(a.code, 0) << a.output;
    for (int size : {16, 24, 32, 48, 64, 128, 256, 512})
        EXPECT_TRUE(fs::exists(share / "icons" / "hicolor" /
                               (std::to_string(size) + "x" + std::to_string(size)) / "apps" /
                               (id + ".png")))
            << size;
    EXPECT_TRUE(fs::exists(share / "icons" / "hicolor" / "scalable" / "apps" / (id + ".svg")));

    // Run from elsewhere by its installed path, it uses the content installed beside it.
    const fs::path bin = fs::path(prefix.path()) / "bin" / "ringside";
    ASSERT_TRUE(fs::exists(bin));
    testsupport::ScratchDir home;
    // The unknown scene is deliberate: its error message names the asset folder in use. Starting
    // from / keeps a relative path in the build tree from being found by chance, and the semicolon
    // pins the end of the folder name.
    const Ran found = run("cd / && env -u DISPLAY HOME=" + quoted(home.path()) + " " +
                          quoted(bin.string()) + " --headless --scene nosuch");
    EXPECT_NE(found.output.find("under " + (share / "ringside" / "assets").string() + ";"),
              std::string::npos)
        << found.output;
    // Naming the right folder is not enough; playing a whole match shows that the installed
    // content can be loaded from there.
    const Ran plays = run("cd / && env -u DISPLAY HOME=" + quoted(home.path()) + " " +
                          quoted(bin.string()) + " --headless --autoplay 1 --seed 2");
    EXPECT_EQ(plays.code, 0) << plays.output;
    EXPECT_NE(plays.output.find("match 1: vs "), std::string::npos) << plays.output;
}

}  // namespace
