#pragma once
// A real window through SDL2: resizable (at least 640x360), HiDPI-aware, drawn with an SDL
// renderer with vsync and held to the target frame rate (60 by default) whatever the
// display's refresh rate. Without a size it opens at 1280x720 or the largest 16:9 size that
// fits the display's usable area, or where the remembered placement says. F11 toggles
// desktop full screen; Escape, the Android back key and a pad's B press "back"; P and Start
// "pause"; Enter and A "confirm"; arrows, WASD, the d-pad and the left stick steer. Game
// controllers are picked up when plugged in. Closing the window asks the engine to quit.
// While minimised nothing is drawn.
//
//   auto backend = eng::makeSdlBackend({.fullscreen = opts.fullscreen});
//   if (!backend) backend = std::make_unique<eng::HeadlessBackend>();  // no display
//   eng::Engine engine(std::move(backend));
//
// eng::screen() is the real drawable size in pixels; DrawList coordinates are those pixels.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/RendererChoice.h"
#include "engine/backend/sdl/SdlDrawer.h"
#include "engine/backend/sdl/SdlHandles.h"
#include "engine/core/Backend.h"
#include "engine/input/SteerState.h"
#include "engine/input/TouchTracker.h"
#include "engine/platform/WindowPlacement.h"

namespace eng {

class Preferences;

struct SdlOptions {
    int width = 0;  // window size in screen points (pixels on a normal display); 0: see above
    int height = 0;
    // Where the window's size and position are kept between runs (read at opening, written
    // when the window closes); nullptr: not kept.
    Preferences* remember = nullptr;
    bool fullscreen = false;  // desktop full screen
    bool vsync = true;
    bool hidden = false;  // no visible window (still draws; for tools)
    // Off (benchmarks): frames follow each other at once, each one step of 1/target frame
    // rate seconds, so what a frame costs is measured uncapped on the game's own timeline.
    bool paced = true;
    // Each frame's work (from taking the events to presenting, the wait for the next frame
    // left out) is gathered, and the figures logged when the window closes.
    bool frameStats = false;
    // Auto: the accelerated renderer, unless its GL runs on the processor (RendererChoice.h).
    RendererMode renderer = RendererMode::Auto;
    std::string title = "Ringside";
    // When no window can open: why ("no display (...)"), written here for the caller to say as
    // it sees fit; nullptr: logged as "...: running without a window".
    std::string* noWindowReason = nullptr;
};

class SdlBackend : public Backend {
  public:
    // Use makeSdlBackend; this takes a window and renderer that are already open.
    SdlBackend(sdl::WindowPtr window, sdl::RendererPtr renderer, const SdlOptions& options);
    ~SdlBackend() override;

    const char* name() const override { return "sdl"; }
    void attach(Engine& engine) override { engine_ = &engine; }
    float beginFrame(Engine& engine) override;
    void endFrame(Engine& engine) override;
    bool quitRequested() const override { return quit_; }
    bool headless() const override { return false; }
    // Draws the last frame again (without showing it) and writes it as PNG.
    bool screenshot(const std::string& path) override;

    void setFullscreen(bool on);
    bool fullscreen() const { return fullscreen_; }

  private:
    // One event, by family: the window's, keys, pads, the mouse, fingers.
    void handle(const SDL_Event& e);
    void handleWindow(const SDL_WindowEvent& w);
    void handleKey(const SDL_KeyboardEvent& k);
    void handlePadAxis(const SDL_ControllerAxisEvent& a);
    void handlePadButton(const SDL_ControllerButtonEvent& b);
    void handleMouse(const SDL_Event& e);
    void handleFinger(Uint32 type, const SDL_TouchFingerEvent& f);
    Vec2 toPixels(float windowX, float windowY) const;  // window points -> drawable pixels
    void updateScreenSize();
    void holdFrameRate();
    // The drawn frame to the screen: only the rectangles that changed, when the drawer knows
    // them and the renderer draws into the window's surface.
    void present();
    void openController(int deviceIndex);
    void closeController(SDL_JoystickID id);
    void rememberPlacement();
    void logFrameStats() const;

    sdl::WindowPtr window_;
    sdl::RendererPtr renderer_;
    SdlDrawer drawer_;
    bool presentRects_ = false;  // present() may send parts of the window's surface
    TouchTracker touches_;
    SteerState steer_;
    std::vector<sdl::ControllerPtr> controllers_;
    Preferences* remember_ = nullptr;
    WindowRect windowed_;       // the last size and position out of full screen, points
    Engine* engine_ = nullptr;  // the engine this backend serves; it owns the backend
    bool quit_ = false;
    bool fullscreen_ = false;
    bool minimised_ = false;
    Uint64 lastBegin_ = 0;     // performance counter at the previous beginFrame
    Uint64 nextDeadline_ = 0;  // performance counter at which the next frame may start
    bool paced_ = true;
    // Frames' work, in tenths of a millisecond (the last bucket takes everything longer).
    bool frameStats_ = false;
    std::array<int, 1001> workTenthsMs_{};
    long long statFrames_ = 0;
    double workSeconds_ = 0;
};

// Opens the window. Returns nullptr (one log line) when no display can be opened, so the
// caller can fall back to the headless backend.
std::unique_ptr<Backend> makeSdlBackend(const SdlOptions& options = {});

}  // namespace eng
