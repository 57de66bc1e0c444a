// The binary's answers to odd command lines, a taken data folder, a missing display and broken
// content: one clear line and a failure code, never an endless run or an abort.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/platform/FolderLock.h"
#include "support/BuildPaths.h"
#include "support/RunGame.h"
#include "support/ScratchDir.h"

namespace ringside {
namespace {

namespace fs = std::filesystem;
using testsupport::runGame;

TEST(CommandLine, RefusesNumbersOutOfRangeAndARunWithoutDisplayOrEnd) {
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> unsetEnv;
        const char* message;
    };
    const std::vector<Case> cases = {
        {{"--headless", "--frames", "99999999999999999999"},
         {},
         "--frames must be a whole number between 0 and 1000000000"},
        {{"--headless", "--frames", "1000000001"}, {}, "--frames must be a whole number between"},
        {{"--headless", "--frames", "-3"}, {}, "--frames must be a whole number between"},
        {{"--headless", "--seed", "-1"},
         {},
         "--seed must be a whole number between 0 and 18446744073709551615"},
        {{"--headless", "--seed", "99999999999999999999"}, {}, "--seed must be a whole number"},
        {{"--headless", "--seed", "12abc"}, {}, "--seed must be a whole number"},
        {{"--headless", "--autoplay", "1000001"},
         {},
         "--autoplay must be a whole number between 0 and 1000000"},
        {{},
         {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"},
         "no display (DISPLAY and WAYLAND_DISPLAY are not set), so no window can open; run with "
         "--headless"},
    };
    // An empty value is a bad value, never a missing option.
    for (const char* option : {"--seed", "--autoplay", "--frames", "--assets", "--screenshot",
                               "--data-dir", "--scene", "--window", "--open"}) {
        testsupport::ScratchDir scratch;
        std::vector<std::string> args = {"--headless", option, ""};
        if (std::string(option) != "--frames") args.insert(args.end(), {"--frames", "1"});
        const auto run = runGame(args, scratch.path(), {}, {}, {}, std::chrono::seconds(20));
        EXPECT_EQ(run.exitCode, 2) << option << ": " << run.err;
        EXPECT_NE(run.err.find(std::string("ringside: ") + option + " needs a value"),
                  std::string::npos)
            << run.err;
    }
    for (const Case& c : cases) {
        testsupport::ScratchDir scratch;
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--data-dir", scratch.file("data")});
        const auto run =
            runGame(args, scratch.path(), {}, c.unsetEnv, {}, std::chrono::seconds(20));
        SCOPED_TRACE(args.front());
        EXPECT_EQ(run.signal, 0) << "ended by the time limit";
        EXPECT_NE(run.exitCode, 0);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // It stops: nothing said first that it would run without a window.
        EXPECT_EQ((run.out + run.err).find("running without a window"), std::string::npos)
            << run.out << run.err;
    }
    testsupport::ScratchDir scratch;
    const auto edge = runGame({"--headless", "--frames", "2", "--seed", "18446744073709551615",
                               "--data-dir", scratch.file("data")},
                              scratch.path());
    EXPECT_EQ(edge.exitCode, 0) << "the largest values are still accepted: " << edge.err;
}

// Makes a folder one the game cannot write to for as long as it lives: its mode for a user,
// the immutable attribute for root (whom modes do not stop).
class ReadOnlyFolder {
  public:
    explicit ReadOnlyFolder(std::string folder) : folder_(std::move(folder)) {
        root_ = geteuid() == 0;
        made_ = root_ ? std::system(("chattr +i '" + folder_ + "' 2>/dev/null").c_str()) == 0
                      : ::chmod(folder_.c_str(), 0555) == 0;
    }
    ~ReadOnlyFolder() {
        if (!made_) return;
        if (root_) {
            [[maybe_unused]] const int rc = std::system(("chattr -i '" + folder_ + "'").c_str());
        } else {
            ::chmod(folder_.c_str(), 0755);
        }
    }
    bool made() const { return made_; }

  private:
    std::string folder_;
    bool root_ = false, made_ = false;
};

TEST(CommandLine, AReadOnlyDataFolderPlaysACareerWithSavesOff) {
    testsupport::ScratchDir scratch;
    const std::string data = scratch.file("data");
    fs::create_directories(data);
    ReadOnlyFolder readOnly(data);
    if (!readOnly.made()) GTEST_SKIP() << "cannot make a read-only folder here";
    const auto run =
        runGame({"--headless", "--no-spend", "--autoplay", "1", "--seed", "4", "--data-dir", data},
                scratch.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("match 1: vs "), std::string::npos) << run.out;
    EXPECT_NE(run.err.find("cannot be written"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("saves are off and progress will not be saved"), std::string::npos)
        << run.err;
    EXPECT_EQ(run.err.find("another running game"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("[error]"), std::string::npos) << "said once, as a warning: " << run.err;
    EXPECT_TRUE(fs::is_empty(data)) << "nothing saved";
}

TEST(CommandLine, ASecondGameOnTheSameDataFolderStops) {
    testsupport::ScratchDir scratch;
    fs::create_directories(scratch.file("data"));
    {
        // The test holds the lock in place of a first game. It lasts until the end of this block,
        // and the run after the block relies on its release.
        eng::FolderLock held;
        std::string error;
        ASSERT_EQ(held.lock(scratch.file("data"), "ringside.lock", error),
                  eng::FolderLock::Result::Locked);
        const auto run = runGame(
            {"--headless", "--frames", "2", "--data-dir", scratch.file("data")}, scratch.path());
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find("is in use by another running game"), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(scratch.file("data/prefs.db"))) << "it stopped before touching it";
    }
    const auto run = runGame({"--headless", "--frames", "2", "--data-dir", scratch.file("data")},
                             scratch.path());
    EXPECT_EQ(run.exitCode, 0) << "free again once the first game is gone: " << run.err;
}

// A copy of the bundled content with one text replaced in one file.
std::string brokenContent(const testsupport::ScratchDir& scratch, const std::string& file,
                          const std::string& from, const std::string& to) {
    const fs::path copy = scratch.file("assets");
    fs::copy(testsupport::testSourceDir() + "/../assets", copy, fs::copy_options::recursive);
    std::string text = testsupport::slurp((copy / file).string());
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from << " not in " << file;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    std::ofstream(copy / file, std::ios::binary | std::ios::trunc) << text;
    return copy.string();
}

TEST(CommandLine, ContentErrorsNameFileAndFieldWithoutAborting) {
    struct Case {
        const char* file;
        const char* from;
        const char* to;
        bool bundled;  // the game cannot run without it: exit with failure
        std::vector<const char*> message;
    };
    // 1e400 and 1e999 are valid JSON but lie beyond the largest double, about 1.8e308. The paths
    // in the messages count from zero, so /nodes/1/layer is the layer of the second node.
    const std::vector<Case> cases = {
        // The deployment settings have a default for every value: the game runs on them.
        {"Config/deployment.json",
         "\"fillRate\": 1.0",
         "\"fillRate\": 1e400",
         false,
         {"deployment.json", "/ads/fillRate", "number overflow"}},
        {"Scene/Start.json",
         "{ \"name\": \"Starting\",",
         "{ \"name\": \"Starting\", \"layer\": [1],",
         true,
         {"Start.json", "/nodes/1/layer", "expected a layer name"}},
        {"Scene/Start.json",
         "\"orthographicSize\": 10",
         "\"orthographicSize\": [10]",
         true,
         {"Start.json", "/nodes/0", "orthographicSize"}},
        {"Dataset/League Dataset.json",
         "[",
         "[1e999,",
         false,
         {"League Dataset.json", "number overflow"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.to);
        testsupport::ScratchDir scratch;
        const std::string assets = brokenContent(scratch, c.file, c.from, c.to);
        // The frame limit lets the runs that survive their broken file end by themselves with code
        // 0.
        const auto run = runGame({"--headless", "--frames", "300", "--assets", assets, "--data-dir",
                                  scratch.file("data")},
                                 scratch.path());
        // An abort would end the process by a signal, so this tells a reported error from a crash
        // even where a failure code is expected.
        EXPECT_EQ(run.signal, 0) << run.err;
        if (c.bundled)
            EXPECT_NE(run.exitCode, 0);
        else
            EXPECT_EQ(run.exitCode, 0) << run.err;
        // The parts are looked for one by one, so their order and the words between them are left
        // open.
        for (const char* part : c.message)
            EXPECT_NE(run.err.find(part), std::string::npos) << part << " in: " << run.err;
    }
}

}  // namespace
}  // namespace ringside
