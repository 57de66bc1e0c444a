#include "engine/backend/sdl/SdlBackend.h"

#include <cstdio>
#include <cstdlib>

#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>
#endif

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "engine/backend/sdl/SdlSnapshot.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/Services.h"
#include "engine/platform/WebAddress.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Engine.h"

namespace eng {

namespace {

std::optional<SteerState::Dir> steerKey(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_LEFT:
        case SDL_SCANCODE_A:
            return SteerState::Left;
        case SDL_SCANCODE_RIGHT:
        case SDL_SCANCODE_D:
            return SteerState::Right;
        case SDL_SCANCODE_UP:
        case SDL_SCANCODE_W:
            return SteerState::Up;
        case SDL_SCANCODE_DOWN:
        case SDL_SCANCODE_S:
            return SteerState::Down;
        default:
            return std::nullopt;
    }
}

#ifndef __EMSCRIPTEN__
// What the renderer's GL calls itself (GL_RENDERER), or nothing when it is not a GL one. (In a
// page the renderer is the browser's WebGL, whatever it runs on.)
std::string glRendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return {};
    // SDL's GL renderers (opengl, opengles2) leave their context current once made.
    if (std::string_view(info.name).rfind("opengl", 0) != 0 || !SDL_GL_GetCurrentContext())
        return {};
    using GetString = const unsigned char* (*)(unsigned int name);
    constexpr unsigned int kGlRenderer = 0x1F01;  // GL_RENDERER
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}
#endif

// What the frame drew, by reference: `rs ? rs->drawList() : DrawList{}` would make a copy of
// the whole list (its commands, vertices and characters) every frame.
const DrawList& drawListOf(Engine& engine) {
    static const DrawList kNothing;
    const RenderSystem* rs = engine.system<RenderSystem>();
    return rs ? rs->drawList() : kNothing;
}

}  // namespace

std::unique_ptr<Backend> makeSdlBackend(const SdlOptions& options) {
    const auto noWindow = [&options](const std::string& reason) {
        if (options.noWindowReason)
            *options.noWindowReason = reason;
        else
            logInfo(reason + ": running without a window");
    };
    // A touch must reach the game once, as a touch; SDL's mouse copies of it are also
    // filtered by id below, in case a platform ignores the hint.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // When the software renderer is what we get, its window surface goes to the screen through
    // the window system's shared memory rather than through an extra GL texture upload, which
    // costs a software GL more than the copy itself.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
#if defined(__linux__) && !defined(__ANDROID__)
    // On a Linux desktop the display is named in the environment; without one there is no
    // point asking SDL (it would try every driver and print its own complaints).
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
        !std::getenv("SDL_VIDEODRIVER")) {
        noWindow("no display (DISPLAY and WAYLAND_DISPLAY are not set)");
        return nullptr;
    }
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        noWindow(std::string("no display (") + SDL_GetError() + ")");
        return nullptr;
    }
    // SDL falls back to drivers that draw nowhere when no desktop is reachable; treat those as
    // no display at all rather than open an invisible window.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver.empty() || driver == "offscreen" || driver == "dummy" || driver == "evdev") {
        noWindow("no display (video driver '" + driver + "')");
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // Pads are optional: without the subsystem the keyboard still steers.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        logInfo(std::string("no game controllers (") + SDL_GetError() + ")");
    // The remembered placement when it still lies on a display, else the size asked for, else
    // one that fits the first display's usable area with room for the frame.
    SDL_Rect usableBounds{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &usableBounds);
    const WindowRect usable{usableBounds.x, usableBounds.y, usableBounds.w, usableBounds.h};
    std::optional<WindowRect> place;
    if (options.width <= 0 && options.height <= 0 && options.remember) {
        place = WindowPlacement::load(*options.remember);
        bool onDisplay = false;
        for (int i = 0; place && i < SDL_GetNumVideoDisplays(); ++i) {
            SDL_Rect b{};
            if (SDL_GetDisplayUsableBounds(i, &b) != 0) continue;
            const SDL_Rect r{place->x, place->y, place->w, place->h};
            SDL_Rect overlap{};
            // A title bar's worth of it must be reachable to drag it back.
            if (SDL_IntersectRect(&r, &b, &overlap) && overlap.w >= 100 && overlap.h >= 40)
                onDisplay = true;
        }
        if (place && !onDisplay) place = WindowPlacement::centred(usable, place->w, place->h);
    }
    if (!place && options.width > 0 && options.height > 0)
        place =
            WindowPlacement::centred(usable, std::max(WindowPlacement::kMinWidth, options.width),
                                     std::max(WindowPlacement::kMinHeight, options.height));
#ifdef __EMSCRIPTEN__
    // In a page the window is the canvas, sized by the page's style (the whole browser
    // window): open at that size, so SDL follows the canvas as the browser window changes. A
    // phone held upright is narrower than the desktop's smallest window, so no minimum here.
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
    place = WindowPlacement::centred(usable, std::max(1, static_cast<int>(cssWidth)),
                                     std::max(1, static_cast<int>(cssHeight)));
    constexpr bool minimumSize = false;
    // The browser's display-frame callback paces the frames; SDL's swap interval would ask
    // for a main loop timing before the loop exists.
    constexpr bool vsync = false;
#else
    constexpr bool minimumSize = true;
    const bool vsync = options.vsync;
#endif
    // Borders and a title bar are unknown before the window exists; 16 and 48 points cover
    // the common desktops.
    if (!place) place = WindowPlacement::fit(usable, 16, 48);
    // The drawing follows the display's pixels (a browser's device pixel ratio, which the page
    // may cap); the window's own size is in points.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    sdl::WindowPtr window(
        SDL_CreateWindow(options.title.c_str(), place->x, place->y, place->w, place->h, flags));
    if (window && minimumSize)
        SDL_SetWindowMinimumSize(window.get(), WindowPlacement::kMinWidth,
                                 WindowPlacement::kMinHeight);
    sdl::RendererPtr renderer;
    RendererChoice choice = chooseRenderer(options.renderer, {});
    if (window && !choice.software) {
        Uint32 rflags = SDL_RENDERER_ACCELERATED;
        if (vsync) rflags |= SDL_RENDERER_PRESENTVSYNC;
        renderer.reset(SDL_CreateRenderer(window.get(), -1, rflags));
        if (renderer) {
#ifdef __EMSCRIPTEN__
            // In a page the accelerated renderer is the browser's WebGL, whatever draws it.
            choice = {false, "the browser's WebGL"};
#else
            choice = chooseRenderer(options.renderer, glRendererName(renderer.get()));
            if (choice.software) renderer.reset();
#endif
        } else {
            choice = {true, std::string("no accelerated renderer (") + SDL_GetError() + ")"};
        }
    }
    if (window && !renderer)
        renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (renderer)
        logInfo(std::string("drawing with the ") + (choice.software ? "software" : "accelerated") +
                " renderer: " + choice.reason);
    if (!renderer) {
        noWindow(std::string("no renderer (") + SDL_GetError() + ")");
        window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    return std::make_unique<SdlBackend>(std::move(window), std::move(renderer), options);
}

namespace {

// SDL's software renderer on a window: its present sends the window's surface to the screen,
// which the backend may do a part at a time instead. (It is made without asking for vsync,
// so its present waits for nothing; its info lists vsync among what it can do either way.)
bool presentsWindowSurface(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
    return (info.flags & SDL_RENDERER_SOFTWARE) && SDL_RenderGetWindow(renderer);
}

}  // namespace

SdlBackend::SdlBackend(sdl::WindowPtr window, sdl::RendererPtr renderer, const SdlOptions& options)
    : window_(std::move(window)),
      renderer_(std::move(renderer)),
      drawer_(renderer_.get()),
      presentRects_(presentsWindowSurface(renderer_.get())),
      remember_(options.remember),
      fullscreen_(options.fullscreen),
      paced_(options.paced),
      frameStats_(options.frameStats) {
    // Started in full screen, the desktop's size is not a window size to remember.
    if (!fullscreen_) {
        SDL_GetWindowPosition(window_.get(), &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_.get(), &windowed_.w, &windowed_.h);
    }
    // Pads plugged in before the start arrive as added events too.
    SDL_GameControllerEventState(SDL_ENABLE);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_.get(), &info);
    updateScreenSize();
    logInfo(std::string("window ") + std::to_string(screen().width) + "x" +
            std::to_string(screen().height) + " pixels, renderer " + (info.name ? info.name : "?"));
    lastBegin_ = SDL_GetPerformanceCounter();
    nextDeadline_ = lastBegin_;
    if (!services().touchScreen)
        services().touchScreen = [] { return SDL_GetNumTouchDevices() > 0; };
    // Addresses go to the system's own opener (no shell); only web addresses are handed on.
    if (!services().openUrl)
        services().openUrl = [](const std::string& address) {
            if (!isWebAddress(address)) {
                logWarning("not a web address, not opened: " + address);
                return false;
            }
            return SDL_OpenURL(address.c_str()) == 0;
        };
}

SdlBackend::~SdlBackend() {
    if (frameStats_) logFrameStats();
    rememberPlacement();
    controllers_.clear();
    renderer_.reset();
    window_.reset();
    // The video subsystem stays initialised until the process ends: shutting it down unloads
    // the X11 and GL libraries SDL opened, and opening a later window would load them again.
}

void SdlBackend::updateScreenSize() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_.get(), &w, &h) == 0 && w > 0 && h > 0) {
        screen().width = w;
        screen().height = h;
    }
    minimised_ = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0;
    screen().minimised = minimised_;
}

Vec2 SdlBackend::toPixels(float windowX, float windowY) const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_.get(), &ww, &wh);
    const float sx = ww > 0 ? static_cast<float>(screen().width) / static_cast<float>(ww) : 1.0f;
    const float sy = wh > 0 ? static_cast<float>(screen().height) / static_cast<float>(wh) : 1.0f;
    return {windowX * sx, windowY * sy};
}

float SdlBackend::beginFrame(Engine&) {
    const Uint64 now = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    float dt = static_cast<float>(static_cast<double>(now - lastBegin_) / freq);
    lastBegin_ = now;
    if (!paced_)
        dt = 1.0f / static_cast<float>(time().targetFrameRate > 0 ? time().targetFrameRate : 60);

    input().beginFrame();
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
    touches_.publish(input());
    input().setSteer(steer_.direction());
    updateScreenSize();
    return dt;
}

void SdlBackend::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            handleWindow(e.window);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            handleKey(e.key);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            openController(e.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            closeController(e.cdevice.which);
            break;
        case SDL_CONTROLLERAXISMOTION:
            handlePadAxis(e.caxis);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            handlePadButton(e.cbutton);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
            handleMouse(e);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            handleFinger(e.type, e.tfinger);
            break;
        default:
            break;
    }
}

void SdlBackend::handleWindow(const SDL_WindowEvent& w) {
    Input& in = input();
    switch (w.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            in.setFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            in.setFocus(false);
            steer_.clear();  // keys released elsewhere never reach us
            touches_.cancelAll(in);
            if (in.pointerHeld()) in.releasePointer(in.pointerPosition());
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised_ = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            minimised_ = false;
            drawer_.outputLost();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            drawer_.outputLost();
            break;
        case SDL_WINDOWEVENT_CLOSE:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT_MOVED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (w.event == SDL_WINDOWEVENT_SIZE_CHANGED) drawer_.outputLost();
            // Full screen and maximised sizes are not what the next run should open at.
            if (!(SDL_GetWindowFlags(window_.get()) &
                  (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED |
                   SDL_WINDOW_MINIMIZED))) {
                SDL_GetWindowPosition(window_.get(), &windowed_.x, &windowed_.y);
                SDL_GetWindowSize(window_.get(), &windowed_.w, &windowed_.h);
            }
            break;
        default:
            break;
    }
}

void SdlBackend::handleKey(const SDL_KeyboardEvent& k) {
    Input& in = input();
    const bool down = k.type == SDL_KEYDOWN;
    const SDL_Scancode code = k.keysym.scancode;
    if (std::optional<SteerState::Dir> dir = steerKey(code)) {
        steer_.key(*dir, down);
        return;
    }
    if (!down || k.repeat) return;
    if (code == SDL_SCANCODE_ESCAPE || code == SDL_SCANCODE_AC_BACK) in.pressBack();
    if (code == SDL_SCANCODE_P) in.pressPause();
    if (code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER) in.pressConfirm();
    if (code == SDL_SCANCODE_F11) {
        in.pressFullscreenToggle();
        setFullscreen(!fullscreen_);
    }
}

void SdlBackend::handlePadAxis(const SDL_ControllerAxisEvent& a) {
    if (a.axis != SDL_CONTROLLER_AXIS_LEFTX && a.axis != SDL_CONTROLLER_AXIS_LEFTY) return;
    // The event names one axis; the pad that sent it knows both.
    SDL_GameController* pad = SDL_GameControllerFromInstanceID(a.which);
    const int x = pad ? SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX)
                      : (a.axis == SDL_CONTROLLER_AXIS_LEFTX ? a.value : 0);
    const int y = pad ? SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY)
                      : (a.axis == SDL_CONTROLLER_AXIS_LEFTY ? a.value : 0);
    steer_.stick(x, y);
}

void SdlBackend::handlePadButton(const SDL_ControllerButtonEvent& b) {
    Input& in = input();
    const bool down = b.type == SDL_CONTROLLERBUTTONDOWN;
    switch (b.button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            steer_.key(SteerState::Left, down, SteerState::Source::Pad);
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            steer_.key(SteerState::Right, down, SteerState::Source::Pad);
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            steer_.key(SteerState::Up, down, SteerState::Source::Pad);
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            steer_.key(SteerState::Down, down, SteerState::Source::Pad);
            break;
        case SDL_CONTROLLER_BUTTON_A:
            if (down) in.pressConfirm();
            break;
        case SDL_CONTROLLER_BUTTON_B:
            if (down) in.pressBack();
            break;
        case SDL_CONTROLLER_BUTTON_START:
            if (down) in.pressPause();
            break;
        default:
            break;
    }
}

// Mouse copies of touches carry SDL_TOUCH_MOUSEID: the finger events already delivered them.
void SdlBackend::handleMouse(const SDL_Event& e) {
    Input& in = input();
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            const Vec2 at =
                toPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            if (e.type == SDL_MOUSEBUTTONDOWN)
                in.pressPointer(at);
            else
                in.releasePointer(at);
            break;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID && touches_.fingerCount() == 0)
                in.movePointer(
                    toPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which != SDL_TOUCH_MOUSEID)
                in.turnWheel(static_cast<float>(
                    e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y));
            break;
        default:
            break;
    }
}

// Finger positions come normalised to the window (0..1).
void SdlBackend::handleFinger(Uint32 type, const SDL_TouchFingerEvent& f) {
    Input& in = input();
    const auto id = static_cast<long long>(f.fingerId);
    const Vec2 at{f.x * static_cast<float>(screen().width),
                  f.y * static_cast<float>(screen().height)};
    if (type == SDL_FINGERDOWN)
        touches_.fingerDown(id, at, in);
    else if (type == SDL_FINGERMOTION)
        touches_.fingerMove(id, at, in);
    else
        touches_.fingerUp(id, at, in);
}

void SdlBackend::openController(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    for (const sdl::ControllerPtr& c : controllers_)
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c.get())) == id) return;
    sdl::ControllerPtr pad(SDL_GameControllerOpen(deviceIndex));
    if (!pad) {
        logWarning(std::string("game controller not opened: ") + SDL_GetError());
        return;
    }
    const char* name = SDL_GameControllerName(pad.get());
    logInfo(std::string("game controller: ") + (name ? name : "unnamed"));
    controllers_.push_back(std::move(pad));
}

void SdlBackend::closeController(SDL_JoystickID id) {
    for (auto it = controllers_.begin(); it != controllers_.end(); ++it)
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(it->get())) == id) {
            controllers_.erase(it);
            // Its held buttons and tilt go with it.
            steer_.clearPad();
            return;
        }
}

void SdlBackend::rememberPlacement() {
    if (!remember_ || windowed_.w < WindowPlacement::kMinWidth ||
        windowed_.h < WindowPlacement::kMinHeight)
        return;
    WindowPlacement::save(*remember_, windowed_);
}

void SdlBackend::setFullscreen(bool on) {
    const bool wasFull = (SDL_GetWindowFlags(window_.get()) &
                          (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
    if (on && !wasFull) {
        // Where to come back to.
        SDL_GetWindowPosition(window_.get(), &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_.get(), &windowed_.w, &windowed_.h);
    }
    if (SDL_SetWindowFullscreen(window_.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) {
        fullscreen_ = on;
        // Without a window manager nothing gives the window its old size back: leaving full
        // screen would keep the desktop's size, cropped. Put it back ourselves.
        if (!on && windowed_.w >= WindowPlacement::kMinWidth &&
            windowed_.h >= WindowPlacement::kMinHeight) {
            SDL_SetWindowSize(window_.get(), windowed_.w, windowed_.h);
            SDL_SetWindowPosition(window_.get(), windowed_.x, windowed_.y);
        }
    } else {
        logWarning(std::string("full screen not available: ") + SDL_GetError());
    }
    updateScreenSize();
}

void SdlBackend::endFrame(Engine& engine) {
    if (!minimised_) {
        drawer_.draw(drawListOf(engine));
        present();
    }
    if (frameStats_) {
        const double work = static_cast<double>(SDL_GetPerformanceCounter() - lastBegin_) /
                            static_cast<double>(SDL_GetPerformanceFrequency());
        const auto bucket = static_cast<std::size_t>(std::clamp(work * 1e4, 0.0, 1000.0));
        ++workTenthsMs_[bucket];
        ++statFrames_;
        workSeconds_ += work;
    }
    if (paced_) holdFrameRate();
}

void SdlBackend::present() {
    const SDL_Rect* rects = nullptr;
    int count = 0;
    if (presentRects_ && drawer_.lastChangedOnly(rects, count)) {
        // The software renderer draws into the window's surface and would send all of it to
        // the screen; when only some rectangles of it changed, those are sent alone.
        SDL_RenderFlush(renderer_.get());
        if (count > 0) SDL_UpdateWindowSurfaceRects(window_.get(), rects, count);
        return;
    }
    SDL_RenderPresent(renderer_.get());
}

void SdlBackend::logFrameStats() const {
    if (statFrames_ == 0) return;
    // The first second (textures loading, pools filling) is in; at 60 frames a second a frame
    // has 16.7 ms.
    long long over = 0, seen = 0;
    double p99 = 0;
    for (std::size_t i = 0; i < workTenthsMs_.size(); ++i) {
        if (i >= 167) over += workTenthsMs_[i];
        seen += workTenthsMs_[i];
        if (p99 == 0 && seen * 100 >= statFrames_ * 99) p99 = static_cast<double>(i + 1) / 10;
    }
    const double mean = workSeconds_ / static_cast<double>(statFrames_) * 1e3;
    char line[240];
    std::snprintf(line, sizeof line,
                  "frames: %lld, work a frame %.2f ms on average (%.0f fps uncapped), 99 %% "
                  "within %.1f ms, %lld over 16.7 ms (%.1f %%)",
                  statFrames_, mean, mean > 0 ? 1000 / mean : 0, p99, over,
                  100.0 * static_cast<double>(over) / static_cast<double>(statFrames_));
    logInfo(line);
}

void SdlBackend::holdFrameRate() {
#ifdef __EMSCRIPTEN__
    // The browser calls each frame at its display's pace; waiting here would only stall it.
    return;
#endif
    const int fps = time().targetFrameRate > 0 ? time().targetFrameRate : 60;
    const Uint64 freq = SDL_GetPerformanceFrequency();
    const Uint64 period = freq / static_cast<Uint64>(fps);
    Uint64 now = SDL_GetPerformanceCounter();
    nextDeadline_ += period;
    // Fell behind by more than a frame (a slow frame, a dragged window): start afresh.
    if (now > nextDeadline_ + period || nextDeadline_ > now + 2 * period) nextDeadline_ = now;
    while (now < nextDeadline_) {
        const Uint64 left = nextDeadline_ - now;
        const Uint64 ms = left * 1000 / freq;
        if (ms > 1)
            SDL_Delay(static_cast<Uint32>(ms - 1));  // sleep most of it, then wait out the rest
        else
            SDL_Delay(0);
        now = SDL_GetPerformanceCounter();
    }
}

bool SdlBackend::screenshot(const std::string& path) {
    if (!engine_) return false;
    drawer_.draw(drawListOf(*engine_));
    return saveRendererPng(renderer_.get(), path);
}

}  // namespace eng
