#include "app/Options.h"
#include "game/bot/ScreenOpener.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace app {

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
    cli.add_option("--frames", out.frames, "Stop after N frames")->check(CLI::NonNegativeNumber);
    cli.add_option("--scene", out.scene, "Start in this scene (for example: demo, fight)");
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
                   "Open a screen over the league (UIPreShow, UILeageReward, UIUnlocked)")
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
    return std::nullopt;
}

}  // namespace app
