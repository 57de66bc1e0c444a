/*
 * Runs the SDL backend, the off-screen snapshot and the mixer for real, and checks what comes out
 * of them: pixels, input, window sizes and playing voices. A window test skips itself without a
 * DISPLAY, then makes a TestDriver, a backend and an Engine that takes the backend over, in that
 * order. Events are pushed into SDL's queue and show in input() only after a frame has run, so
 * each check follows a runFrame. Pictures go out as PNG files and are read back through Picture.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/backend/sdl/SdlAudioDevice.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlSnapshot.h"
#include "engine/backend/sdl/SystemFont.h"
#include "engine/input/Input.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/platform/WindowPlacement.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "support/BuildPaths.h"
#include "support/ScratchDir.h"
#include "support/TestDriver.h"

using namespace eng;

namespace {

// Channels 0 to 255, held as int so that gtest prints them as numbers and differences can go below
// zero.
struct Pixel {
    int r, g, b;
};

// Reads a pixel of a PNG written by the game.
class Picture {
  public:
    // A file that cannot be loaded or converted leaves rgba_ empty, which ok() reports. RGBA32
    // puts the bytes in the order r, g, b, a on any machine, whatever format the PNG was loaded
    // in.
    explicit Picture(const std::string& file) : surface_(IMG_Load(file.c_str())) {
        if (surface_)
            rgba_.reset(SDL_ConvertSurfaceFormat(surface_.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    // To be checked before the size or a pixel is asked for: those read through rgba_ without a
    // test of their own.
    bool ok() const { return rgba_ != nullptr; }
    int width() const { return rgba_->w; }
    int height() const { return rgba_->h; }
    // The point must lie inside the picture. Rows are stepped by pitch, in bytes, as a row may be
    // longer than its width times 4.
    Pixel at(int x, int y) const {
        const auto* p = static_cast<const Uint8*>(rgba_->pixels) + y * rgba_->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }

  private:
    sdl::SurfacePtr surface_;
    sdl::SurfacePtr rgba_;
};

// Sets an environment variable for the test's duration.
class ScopedEnv {
  public:
    // Only the pointer to the name is kept, so the name must outlive this object; the tests pass
    // literals.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            // Copied before setenv runs, which may overwrite or free what getenv pointed to.
            old_ = old;
            had_ = true;
        }
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (had_)
            setenv(name_, old_.c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    const char* name_;
    std::string old_;
    // Tells a variable that was set to an empty value from one that was not set, so that each is
    // put back as it was.
    bool had_ = false;
};

// A dark frame with a red square in the middle and a white text below it.
DrawList sampleFrame(int w, int h) {
    DrawList list;
    // 0.1 of 255 is 25.5, which the snapshot test looks for in the corner as 26, give or take 2.
    list.clearColor = {0.1f, 0.1f, 0.1f, 1};
    const float cx = static_cast<float>(w) / 2, cy = static_cast<float>(h) / 2;
    // An 80 pixel square: in a 320 by 240 frame it covers x 120 to 200 and y 80 to 160, with the
    // tested pixel (160, 120) at its centre.
    const Vec2 quad[4] = {
        {cx - 40, cy - 40}, {cx + 40, cy - 40}, {cx + 40, cy + 40}, {cx - 40, cy + 40}};
    list.addQuad(findSprite("Sprite/Shape/square"), quad, {1, 0, 0, 1});
    DrawCommand& text = list.addText("ROUND 1");
    text.fontSize = 40;
    text.bold = true;
    text.color = Color::white();
    text.rectX = 0;
    // At 240 high the text's box runs from y 180 to the bottom edge, clear of the square; the test
    // counts bright pixels in just that strip.
    text.rectY = cy + 60;
    text.rectW = static_cast<float>(w);
    text.rectH = 60;
    return list;
}

// Counts pixels from (x0, y0) up to but not including (x1, y1). Asking for green as well as red
// keeps the red square out of the count.
int brightPixelsIn(const Picture& p, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += p.at(x, y).r > 200 && p.at(x, y).g > 200;
    return n;
}

TEST(SdlSnapshotTest, AListDrawsOffScreenWithoutADisplay) {
    TestDriver driver;
    const testsupport::ScratchDir scratch;
    const std::string file = scratch.file("offscreen.png");
    ASSERT_TRUE(renderDrawListToPng(sampleFrame(320, 240), 320, 240, file));
    Picture p(file);
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(p.width(), 320);
    const Pixel centre = p.at(160, 120);
    EXPECT_GT(centre.r, 240);
    EXPECT_LT(centre.g, 20);
    const Pixel corner = p.at(2, 2);
    EXPECT_NEAR(corner.r, 26, 2);
    // Where no system font is found the text is not checked, and the rest of the test still
    // counts.
    if (!findSystemFont(true).empty()) {
        EXPECT_GT(brightPixelsIn(p, 0, 180, 320, 240), 50) << "the text was drawn";
    }
}

// SDL cannot start a video driver of this name, so the factory must answer with null instead of a
// backend that has no window. ScopedEnv puts the variable back for the window tests that follow.
TEST(SdlBackendTest, WithoutADisplayTheFactoryGivesNothing) {
    ScopedEnv env("SDL_VIDEODRIVER", "no-such-driver");
    EXPECT_EQ(makeSdlBackend(), nullptr);
}

TEST(SdlBackendTest, TheWindowDrawsASpriteAndTakesAScreenshot) {
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY (the test scripts run this under xvfb-run)";
    TestDriver driver;
    // Without vsync the frames do not wait for the display's refresh.
    auto backend = makeSdlBackend({.width = 640, .height = 360, .vsync = false});
    ASSERT_NE(backend, nullptr);
    EXPECT_FALSE(backend->headless());
    // The engine owns the backend from here on and the local pointer is null, so the screenshot
    // below goes through engine.backend().
    Engine engine(std::move(backend));
    engine.addSystem(std::make_unique<RenderSystem>());
    Node* cam = engine.scene().createNode("camera");
    cam->setLocalPosition({0, 0, -10});
    auto* camera = cam->add<Camera>();
    camera->background = {0.1f, 0.2f, 0.3f, 1};
    auto* sprite = engine.scene().createNode("box")->add<SpriteRenderer>();
    sprite->sprite = "Sprite/Shape/square";
    sprite->size = {3, 3};
    sprite->color = {1, 0.8f, 0, 1};
    for (int i = 0; i < 3; ++i) engine.runFrame();
    EXPECT_EQ(screen().width, 640) << "the drawable size";
    EXPECT_EQ(screen().height, 360);

    const testsupport::ScratchDir scratch;
    const std::string file = scratch.file("window.png");
    ASSERT_TRUE(engine.backend().screenshot(file));
    Picture p(file);
    ASSERT_TRUE(p.ok());
    ASSERT_EQ(p.width(), 640);
    const Pixel centre = p.at(320, 180);
    EXPECT_GT(centre.r, 240);
    // The sprite's green, 0.8 of 255, is 204.
    EXPECT_NEAR(centre.g, 204, 3);
    EXPECT_LT(centre.b, 10);
    const Pixel corner = p.at(5, 5);
    // 0.3 of 255 is 76.5, rounded to 77.
    EXPECT_NEAR(corner.b, 77, 3) << "the camera's background";
}

// On SDL's software renderer the drawer fills turned pictures itself, writing straight into
// the window's own pixels: after each frame, a turning square filled so is in the pixels the
// window sends to the screen.
TEST(SdlBackendTest, WhatTheDrawerFillsLandsInTheWindowsOwnPixels) {
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY (the test scripts run this under xvfb-run)";
    TestDriver driver;
    // Software is forced so that the drawer's own filling is tested whatever GL the machine has.
    auto backend = makeSdlBackend(
        {.width = 640, .height = 360, .vsync = false, .renderer = RendererMode::Software});
    ASSERT_NE(backend, nullptr);
    Engine engine(std::move(backend));
    engine.addSystem(std::make_unique<RenderSystem>());
    Node* cam = engine.scene().createNode("camera");
    cam->setLocalPosition({0, 0, -10});
    cam->add<Camera>()->background = {0.1f, 0.2f, 0.3f, 1};
    Node* box = engine.scene().createNode("box");
    auto* sprite = box->add<SpriteRenderer>();
    sprite->sprite = "Sprite/Shape/square";
    sprite->size = {3, 3};
    sprite->color = {0.2f, 0.9f, 0.3f, 1};
    SDL_Window* window = nullptr;
    // The backend is not asked for its window, so it is looked up by id. SDL counts ids from 1,
    // and windows of earlier tests may have used up the first ones.
    for (Uint32 id = 1; id < 64 && !window; ++id) window = SDL_GetWindowFromID(id);
    ASSERT_NE(window, nullptr);
    // Turning, so it is filled as triangles every frame rather than copied.
    for (int i = 0; i < 4; ++i) {
        // Turns of 20, 27, 34 and 41 degrees: the square is never upright and differs in each
        // frame.
        box->setLocalRotation(20.0f + 7.0f * static_cast<float>(i));
        engine.runFrame();
        // Asked for again after each frame, since SDL may replace a window's surface, which would
        // leave an older pointer dangling.
        SDL_Surface* shown = SDL_GetWindowSurface(window);
        ASSERT_NE(shown, nullptr);
        Uint8 r = 0, g = 0, b = 0;
        // Reads one pixel into r, g and b, taking 4 bytes a pixel; SDL_GetRGB sorts out the
        // channel order of the window's format.
        const auto at = [&](int x, int y) {
            SDL_GetRGB(*reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(shown->pixels) +
                                                        y * shown->pitch + x * 4),
                       shown->format, &r, &g, &b);
        };
        at(shown->w / 2, shown->h / 2);
        // The sprite's colour in bytes: 0.2, 0.9 and 0.3 of 255 are 51, 229.5 and 76.5.
        EXPECT_NEAR(r, 51, 3) << "frame " << i;
        EXPECT_NEAR(g, 230, 3) << "frame " << i;
        EXPECT_NEAR(b, 77, 3) << "frame " << i;
        at(5, 5);
        EXPECT_NEAR(b, 77, 3) << "the camera's background, frame " << i;
    }
}

TEST(SdlBackendTest, EventsBecomeInputAndTouchesArriveOnce) {
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY (the test scripts run this under xvfb-run)";
    TestDriver driver;
    auto backend = makeSdlBackend({.width = 640, .height = 360, .vsync = false});
    ASSERT_NE(backend, nullptr);
    Engine engine(std::move(backend));
    engine.runFrame();

    // SDL copies the event into its queue, so the one local event can be cleared and filled again
    // for the next push.
    auto push = [](SDL_Event e) { SDL_PushEvent(&e); };
    SDL_Event e{};
    // A mouse copy of a touch is ignored; the finger itself presses the pointer.
    e.type = SDL_MOUSEBUTTONDOWN;
    // This id marks a mouse event that SDL made from a touch. Its point (10, 10) is far from the
    // finger's, so the position checked below tells which of the two was taken.
    e.button.which = SDL_TOUCH_MOUSEID;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 10;
    e.button.y = 10;
    push(e);
    // SDL_Event is a union: without clearing, fields of the last event would show through in the
    // next.
    e = {};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 5;
    // SDL gives finger positions as fractions of the window: 0.5 of 640 by 360 is the point (320,
    // 180).
    e.tfinger.x = 0.5f;
    e.tfinger.y = 0.5f;
    push(e);
    e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    push(e);
    engine.runFrame();
    EXPECT_TRUE(input().pointerDown());
    EXPECT_EQ(input().pointerPosition(), (Vec2{320, 180}));
    EXPECT_EQ(input().touchCount(), 1);
    EXPECT_TRUE(input().backPressed());

    e = {};
    e.type = SDL_FINGERUP;
    e.tfinger.fingerId = 5;
    e.tfinger.x = 0.5f;
    e.tfinger.y = 0.5f;
    push(e);
    e = {};
    e.type = SDL_MOUSEBUTTONDOWN;
    // Any id but the touch one is a real mouse. The finger's release and this press fall in the
    // same frame, so both edges must be seen in it.
    e.button.which = 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 40;
    e.button.y = 30;
    push(e);
    engine.runFrame();
    EXPECT_TRUE(input().pointerUp());
    EXPECT_TRUE(input().pointerDown()) << "a real mouse press";
    EXPECT_EQ(input().pointerPosition(), (Vec2{40, 30}));
    // No key-up was sent for the back key, so it is the passing of a frame that clears the edge.
    EXPECT_FALSE(input().backPressed()) << "edges last one frame";

    EXPECT_FALSE(engine.quitting());
    e = {};
    e.type = SDL_QUIT;
    push(e);
    engine.runFrame();
    EXPECT_TRUE(engine.quitting());
}

TEST(SdlBackendTest, KeysAndAHotPluggedGamepadSteerPauseConfirmAndGoBack) {
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY (the test scripts run this under xvfb-run)";
    TestDriver driver;
    auto backend = makeSdlBackend({.width = 640, .height = 360, .vsync = false});
    ASSERT_NE(backend, nullptr);
    Engine engine(std::move(backend));
    engine.runFrame();
    // Only the scancode is filled in, so keys have to be told by their place on the keyboard, not
    // by the letter they type.
    auto key = [](SDL_Scancode code, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = code;
        SDL_PushEvent(&e);
    };
    key(SDL_SCANCODE_W, true);
    key(SDL_SCANCODE_RIGHT, true);
    engine.runFrame();
    // Up and right together would be (1, 1), longer than one direction alone; brought to length 1
    // each part is 0.7071.
    EXPECT_NEAR(input().steer().x, 0.7071f, 1e-3f);
    EXPECT_NEAR(input().steer().y, 0.7071f, 1e-3f) << "W steers up";
    EXPECT_TRUE(input().keysSteer());
    key(SDL_SCANCODE_W, false);
    key(SDL_SCANCODE_P, true);
    key(SDL_SCANCODE_RETURN, true);
    engine.runFrame();
    // The right arrow has had no key-up yet, so it goes on steering alone.
    EXPECT_EQ(input().steer(), (Vec2{1, 0}));
    EXPECT_TRUE(input().pausePressed());
    EXPECT_TRUE(input().confirmPressed());
    EXPECT_FALSE(input().backPressed());
    key(SDL_SCANCODE_RIGHT, false);
    engine.runFrame();
    EXPECT_EQ(input().steer(), (Vec2{0, 0}));
    EXPECT_FALSE(input().pausePressed()) << "one frame each";

    // A pad plugged in while the game runs: SDL's virtual device stands in for one.
    const int index = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    for (int i = 0; i < 3; ++i) engine.runFrame();  // the added event opens it
    // SDL finds a stick by instance id only once it has been opened, so a result here shows that
    // the backend opened the pad itself. The test only borrows the pointer.
    SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_NE(stick, nullptr) << "the game did not open the plugged-in pad";
    // Sets the pad's state and runs two frames: the change may reach SDL's queue only after the
    // first frame has polled it.
    auto pad = [&](auto set) {
        set();
        for (int i = 0; i < 2; ++i) engine.runFrame();
    };
    pad([&] { SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, -32768); });
    EXPECT_NEAR(input().steer().x, -1, 1e-3f) << "left stick full left";
    EXPECT_NEAR(input().steer().y, 0, 1e-3f);
    // 4000 of 32767 is about 0.12 of the stick's way; it must count as exactly zero, not as slow
    // steering.
    pad([&] { SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 4000); });
    EXPECT_EQ(input().steer(), (Vec2{0, 0})) << "inside the dead zone";
    pad([&] { SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_DPAD_UP, 1); });
    EXPECT_EQ(input().steer(), (Vec2{0, 1}));
    pad([&] { SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_DPAD_UP, 0); });
    EXPECT_EQ(input().steer(), (Vec2{0, 0}));
    struct Press {
        SDL_GameControllerButton button;
        // A pointer to the Input query that the button should set off, so one loop can check all
        // three.
        bool (Input::*edge)() const;
    };
    for (const Press& p : {Press{SDL_CONTROLLER_BUTTON_A, &Input::confirmPressed},
                           Press{SDL_CONTROLLER_BUTTON_B, &Input::backPressed},
                           Press{SDL_CONTROLLER_BUTTON_START, &Input::pausePressed}}) {
        // The two-frame helper will not do here: an edge lasts one frame, and a second frame would
        // clear it before the check.
        SDL_JoystickSetVirtualButton(stick, p.button, 1);
        SDL_JoystickUpdate();  // the press reaches SDL's queue before the frame polls it
        engine.runFrame();
        EXPECT_TRUE((input().*p.edge)()) << SDL_GameControllerGetStringForButton(p.button);
        SDL_JoystickSetVirtualButton(stick, p.button, 0);
        engine.runFrame();
    }
    // Unplugged with the d-pad held: nothing goes on steering.
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1);
    for (int i = 0; i < 2; ++i) engine.runFrame();
    // Steering must be shown to be on first, or the zero after the pad is gone would prove
    // nothing. The button is never released, so only the removal can end it.
    ASSERT_EQ(input().steer(), (Vec2{-1, 0}));
    SDL_JoystickDetachVirtual(index);
    for (int i = 0; i < 3; ++i) engine.runFrame();
    EXPECT_EQ(input().steer(), (Vec2{0, 0}));
}

TEST(SdlBackendTest, TheWindowOpensWhereItWasLeftAndNeverBelowItsMinimum) {
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY (the test scripts run this under xvfb-run)";
    TestDriver driver;
    // Declared outside the blocks because the backends hold a pointer to it, and the first one
    // writes to it as it closes.
    MemoryPreferences prefs;
    {
        // No size is given and nothing is remembered yet, so the backend picks the size itself: 16
        // to 9, within the usable part of the display.
        auto backend = makeSdlBackend({.remember = &prefs, .vsync = false});
        ASSERT_NE(backend, nullptr);
        Engine engine(std::move(backend));
        engine.runFrame();
        SDL_Window* w = SDL_GetWindowFromID(1);
        for (Uint32 id = 1; !w && id < 64; ++id) w = SDL_GetWindowFromID(id);
        ASSERT_NE(w, nullptr);
        int ww = 0, wh = 0;
        SDL_GetWindowSize(w, &ww, &wh);
        EXPECT_NEAR(static_cast<double>(ww) / wh, 16.0 / 9.0, 0.01) << ww << "x" << wh;
        SDL_Rect usable{};
        SDL_GetDisplayUsableBounds(0, &usable);
        EXPECT_LE(ww, usable.w);
        EXPECT_LT(wh, usable.h) << "no room left for a title bar";
        SDL_SetWindowSize(w, 300, 200);  // the minimum holds
        SDL_GetWindowSize(w, &ww, &wh);
        EXPECT_GE(ww, 640);
        EXPECT_GE(wh, 360);
        SDL_SetWindowSize(w, 800, 500);
        SDL_SetWindowPosition(w, 30, 40);
        // Lets the events of the resize and the move reach the backend before it closes.
        for (int i = 0; i < 5; ++i) engine.runFrame();
    }  // closing the window stores where it was
    // Must come after the block: the placement is stored when the engine and its backend are
    // destroyed at its end.
    const auto kept = WindowPlacement::load(prefs);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->w, 800);
    EXPECT_EQ(kept->h, 500);
    {
        auto backend = makeSdlBackend({.remember = &prefs, .vsync = false});
        ASSERT_NE(backend, nullptr);
        Engine engine(std::move(backend));
        engine.runFrame();
        EXPECT_EQ(screen().width, 800) << "the next run opens at the size it was left at";
        EXPECT_EQ(screen().height, 500);
    }
    // A size given for one run is not remembered over the player's.
    {
        // Without a place to remember, this run neither reads nor writes the preferences, so the
        // stored width is still 800 below.
        auto backend = makeSdlBackend({.width = 1024, .height = 576, .vsync = false});
        Engine engine(std::move(backend));
        engine.runFrame();
        EXPECT_EQ(screen().width, 1024);
    }
    EXPECT_EQ(WindowPlacement::load(prefs)->w, 800);
}

TEST(SdlAudioDeviceTest, TheMixerPlaysStopsAndLoopsVoices) {
    TestDriver driver(testsupport::testSourceDir() + "/fixtures/assets");
    // Set before the device is made, as SDL reads it when audio starts. Being declared first, it
    // is also put back only after the device is gone.
    ScopedEnv env("SDL_AUDIODRIVER", "dummy");  // mixes for real, outputs nowhere
    auto device = makeSdlAudioDevice();
    if (!device) GTEST_SKIP() << "the mixer cannot open even the dummy output";
    AudioClipPtr beep = findAudioClip("Audio/beep");  // 0.1 s
    ASSERT_NE(beep, nullptr);
    const VoiceId once = device->play(*beep, 1, false);
    const VoiceId looped = device->play(*beep, 0.5f, true);
    // 0 stands for no voice, and playing(0) is false at the end.
    ASSERT_NE(once, 0u);
    ASSERT_NE(looped, 0u);
    EXPECT_TRUE(device->playing(once));
    // Four times the clip's length: the single voice has surely ended, while the looped one has
    // had to start over several times.
    SDL_Delay(400);
    device->update();
    EXPECT_FALSE(device->playing(once)) << "a 0.1 s clip has ended";
    EXPECT_TRUE(device->playing(looped));
    device->setGain(looped, 0.1f);
    device->stop(looped);
    // The stop shows at once, with no update in between.
    EXPECT_FALSE(device->playing(looped));
    EXPECT_FALSE(device->playing(0));
}

// F11 twice gives the window back its size even with no window manager to restore it (the
// test display has none).
TEST(SdlBackendTest, F11TwiceLeavesFullScreenAtTheWindowsOwnSize) {
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY (the test scripts run this under xvfb-run)";
    TestDriver driver;
    auto backend = makeSdlBackend({.width = 800, .height = 600, .vsync = false});
    ASSERT_NE(backend, nullptr);
    // Taken before the move, because the test needs SdlBackend's own fullscreen(). The object
    // itself stays where it is, so the pointer holds as long as the engine does.
    auto* sdl = static_cast<SdlBackend*>(backend.get());
    Engine engine(std::move(backend));
    for (int i = 0; i < 5; ++i) engine.runFrame();
    // The size the window really got, which is what the second F11 must bring back.
    const int w = screen().width, h = screen().height;
    // The key-up makes the second call a new press and not the same key still held.
    auto f11 = [] {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = SDL_SCANCODE_F11;
        SDL_PushEvent(&e);
        e.type = SDL_KEYUP;
        SDL_PushEvent(&e);
    };
    f11();
    // Changing to and from full screen goes through the window system, whose answer may take
    // several frames to arrive.
    for (int i = 0; i < 30; ++i) engine.runFrame();
    EXPECT_TRUE(sdl->fullscreen());
    f11();
    for (int i = 0; i < 30; ++i) engine.runFrame();
    EXPECT_FALSE(sdl->fullscreen());
    EXPECT_EQ(screen().width, w);
    EXPECT_EQ(screen().height, h);
}

}  // namespace
