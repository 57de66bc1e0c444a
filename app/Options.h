#pragma once
// Command-line options of the ringside binary.
#include <cstdint>
#include <optional>
#include <string>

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
    bool offline = false;    // the device reports no network (ads do not load)
    std::string screenshot;  // write the last frame here as PNG
    int autoplay = 0;        // a bot plays this many matches of the career, then the game ends
    std::string open;        // development: open this screen over the league (UIPreShow, ...)
};

// Parses argv. Returns the exit code to stop with (0 after --help/--version), or nothing
// to go on.
std::optional<int> parseOptions(int argc, char** argv, Options& out);

}  // namespace app
