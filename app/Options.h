#pragma once
// Command-line options of the ringside binary.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace app {

// Largest accepted counts: about six months of frames at 60 per second, and a million matches.
inline constexpr std::uint64_t kMaxFrames = 1'000'000'000;
inline constexpr std::uint64_t kMaxAutoplay = 1'000'000;

struct Options {
    std::string dataDir;   // saves and preferences; empty: the user's data directory
    std::string assetDir;  // bundled content; empty: next to the binary or the source tree
    std::optional<std::uint64_t> seed;
    bool headless = false;
    long long frames = 0;  // stop after this many frames; 0: run until quit
    std::string scene;     // start in this scene instead of the start-up scene
    bool verbose = false;
    bool fullscreen = false;
    bool offline = false;     // the device reports no network (ads do not load)
    std::string screenshot;   // write the last frame here as PNG
    int autoplay = 0;         // a bot plays this many matches of the career, then the game ends
    bool noSpend = false;     // the bot keeps its coins
    bool idle = false;        // the bot never touches the stick
    bool noRewards = false;   // the bot leaves the daily reward, the wheel and the quests alone
    std::string open;         // development: open this screen over the league (UIPreShow, ...)
    int windowWidth = 0;      // --window WxH: the window's (or headless frame's) size; 0: default
    bool frameStats = false;  // log what the window's frames cost when it closes
    std::string renderer = "auto";  // auto, software or accelerated: how the window draws
    int windowHeight = 0;
};

// "1280x720" -> {1280, 720}; nothing unless both are whole numbers within 640x360..16384.
std::optional<std::pair<int, int>> parseWindowSize(const std::string& text);

// Parses argv. Returns the exit code to stop with (0 after --help/--version), or nothing
// to go on.
std::optional<int> parseOptions(int argc, char** argv, Options& out);

}  // namespace app
