/*
 * Turns the command line into an Options value, or into an exit code that stops the run. CLI11
 * splits argv, writes flags and plain strings straight into the result and runs the checks
 * attached to single options, while numbers and the window size land in local strings. After the
 * parse come the version request, the refusal of empty values, the range checks and last the
 * conversions. That order matters: the range checks take an empty string to mean an absent option.
 * The window size goes through the same parser twice, once as a check and once to convert it.
 */
#include "app/Options.h"
#include "engine/backend/sdl/RendererChoice.h"
#include "game/bot/ScreenOpener.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <iostream>
#include <limits>

namespace app {
namespace {

// A whole decimal number within [lo, hi] ("+" and "-" signs refused: every count here is a
// plain number of things), or nothing.
std::optional<std::uint64_t> wholeNumber(const std::string& text, std::uint64_t lo,
                                         std::uint64_t hi) {
    // Digits only, so spaces, signs, decimal points and hex prefixes are refused before the
    // conversion.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number too big for 64 bits, such as 18446744073709551616, sets ec instead of wrapping, so
    // it is refused even when hi is the largest 64-bit value.
    if (ec != std::errc() || end != text.data() + text.size() || value < lo || value > hi)
        return std::nullopt;
    return value;
}

// Checks one numeric option; on failure prints what is allowed and answers false.
bool checkNumber(const char* name, const std::string& text, std::uint64_t lo, std::uint64_t hi,
                 std::uint64_t& out) {
    // Empty means the option was not given: out keeps the caller's value. An option given as empty
    // has to be refused before this call, or it would pass here unnoticed.
    if (text.empty()) return true;
    if (auto value = wholeNumber(text, lo, hi)) {
        out = *value;
        return true;
    }
    std::cerr << "ringside: " << name << " must be a whole number between " << lo << " and " << hi
              << " (got '" << text << "')\n";
    return false;
}

}  // namespace

std::optional<std::pair<int, int>> parseWindowSize(const std::string& text) {
    const std::size_t x = text.find_first_of("xX");
    // Both sides need at least one character: "x720" fails on x == 0, "1280x" on x + 1 >= size. A
    // second x, as in "640x480x2", stays in the height part and fails its digit test.
    if (x == std::string::npos || x == 0 || x + 1 >= text.size()) return std::nullopt;
    const auto whole = [](const std::string& part) -> std::optional<int> {
        // Five digits at most keeps std::stoi within int, so it cannot throw out_of_range on a
        // long number.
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

// CLI11 writes into out while it parses, so out may be partly filled when an exit code comes back;
// use it only when nothing is returned.
std::optional<int> parseOptions(int argc, char** argv, Options& out) {
    CLI::App cli{"Ringside - a casual 2D boxing game", "ringside"};
    bool version = false;
    cli.set_version_flag();  // ours below prints a whole line
    cli.add_flag("--version", version, "Print the version and exit");
    // Every option that takes a value, so that an empty one ("--seed ''") is refused below
    // instead of being taken for a missing option.
    std::vector<CLI::Option*> valued;
    valued.push_back(cli.add_option("--data-dir", out.dataDir, "Folder for saves and preferences"));
    valued.push_back(cli.add_option("--assets", out.assetDir, "Folder of the bundled content"));
    // Numbers are taken as text and checked below, so that a value out of range is refused with
    // its allowed range instead of wrapping around.
    std::string seedText, framesText, autoplayText;
    valued.push_back(
        cli.add_option("--seed", seedText, "Seed of the random generator (repeatable runs)"));
    cli.add_flag("--headless", out.headless, "Run without a window");
    valued.push_back(cli.add_option("--frames", framesText, "Stop after N frames"));
    valued.push_back(
        cli.add_option("--scene", out.scene, "Start in this scene (for example: demo, fight)"));
    std::string window;
    auto* windowOpt =
        cli.add_option(
               "--window", window,
               "Window size in points, WxH (at least 640x360); the frame size when headless")
            ->check([](const std::string& s) {
                // CLI11 takes an empty string from a check as success. An empty value passes here
                // so that the loop after the parse refuses it with the same message as the other
                // options.
                return s.empty() || parseWindowSize(s)
                           ? std::string()
                           : "must be WIDTHxHEIGHT, at least 640x360, at "
                             "most 16384x16384 (for example 1280x720)";
            });
    cli.add_option("--renderer", out.renderer,
                   "How the window draws: auto (the GPU's renderer, or SDL's software one when "
                   "the only GL runs on the processor), software or accelerated")
        ->check([](const std::string& s) {
            // Only the spelling is checked; the text itself is stored, and main parses it again
            // when it opens the window.
            return eng::parseRendererMode(s) ? std::string()
                                             : "must be auto, software or accelerated";
        });
    cli.add_flag("--frame-stats", out.frameStats,
                 "When the window closes, log what its frames cost (average, 99th percentile, "
                 "frames over 16.7 ms)");
    cli.add_flag("--fullscreen", out.fullscreen, "Start in desktop full screen (F11 toggles)");
    cli.add_flag("--offline", out.offline, "Act as if the device had no network connection");
    valued.push_back(windowOpt);
    valued.push_back(
        cli.add_option("--screenshot", out.screenshot, "Write the last frame to this PNG file"));
    cli.add_flag("-v,--verbose", out.verbose, "Log more");
    valued.push_back(cli.add_option("--autoplay", autoplayText,
                                    "A bot plays N matches of the career and prints each result"));
    cli.add_flag("--no-spend", out.noSpend,
                 "With --autoplay: the bot never buys gear or training between matches");
    cli.add_flag("--idle", out.idle,
                 "With --autoplay: the bot never touches the stick (it still taps the screens)");
    cli.add_flag(
        "--no-rewards", out.noRewards,
        "With --autoplay: the bot leaves the daily reward, the wheel and the quests alone");
    valued.push_back(
        cli.add_option("--open", out.open,
                       "Open a screen over the league: " + ringside::ScreenOpener::Names())
            ->check([](const std::string& s) {
                return s.empty() || ringside::ScreenOpener::Knows(s) ? std::string()
                                                                     : "unknown screen " + s;
            }));
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help arrives here as an exception too: exit() prints the help and returns 0, or prints
        // the error and returns its nonzero code.
        return cli.exit(e);
    }
    // Answered before the values are checked, so "--version --seed abc" still prints the version
    // and returns 0.
    if (version) {
        std::cout << "ringside " << RINGSIDE_VERSION << "\n";
        return 0;
    }
    for (const CLI::Option* option : valued) {
        // count() tells an absent option from one given as empty; the bound strings are empty in
        // both cases.
        if (option->count() == 0) continue;
        const auto& given = option->results();
        if (std::any_of(given.begin(), given.end(),
                        [](const std::string& v) { return v.empty(); })) {
            std::cerr << "ringside: " << option->get_name() << " needs a value (got '')\n";
            return 2;
        }
    }
    std::uint64_t seed = 0, frames = 0, autoplay = 0;
    // The first bad number ends the chain, so one message is printed per run.
    if (!checkNumber("--seed", seedText, 0, std::numeric_limits<std::uint64_t>::max(), seed) ||
        !checkNumber("--frames", framesText, 0, kMaxFrames, frames) ||
        !checkNumber("--autoplay", autoplayText, 0, kMaxAutoplay, autoplay))
        return 2;
    // Set only when given, so "--seed 0" is a fixed seed while no --seed leaves it unset and main
    // draws a random one.
    if (!seedText.empty()) out.seed = seed;
    out.frames = static_cast<long long>(frames);
    // Fits an int because checkNumber has capped it at kMaxAutoplay, a million.
    out.autoplay = static_cast<int>(autoplay);
    if (*windowOpt) {
        // Holds a value here: the check refused malformed sizes during the parse, and the loop
        // above returned on an empty one.
        const auto size = parseWindowSize(window);
        out.windowWidth = size->first;
        out.windowHeight = size->second;
    }
    return std::nullopt;
}

}  // namespace app
