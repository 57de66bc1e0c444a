// ringside: picks a backend, loads the start-up scene and runs the frame loop.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>

#include "app/Options.h"
#include "engine/ads/AdSystem.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/SdlAudioDevice.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlSnapshot.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/FolderLock.h"
#include "engine/platform/Log.h"
#include "engine/platform/Services.h"
#include "engine/platform/SqlitePreferences.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/PageLoop.h"
#include "engine/ui/UiSystem.h"
#include "game/bot/CareerBot.h"
#include "game/bot/ScreenOpener.h"
#include "game/core/GameConfig.h"
#include "game/fight/SavedRecords.h"
#include "game/screens/ScreenWiring.h"
#include "game/storage/XmlPath.h"

namespace fs = std::filesystem;

namespace {

std::string defaultDataDir() {
#ifdef __EMSCRIPTEN__
    // The page keeps this folder in the browser's IndexedDB (web/pre.js mounts it).
    return "/ringside";
#endif
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return (fs::path(xdg) / "ringside").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "share" / "ringside").string();
    return (fs::current_path() / "ringside-data").string();
}

// A data folder of the run's own, removed when the run ends: a bot's career or a run without
// a window never touches the player's saves.
class ScratchDataDir {
  public:
    ScratchDataDir() {
        std::string pattern = (fs::temp_directory_path() / "ringside-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchDataDir() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    ScratchDataDir(const ScratchDataDir&) = delete;
    ScratchDataDir& operator=(const ScratchDataDir&) = delete;
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

// What the SDL backend will find: on a Linux desktop the display is named in the environment.
bool displayExpected() {
#if defined(__linux__) && !defined(__ANDROID__)
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") ||
           std::getenv("SDL_VIDEODRIVER");
#else
    return true;
#endif
}

// Next to the binary, or in the tree it was installed into (PREFIX/bin, PREFIX/share); else
// the source tree it was built from.
std::string findAssets(const char* argv0) {
#ifdef __EMSCRIPTEN__
    // The page's file system holds the content there (cmake/WebPage.cmake preloads it).
    (void)argv0;
    return "/assets";
#endif
    std::error_code ec;
    // argv[0] is only a name when the binary was found on the PATH.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) exe = fs::weakly_canonical(fs::path(argv0), ec);
    const fs::path dir = exe.parent_path();
    for (const fs::path& candidate : {dir / "assets", dir / ".." / "share" / "ringside" / "assets"})
        if (fs::is_directory(candidate / "Scene", ec)) return candidate.lexically_normal().string();
    return RINGSIDE_DEFAULT_ASSETS;
}

// The data folder of this run and what holds it: a scratch folder of its own, removed at the
// end, and the lock that keeps a second game off it (released first).
struct DataFolder {
    std::optional<ScratchDataDir> scratch;
    eng::FolderLock lock;
    std::string path;
};

// The folder asked for, a scratch one, or the player's; created if missing. Returns the exit
// code to stop with, or nothing to go on.
std::optional<int> makeDataFolder(const app::Options& options, DataFolder& folder) {
    // Without --data-dir a bot, or a run without a window, plays in a folder of its own.
    const bool windowed = !options.headless && displayExpected();
    if (options.dataDir.empty() && (!windowed || options.autoplay > 0)) {
        folder.scratch.emplace();
        if (folder.scratch->path().empty()) {
            std::cerr << "ringside: cannot create a temporary data folder: " << std::strerror(errno)
                      << "\n";
            return 1;
        }
    }
    folder.path = folder.scratch            ? folder.scratch->path()
                  : options.dataDir.empty() ? defaultDataDir()
                                            : options.dataDir;
    std::error_code ec;
    fs::create_directories(folder.path, ec);
    if (ec) {
        std::cerr << "ringside: cannot create the data folder " << folder.path << ": "
                  << ec.message() << "\n";
        return 1;
    }
    return std::nullopt;
}

// One game per data folder: two would interleave their saves. Returns the exit code to stop
// with when the folder cannot be locked.
std::optional<int> lockDataFolder(DataFolder& folder) {
    std::string lockError;
    if (const auto locked = folder.lock.lock(folder.path, "ringside.lock", lockError);
        locked != eng::FolderLock::Result::Locked) {
        // Another game is named only when one holds the lock.
        std::cerr << "ringside: " << lockError
                  << (locked == eng::FolderLock::Result::InUse
                          ? "; close the other game first or pass another --data-dir\n"
                          : "; pass another --data-dir\n");
        return 1;
    }
    return std::nullopt;
}

// The platform's paths, preferences, random seed and network for this run. Returns whether
// the data folder can be written; if not, why not in readOnlyReason.
bool setUpServices(const app::Options& options, const std::string& dataDir,
                   const std::string& assetDir, std::string& readOnlyReason) {
    eng::Services& services = eng::services();
    // Saves are named by joining this path and the record's key directly, so the platform
    // reports the folder with its separator: the files land inside the data folder.
    services.paths.persistentDataDir = (fs::path(dataDir) / "").string();
    services.paths.installDataDir = assetDir;
    services.paths.assetDir = assetDir;
    // A folder the game cannot write to (a read-only file system or folder) is played from as
    // it is: the career loads, and nothing is saved.
    const bool writable = eng::FileSystem::canWriteIn(dataDir, readOnlyReason);
    const std::string prefsFile = (fs::path(dataDir) / "prefs.db").string();
    if (writable) {
        services.prefs = eng::SqlitePreferences::openOrMemory(prefsFile);
    } else {
        ringside::XmlPath::TurnSavesOff();
        services.prefs = eng::SqlitePreferences::memoryCopyOf(prefsFile);
    }
    services.random.seed(options.seed.value_or(std::random_device{}()));
    eng::assets().setRoot(assetDir);
    if (options.offline) services.online = [] { return false; };
    return writable;
}

// Says where the saves go, recovers the ones a killed run left half written, and reads the
// deployment settings that the bundled config may override.
void prepareSaves(const DataFolder& folder, bool writable, const std::string& readOnlyReason) {
    eng::logInfo(
        "data folder: " + folder.path +
        (folder.scratch ? " (for this run only: removed at the end; --data-dir keeps one)" : ""));
    if (!writable) {
        eng::logWarning("the data folder " + folder.path + " cannot be written (" + readOnlyReason +
                        "): playing on, but saves are off and progress will not be saved");
    }
    ringside::XmlPath::RecoverSaves(&ringside::SavedRecords::Problem);
    try {
        const eng::Json config = eng::assets().loadJson("Config/deployment");
        if (auto it = config.find("storeLink"); it != config.end() && it->is_string())
            ringside::GameConfig::storeLink = it->get<std::string>();
    } catch (const eng::AssetError&) {
        // The ads and the start screen each say what they fall back to; the store link keeps
        // its default.
    }
}

// The SDL backend with the window the options ask for, or nullptr and why in noWindow.
std::unique_ptr<eng::Backend> openWindow(const app::Options& options, std::string& noWindow) {
    // A size given on the command line is for this run only; otherwise the window opens
    // where the player left it.
    return eng::makeSdlBackend(
        {.width = options.windowWidth,
         .height = options.windowHeight,
         .remember = options.windowWidth > 0 ? nullptr : eng::services().prefs.get(),
         .fullscreen = options.fullscreen,
         .frameStats = options.frameStats,
         .renderer = eng::parseRendererMode(options.renderer).value_or(eng::RendererMode::Auto),
         .noWindowReason = &noWindow});
}

// A window's backend, or the headless one when asked or when no window opens (headless then
// says so). Returns the exit code to stop with when no window opens for a run without an end.
std::optional<int> makeBackend(const app::Options& options, std::unique_ptr<eng::Backend>& backend,
                               bool& headless) {
    if (!options.headless) {
        std::string noWindow;
        backend = openWindow(options, noWindow);
        // Without a window and without an end, the game would run unseen forever.
        if (!backend && options.frames == 0 && options.autoplay == 0) {
            std::cerr << "ringside: " << noWindow
                      << ", so no window can open; run with --headless (or --frames N or "
                         "--autoplay N) to play without one\n";
            return 1;
        }
        if (!backend) eng::logInfo(noWindow + ": running without a window");
    }
    headless = !backend;
    if (!backend) {
        backend = std::make_unique<eng::HeadlessBackend>();
        if (options.windowWidth > 0) {
            eng::screen().width = options.windowWidth;
            eng::screen().height = options.windowHeight;
        }
    }
    return std::nullopt;
}

// What the game wires on its bus for the whole run, above the match: every part that follows
// an announcement whichever scene is up, one member per layer that has one. Made before the
// first scene loads; it ends after the engine, and its subscriptions with it. Behaviours that
// listen only while they are out (the advertiser, the HUD) hold their own EventListener members.
struct GameWiring {
    // A match opening opens the HUD, a knock-out the revive offer or the result, the league
    // its table and its season's screens (the list is in ScreenWiring.h).
    ringside::ScreenWiring screens;
};

// The game put together: its wiring, the engine with its systems, and what drives it when
// asked (the career bot, the screen opener).
struct Game {
    std::unique_ptr<GameWiring> wiring;  // before the engine, so it outlives it
    std::unique_ptr<eng::Engine> engine;
    ringside::CareerBot* bot = nullptr;
    ringside::ScreenOpener* opener = nullptr;
    bool headless = false;  // no window: nothing looks at the frames
};

// The bot and the screen opener, when asked for. They act in frameBegin, before the UI
// delivers the pointer, so they come before the UiSystem.
void addDrivers(const app::Options& options, Game& game) {
    if (options.autoplay > 0) {
        game.bot = game.engine->addSystem(std::make_unique<ringside::CareerBot>(
            options.autoplay, std::cout,
            ringside::CareerBot::Settings{.spend = !options.noSpend, .steer = !options.idle}));
        game.bot->SetRewardVisits(!options.noRewards);
    }
    if (!options.open.empty())
        game.opener =
            game.engine->addSystem(std::make_unique<ringside::ScreenOpener>(options.open));
}

// The wiring, then the engine on the backend with its systems in their order.
Game makeGame(const app::Options& options, std::unique_ptr<eng::Backend> backend, bool headless) {
    Game game;
    game.headless = headless;
    game.wiring = std::make_unique<GameWiring>();
    game.engine = std::make_unique<eng::Engine>(std::move(backend));
    game.engine->addSystem(std::make_unique<eng::PhysicsWorld>());
    auto* drawing = game.engine->addSystem(std::make_unique<eng::RenderSystem>());
    // Without a window nothing looks at the frames, unless a screenshot of the last is asked.
    drawing->setListWanted(!headless || !options.screenshot.empty());
    game.engine->addSystem(
        std::make_unique<eng::AudioSystem>(headless ? nullptr : eng::makeSdlAudioDevice()));
    addDrivers(options, game);
    game.engine->addSystem(std::make_unique<eng::UiSystem>());
    game.engine->addSystem(std::make_unique<eng::AdSystem>(eng::AdConfig::loadDeployment()));
    eng::logInfo(std::string("backend: ") + game.engine->backend().name());
    return game;
}

// Returns the exit code to stop with when the content has no such scene, naming those it has.
std::optional<int> checkScene(const std::string& scene, const std::string& assetDir) {
    if (eng::assets().hasTemplate("Scene/" + scene)) return std::nullopt;
    std::string names;
    for (const std::string& path : eng::assets().listTemplates("Scene/"))
        names += (names.empty() ? "" : ", ") + path.substr(path.rfind('/') + 1);
    std::cerr << "ringside: no scene '" << scene << "' under " << assetDir
              << "; the scenes are: " << names << "\n";
    return 1;
}

// Until the bot is done, or the frame limit. Counts the frames run in `frames`; returns the
// exit code 2 when the bot played fewer matches than asked before a limit it was not given.
std::optional<int> runBot(const app::Options& options, Game& game, long long& frames) {
    ringside::CareerBot& bot = *game.bot;
    // A match is about 60 s, so a generous cap keeps a stuck run from going on forever.
    const long long cap =
        options.frames > 0 ? options.frames : 60LL * 60 * 4 * (options.autoplay + 1);
    while (!bot.Done() && frames < cap && !game.engine->quitting()) {
        game.engine->runFrame();
        ++frames;
    }
    bot.PrintTable(std::cout);
    if (!bot.Done() && options.frames > 0 && frames >= options.frames) {
        // Asked to stop early (a look at a match in progress): not a failure.
        eng::logInfo("stopped at --frames after " + std::to_string(bot.Played()) + " of " +
                     std::to_string(options.autoplay) + " matches");
    } else if (!bot.Done()) {
        std::cerr << "ringside: the bot played " << bot.Played() << " of " << options.autoplay
                  << " matches before the frame limit\n";
        return 2;
    }
    return std::nullopt;
}

// --frames counts from the opening of the screen (start-up takes a second first); a screen
// that never opens stops the run after a minute. Returns the frames run.
long long runOpenedScreen(const app::Options& options, Game& game) {
    long long frames = 0, shown = 0;
    while (shown < options.frames && frames < 60LL * 60 + options.frames &&
           !game.engine->quitting()) {
        game.engine->runFrame();
        ++frames;
        if (game.opener->Opened()) ++shown;
    }
    return frames;
}

// The frames of this run: the bot's career, a look at an opened screen, or the plain loop
// (--frames, else 600 headless, else until the window closes). Counts them in `frames`;
// returns the exit code to stop with, or nothing to go on.
std::optional<int> runFrames(const app::Options& options, Game& game, long long& frames) {
    if (game.bot) return runBot(options, game, frames);
    if (game.opener && options.frames > 0) {
        frames = runOpenedScreen(options, game);
    } else {
        frames =
            game.engine->run(options.frames > 0 ? options.frames : (options.headless ? 600 : 0));
    }
    return std::nullopt;
}

// Writes the last frame to the file --screenshot names: the window's picture, or the drawing
// of the last frame without one. Returns whether it was written.
bool writeScreenshot(const std::string& file, Game& game) {
    bool ok = game.engine->backend().screenshot(file);
    if (!ok && game.headless)
        if (auto* render = game.engine->system<eng::RenderSystem>())
            ok = eng::renderDrawListToPng(render->drawList(), eng::screen().width,
                                          eng::screen().height, file);
    return ok;
}

// Says how the run ended and writes the screenshot if one was asked. Returns the exit code.
int finish(const app::Options& options, Game& game, long long frames) {
    eng::logInfo("ran " + std::to_string(frames) + " frames; last scene '" +
                 game.engine->sceneName() + "'");
    if (!options.screenshot.empty() && !writeScreenshot(options.screenshot, game)) {
        std::cerr << "ringside: could not write the screenshot " << options.screenshot << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

// Options, the data folder and the platform's services, then the game put together on its
// backend, its first scene loaded and its frames run.
static int run(int argc, char** argv) {
    app::Options options;
    if (auto code = app::parseOptions(argc, argv, options)) return *code;
    if (options.verbose) eng::setMinLogLevel(eng::LogLevel::Debug);
    DataFolder folder;  // before the game, so it outlives it
    if (auto code = makeDataFolder(options, folder)) return *code;
    if (auto code = lockDataFolder(folder)) return *code;
    const std::string assetDir = options.assetDir.empty() ? findAssets(argv[0]) : options.assetDir;
    std::string readOnlyReason;
    const bool writable = setUpServices(options, folder.path, assetDir, readOnlyReason);
    prepareSaves(folder, writable, readOnlyReason);

    std::unique_ptr<eng::Backend> backend;
    bool headless = false;
    if (auto code = makeBackend(options, backend, headless)) return *code;
    Game game = makeGame(options, std::move(backend), headless);
    const std::string scene = options.scene.empty() ? "Start" : options.scene;
    if (auto code = checkScene(scene, assetDir)) return *code;
    if (!game.engine->loadSceneNow(scene)) return 1;
#ifdef __EMSCRIPTEN__
    // In a page the frames are the browser's to call: the game goes on after this returns.
    if (!game.bot && !game.opener && options.frames == 0 && !headless) {
        eng::runInPage(std::move(game.engine), std::move(game.wiring));
        return 0;
    }
#endif
    long long frames = 0;
    if (auto code = runFrames(options, game, frames)) return *code;
    return finish(options, game, frames);
}

int main(int argc, char** argv) {
    // Whatever escapes (a content file the checks did not foresee, memory running out) ends the
    // run with one clear line and a failure code, never with an abort.
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "ringside: " << e.what() << "\n";
        return 1;
    }
}
