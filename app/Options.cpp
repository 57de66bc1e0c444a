#include "app/Options.h"
#include "game/bot/ScreenOpener.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace app {

std::optional<std::pair<int, int>> parseWindowSize(const std::string& text) {
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string::npos || x == 0 || x + 1 >= text.size()) return std::nullopt;
    const auto whole = [](const std::string& part) -> std::optional<int> {
        if (part.empty() || part.size() > 5 ||
            part.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        return std::stoi(part);
    };
    const auto w = whole(text.substr(0, x));
    const auto h = whole(text.substr(x + 1));
    if (!w || !h || *w < 640 || *h < 360 || *w > 16384 || *h > 16384) return std::nullopt;
    return std::pair{*w, *h};
}

std::optional<int> parseOptions(int argc, char** argv, Options& out) {
    CLI::App cli{"Ringside - a casual 2D boxing game", "ringside"};
    bool version = false;
    cli.set_version_flag();  // ours below prints a whole line
    cli.add_flag("--version", version, "Print the version and exit");
    cli.add_option("--data-dir", out.dataDir, "Folder for saves and preferences");
    cli.add_option("--assets", out.assetDir, "Folder of the bundled content");
    std::uint64_t seed = 0;
    auto* seedOpt =
        cli.add_option("--seed", seed, "Seed of the random generator (repeatable runs)");
    cli.add_flag("--headless", out.headless, "Run without a window");
    cli.add_option("--frames", out.frames, "Stop after N frames")
        ->check(CLI::Validator(
            [](const std::string& s) {
                // CLI11's own range check would print the largest double in full.
                long long n = 0;
                return CLI::detail::lexical_cast(s, n) && n >= 0
                           ? std::string()
                           : "must be a whole number of frames, 0 or more (0: no limit)";
            },
            "N>=0"));
    cli.add_option("--scene", out.scene, "Start in this scene (for example: demo, fight)");
    std::string window;
    auto* windowOpt =
        cli.add_option(
               "--window", window,
               "Window size in points, WxH (at least 640x360); the frame size when headless")
            ->check([](const std::string& s) {
                return parseWindowSize(s) ? std::string()
                                          : "must be WIDTHxHEIGHT, at least 640x360, at "
                                            "most 16384x16384 (for example 1280x720)";
            });
    cli.add_flag("--fullscreen", out.fullscreen, "Start in desktop full screen (F11 toggles)");
    cli.add_flag("--offline", out.offline, "Act as if the device had no network connection");
    cli.add_option("--screenshot", out.screenshot, "Write the last frame to this PNG file");
    cli.add_flag("-v,--verbose", out.verbose, "Log more");
    cli.add_option("--autoplay", out.autoplay,
                   "A bot plays N matches of the career and prints each result")
        ->check(CLI::NonNegativeNumber);
    cli.add_flag("--no-spend", out.noSpend,
                 "With --autoplay: the bot never buys gear or training between matches");
    cli.add_flag("--idle", out.idle,
                 "With --autoplay: the bot never touches the stick (it still taps the screens)");
    cli.add_option("--open", out.open,
                   "Open a screen over the league: " + ringside::ScreenOpener::Names())
        ->check([](const std::string& s) {
            return ringside::ScreenOpener::Knows(s) ? std::string() : "unknown screen " + s;
        });
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    if (version) {
        std::cout << "ringside " << RINGSIDE_VERSION << "\n";
        return 0;
    }
    if (*seedOpt) out.seed = seed;
    if (*windowOpt) {
        const auto size = parseWindowSize(window);
        out.windowWidth = size->first;
        out.windowHeight = size->second;
    }
    return std::nullopt;
}

}  // namespace app
