#include "engine/backend/sdl/SdlBackend.h"

#include <cstdlib>

#include <algorithm>

#include "engine/backend/sdl/SdlSnapshot.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/Services.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Engine.h"

namespace eng {

std::unique_ptr<Backend> makeSdlBackend(const SdlOptions& options) {
    // A touch must reach the game once, as a touch; SDL's mouse copies of it are also
    // filtered by id below, in case a platform ignores the hint.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
#if defined(__linux__) && !defined(__ANDROID__)
    // On a Linux desktop the display is named in the environment; without one there is no
    // point asking SDL (it would try every driver and print its own complaints).
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) {
        logInfo("no display (DISPLAY and WAYLAND_DISPLAY are not set): running without a window");
        return nullptr;
    }
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        logInfo(std::string("no display (") + SDL_GetError() + "): running without a window");
        return nullptr;
    }
    // SDL falls back to drivers that draw nowhere when no desktop is reachable; treat those as
    // no display at all rather than open an invisible window.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver.empty() || driver == "offscreen" || driver == "dummy" || driver == "evdev") {
        logInfo("no display (video driver '" + driver + "'): running without a window");
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    sdl::WindowPtr window(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                           SDL_WINDOWPOS_CENTERED, std::max(1, options.width),
                                           std::max(1, options.height), flags));
    if (!window) {
        logInfo(std::string("no window (") + SDL_GetError() + "): running without a window");
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    Uint32 rflags = SDL_RENDERER_ACCELERATED;
    if (options.vsync) rflags |= SDL_RENDERER_PRESENTVSYNC;
    sdl::RendererPtr renderer(SDL_CreateRenderer(window.get(), -1, rflags));
    if (!renderer) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer) {
        logInfo(std::string("no renderer (") + SDL_GetError() + "): running without a window");
        window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    return std::make_unique<SdlBackend>(std::move(window), std::move(renderer), options);
}

SdlBackend::SdlBackend(sdl::WindowPtr window, sdl::RendererPtr renderer, const SdlOptions& options)
    : window_(std::move(window)),
      renderer_(std::move(renderer)),
      drawer_(renderer_.get()),
      fullscreen_(options.fullscreen) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_.get(), &info);
    updateScreenSize();
    logInfo(std::string("window ") + std::to_string(screen().width) + "x" +
            std::to_string(screen().height) + " pixels, renderer " + (info.name ? info.name : "?"));
    lastBegin_ = SDL_GetPerformanceCounter();
    nextDeadline_ = lastBegin_;
    // Addresses go to the system's own opener (no shell); only web addresses are handed on.
    if (!services().openUrl)
        services().openUrl = [](const std::string& address) {
            const bool web = address.rfind("https://", 0) == 0 || address.rfind("http://", 0) == 0;
            if (!web) {
                logWarning("not a web address, not opened: " + address);
                return false;
            }
            return SDL_OpenURL(address.c_str()) == 0;
        };
}

SdlBackend::~SdlBackend() {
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
    const float dt = static_cast<float>(static_cast<double>(now - lastBegin_) / freq);
    lastBegin_ = now;

    input().beginFrame();
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
    touches_.publish(input());
    updateScreenSize();
    return dt;
}

void SdlBackend::handle(const SDL_Event& e) {
    Input& in = input();
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    in.setFocus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    in.setFocus(false);
                    touches_.cancelAll(in);
                    if (in.pointerHeld()) in.releasePointer(in.pointerPosition());
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    minimised_ = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    minimised_ = false;
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    quit_ = true;
                    break;
                default:
                    break;
            }
            break;
        case SDL_KEYDOWN:
            if (e.key.repeat) break;
            if (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE ||
                e.key.keysym.scancode == SDL_SCANCODE_AC_BACK)
                in.pressBack();
            if (e.key.keysym.scancode == SDL_SCANCODE_F11) {
                in.pressFullscreenToggle();
                setFullscreen(!fullscreen_);
            }
            break;
        // Mouse copies of touches carry SDL_TOUCH_MOUSEID: the finger events below already
        // delivered them.
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                in.pressPointer(
                    toPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                in.releasePointer(
                    toPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID && touches_.fingerCount() == 0)
                in.movePointer(
                    toPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which != SDL_TOUCH_MOUSEID)
                in.turnWheel(static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED
                                                    ? -e.wheel.y
                                                    : e.wheel.y));
            break;
        // Finger positions come normalised to the window (0..1).
        case SDL_FINGERDOWN:
            touches_.fingerDown(static_cast<long long>(e.tfinger.fingerId),
                                {e.tfinger.x * static_cast<float>(screen().width),
                                 e.tfinger.y * static_cast<float>(screen().height)},
                                in);
            break;
        case SDL_FINGERMOTION:
            touches_.fingerMove(static_cast<long long>(e.tfinger.fingerId),
                                {e.tfinger.x * static_cast<float>(screen().width),
                                 e.tfinger.y * static_cast<float>(screen().height)},
                                in);
            break;
        case SDL_FINGERUP:
            touches_.fingerUp(static_cast<long long>(e.tfinger.fingerId),
                              {e.tfinger.x * static_cast<float>(screen().width),
                               e.tfinger.y * static_cast<float>(screen().height)},
                              in);
            break;
        default:
            break;
    }
}

void SdlBackend::setFullscreen(bool on) {
    if (SDL_SetWindowFullscreen(window_.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
        fullscreen_ = on;
    else
        logWarning(std::string("full screen not available: ") + SDL_GetError());
    updateScreenSize();
}

void SdlBackend::endFrame(Engine& engine) {
    if (!minimised_) {
        const RenderSystem* rs = engine.system<RenderSystem>();
        drawer_.draw(rs ? rs->drawList() : DrawList{});
        SDL_RenderPresent(renderer_.get());
    }
    holdFrameRate();
}

void SdlBackend::holdFrameRate() {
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
    const RenderSystem* rs = engine_->system<RenderSystem>();
    drawer_.draw(rs ? rs->drawList() : DrawList{});
    return saveRendererPng(renderer_.get(), path);
}

}  // namespace eng
