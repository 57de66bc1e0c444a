#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlDrawer.h"
#include "engine/backend/sdl/SystemFont.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "support/AllocationCounter.h"
#include "support/TestDriver.h"

using namespace eng;

namespace {

constexpr int kW = 320, kH = 240;

// A software renderer drawing into a surface in memory, read back pixel by pixel.
struct Canvas {
    explicit Canvas(Uint32 format)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, format)),
          renderer(SDL_CreateSoftwareRenderer(surface.get())) {}
    sdl::SurfacePtr surface;
    sdl::RendererPtr renderer;
    // Pixel (x, y), colour channels only.
    Uint32 pixel(int x, int y) const {
        SDL_RenderFlush(renderer.get());
        const Uint32 rgb = surface->format->Rmask | surface->format->Gmask | surface->format->Bmask;
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                               y * surface->pitch)[x] &
               rgb;
    }
    // This canvas's pixels made the other's.
    void copyFrom(const Canvas& other) {
        SDL_RenderFlush(other.renderer.get());
        for (int y = 0; y < kH; ++y)
            std::memcpy(static_cast<Uint8*>(surface->pixels) + y * surface->pitch,
                        static_cast<const Uint8*>(other.surface->pixels) + y * other.surface->pitch,
                        static_cast<std::size_t>(kW) * 4);
    }
    // Pixels that differ from the other canvas's (colour channels only).
    int differences(const Canvas& other) const {
        SDL_RenderFlush(renderer.get());
        SDL_RenderFlush(other.renderer.get());
        const Uint32 rgb = surface->format->Rmask | surface->format->Gmask | surface->format->Bmask;
        int n = 0;
        for (int y = 0; y < kH; ++y) {
            const auto* a = reinterpret_cast<const Uint32*>(
                static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
            const auto* b = reinterpret_cast<const Uint32*>(
                static_cast<const Uint8*>(other.surface->pixels) + y * other.surface->pitch);
            for (int x = 0; x < kW; ++x) n += (a[x] & rgb) != (b[x] & rgb);
        }
        return n;
    }
};

void quad(DrawList& list, const char* sprite, float x, float y, float w, float h,
          Color c = {1, 1, 1, 1}, float u0 = 0, float v0 = 0, float u1 = 1, float v1 = 1) {
    const Vec2 corners[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    list.addQuad(sprite ? findSprite(sprite) : nullptr, corners, c, u0, v0, u1, v1);
}

// The last command clipped to the whole output: the same pixels, but a clipped picture hides
// nothing under it, so a reference drawn so draws everything in full.
void clipToOutput(DrawList& list) {
    list.commands().back().clipW = kW;
    list.commands().back().clipH = kH;
}

// One scene drawn three ways: by a drawer keeping its frame (writing into the canvas's own
// pixels when `straight`), by one drawing each frame whole, and in full by a reference drawing
// the scene with its pictures clipped to the output, so that none hides another. Each frame
// the three must match, and the kept drawer draw again at most `most` pixels (-1: any).
struct ThreeWays {
    ThreeWays(Uint32 format, bool straight)
        : kept(format),
          whole(format),
          full(format),
          keeping(kept.renderer.get(), straight ? kept.surface.get() : nullptr),
          drawing(whole.renderer.get()),
          reference(full.renderer.get()) {
        drawing.setKeepFrame(false);
        reference.setKeepFrame(false);
    }
    void frame(const DrawList& list, const DrawList& inFull, const std::string& where,
               long long most) {
        keeping.draw(list);
        drawing.draw(list);
        reference.draw(inFull);
        ASSERT_EQ(kept.differences(whole), 0) << where;
        ASSERT_EQ(whole.differences(full), 0) << where;
        if (most >= 0) {
            EXPECT_LE(keeping.lastRedrawnPixels(), most) << where;
        }
    }
    Canvas kept, whole, full;
    SdlDrawer keeping, drawing, reference;
};

void turned(DrawList& list, const char* sprite, float cx, float cy, float r, float angle) {
    Vec2 corners[4];
    for (int i = 0; i < 4; ++i) {
        const float a = angle + static_cast<float>(i) * 1.5707963f + 0.785398f;
        corners[i] = {cx - r * std::cos(a), cy - r * std::sin(a)};
    }
    list.addQuad(findSprite(sprite), corners, {1, 1, 1, 1});
}

// A small arena at frame t: an opaque backdrop, blended scenery drawn at sizes that need a
// scaled copy, a still turned picture, a crowd member that bobs, a part-of-a-picture quad
// (drawn as triangles), a plain fill, a clipped picture, a text, and a fighter that walks
// over them. Things change as a match would change them: a buried command's colour, a text,
// a command added in the middle, the camera shaking.
DrawList arena(int t) {
    DrawList list;
    list.clearColor = {0.1f, 0.12f, 0.2f, 1};
    const float shake = (t >= 30 && t < 34) ? 0.37f * static_cast<float>(t - 29) : 0.0f;
    quad(list, "Sprite/Arena/backdrop", -20 + shake, -10, 360.3f, 260.7f);
    quad(list, "Sprite/Arena/crowd_0", 30.4f + shake, 20.0f + std::sin(static_cast<float>(t)) * 3,
         40.6f, 52.3f);
    quad(list, "Sprite/Arena/crowd_3", 200.2f + shake, 24.5f, 39.7f, 51.6f);
    turned(list, "Sprite/Arena/spot_cone", 160 + shake, 90, 70, 0.4f);
    quad(list, "Sprite/Arena/mat", -10 + shake, 130.25f, 340.6f, 110.4f,
         {1, t >= 20 ? 0.8f : 1.0f, 1, 1});
    quad(list, "Sprite/Arena/barrier", 20.5f, 100, 200.3f, 30.2f, {1, 1, 1, 1}, 0.1f, 0, 0.9f, 1);
    quad(list, nullptr, 240, 60, 50, 40, {0.9f, 0.2f, 0.1f, 0.5f});
    if (t >= 12) quad(list, "Sprite/Shape/circle", 140, 150, 30, 30, {0.2f, 0.9f, 0.3f, 0.7f});
    DrawCommand& clipped = list.addQuad(
        findSprite("Sprite/Shape/square"),
        std::array<Vec2, 4>{Vec2{250, 150}, Vec2{310, 150}, Vec2{310, 210}, Vec2{250, 210}}.data(),
        {0.3f, 0.5f, 1, 0.8f});
    clipped.clipX = 262.5f;
    clipped.clipY = 160;
    clipped.clipW = 30;
    clipped.clipH = 80;
    // The fighter: a limb that turns as it walks, a body that moves.
    const float fx = 60 + static_cast<float>(t) * 4.3f;
    quad(list, "Sprite/Fighter/shadow", fx - 5, 200, 50, 12);
    turned(list, "Sprite/Fighter/thigh", fx + 20, 170, 22, 0.1f * static_cast<float>(t));
    quad(list, "Sprite/Fighter/torso", fx, 120, 41.5f, 43.2f);
    // The opponent faces the other way: mirrored pictures, one half transparent, coming in.
    const float ox = 290 - static_cast<float>(t) * 3.1f;
    quad(list, "Sprite/Fighter/torso", ox + 41.5f, 118.5f, -41.5f, 43.2f);
    quad(list, "Sprite/Fighter/thigh", ox + 30.2f, 165, -20.4f, 30.7f, {1, 0.7f, 0.7f, 0.6f});
    DrawCommand& text = list.addText(t < 25 ? "ROUND 1" : "ROUND 2");
    text.fontSize = 20;
    text.color = Color::white();
    text.rectX = 100;
    text.rectY = 5;
    text.rectW = 120;
    text.rectH = 30;
    quad(list, "Sprite/UI/panel_dark", 10, 205, 90, 30, {1, 1, 1, 0.85f}, 0, 0.5f, 1, 1);
    return list;
}

}  // namespace

// Frame after frame, a drawer that keeps its frame and draws only what changed gives the same
// pixels as one that draws every frame whole, on an output with and without alpha; and so
// does one that writes what it fills and blends straight into the output's pixels (as into
// a window's), against one that reads them out and copies them back.
TEST(SdlDrawerTest, AKeptFrameLooksLikeAFrameDrawnWhole) {
    TestDriver driver;
    for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888})
        for (bool reach : {false, true}) {
            Canvas kept(format), whole(format);
            ASSERT_TRUE(kept.renderer && whole.renderer);
            SdlDrawer keeping(kept.renderer.get(), reach ? kept.surface.get() : nullptr),
                drawing(whole.renderer.get());
            drawing.setKeepFrame(false);
            long long redrawn = 0;
            for (int t = 0; t < 45; ++t) {
                const DrawList list = arena(t);
                keeping.draw(list);
                drawing.draw(list);
                ASSERT_EQ(kept.differences(whole), 0)
                    << "frame " << t << ", format " << SDL_GetPixelFormatName(format)
                    << (reach ? ", pixels written straight" : "");
                if (t > 0) redrawn += keeping.lastRedrawnPixels();
            }
            // And it did keep: far less than every pixel of every frame was drawn again.
            EXPECT_LT(redrawn, 44LL * kW * kH * 3 / 4);
        }
}

// While nothing is drawn out over the kept frame (a result screen over a still arena), the
// output holds the kept frame and what changed is drawn again there, with no copy out; the
// kept picture catches up when something is drawn out again, and an output that lost its
// pixels (a window shown again) is not built on. Frame after frame it matches a frame drawn
// whole; a mark made in the output shows that it is built on until it is said to be lost.
TEST(SdlDrawerTest, TheKeptFrameLeftInTheOutputCatchesUp) {
    TestDriver driver;
    for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888})
        for (bool reach : {false, true}) {
            Canvas kept(format), whole(format);
            SdlDrawer keeping(kept.renderer.get(), reach ? kept.surface.get() : nullptr),
                drawing(whole.renderer.get());
            drawing.setKeepFrame(false);
            const auto scene = [](int t) {
                DrawList list;
                list.clearColor = {0.1f, 0.12f, 0.2f, 1};
                quad(list, "Sprite/Arena/backdrop", 0, 0, kW, kH);
                // A crowd member a pixel higher every other frame, under the shade.
                quad(list, "Sprite/Arena/crowd_0", 30.4f, 20.0f + static_cast<float>(t / 2 % 3),
                     40.6f, 52.3f);
                // A fighter that comes to rest at frame 4.
                quad(list, "Sprite/Fighter/torso", 60 + static_cast<float>(std::min(t, 4)) * 2, 120,
                     41.5f, 43.2f);
                quad(list, "Sprite/UI/overlay", 0, 0, kW, kH, {0, 0, 0, 0.72f});
                quad(list, "Sprite/UI/panel_dark", 120, 40, 150, 120);
                DrawCommand& title = list.addText("VICTORY!");
                title.fontSize = 22;
                title.color = {1, 0.96f, 0.82f, 1};
                title.rectX = 120;
                title.rectY = 10;
                title.rectW = 150;
                title.rectH = 30;
                // Frames 8 to 11: a hit's word flies over everything, drawn out.
                if (t >= 8 && t < 12) {
                    DrawCommand& hit = list.addText("CRIT");
                    hit.fontSize = 18;
                    hit.color = {1, 0.3f, 0.2f, 1};
                    hit.rectX = 20 + static_cast<float>(t) * 9;
                    hit.rectY = 150;
                    hit.rectW = 80;
                    hit.rectH = 30;
                }
                return list;
            };
            const auto mark = [](Canvas& canvas) {
                // Written as pixels: a fill would heed the clip the renderer left on the surface.
                SDL_Surface* out = canvas.surface.get();
                const Uint32 magenta = SDL_MapRGB(out->format, 255, 0, 255);
                for (int y = 200; y < 208; ++y)
                    for (int x = 280; x < 288; ++x)
                        reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) +
                                                  y * out->pitch)[x] = magenta;
            };
            Canvas before(format);  // the output as the last frame left it
            for (int t = 0; t < 20; ++t) {
                const DrawList list = scene(t);
                if (t == 16) {
                    mark(kept);
                    mark(before);
                }
                if (t == 18) {
                    mark(kept);
                    mark(before);
                    keeping.outputLost();
                }
                keeping.draw(list);
                drawing.draw(list);
                const int differ = kept.differences(whole);
                if (t == 16)
                    EXPECT_GT(differ, 0) << "the output's own pixels were not built on, "
                                         << SDL_GetPixelFormatName(format);
                else
                    ASSERT_EQ(differ, 0)
                        << "frame " << t << ", format " << SDL_GetPixelFormatName(format)
                        << (reach ? ", pixels written straight" : "");
                // Only where the output holds the kept frame alone is what changed known, and
                // sent to the screen alone: the rectangles hold every changed pixel.
                const SDL_Rect* rects = nullptr;
                int count = 0;
                const bool only = keeping.lastChangedOnly(rects, count);
                if ((t >= 8 && t < 13) || t == 17 || t == 18 || t < 2) {
                    EXPECT_FALSE(only) << "frame " << t;
                }
                if (t >= 14 && t <= 16) {
                    EXPECT_TRUE(only) << "frame " << t;
                }
                if (only) {
                    int outside = 0;
                    for (int y = 0; y < kH; ++y)
                        for (int x = 0; x < kW; ++x) {
                            bool in = false;
                            for (int r = 0; r < count; ++r)
                                in = in || (x >= rects[r].x && x < rects[r].x + rects[r].w &&
                                            y >= rects[r].y && y < rects[r].y + rects[r].h);
                            if (!in && before.pixel(x, y) != kept.pixel(x, y)) ++outside;
                        }
                    EXPECT_EQ(outside, 0) << "frame " << t;
                    if (t % 2 == 1 && t > 4) {
                        EXPECT_EQ(count, 0) << "frame " << t;  // nothing moved
                    }
                }
                before.copyFrom(kept);
                if (t == 16) {
                    // Put right for the frames after it.
                    keeping.outputLost();
                }
            }
        }
}

// Under a screen drawn over the match (so nothing is drawn out), a turned limb settling by
// fractions of a pixel fills what it filled while its corners round to the same pixels: it
// is not drawn again until they round elsewhere, and every frame matches one drawn whole.
TEST(SdlDrawerTest, ALimbSettlingByFractionsIsDrawnAgainOnlyWhenItsPixelsMove) {
    TestDriver driver;
    struct Frame {
        float x;          // the limb's centre
        long long most;   // pixels the kept drawer may draw again (-1: any)
        long long least;  // and at least
    };
    const Frame frames[] = {{100, -1, 0},    {100, -1, 0},     {100.05f, 0, 0}, {100.1f, 0, 0},
                            {100.15f, 0, 0}, {100.65f, -1, 1}, {100.7f, 0, 0},  {101.7f, -1, 1}};
    for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
        Canvas kept(format), whole(format);
        SdlDrawer keeping(kept.renderer.get()), drawing(whole.renderer.get());
        drawing.setKeepFrame(false);
        for (std::size_t f = 0; f < std::size(frames); ++f) {
            DrawList list;
            list.clearColor = {0.1f, 0.12f, 0.2f, 1};
            quad(list, "Sprite/Arena/backdrop", 0, 0, kW, kH);
            // Corners 14.14 pixels either way of the centre: 0.2 of a pixel from rounding
            // elsewhere at first.
            turned(list, "Sprite/Fighter/thigh", frames[f].x, 120, 20, 0);
            quad(list, "Sprite/UI/overlay", 0, 0, kW, kH, {0, 0, 0, 0.5f});
            keeping.draw(list);
            drawing.draw(list);
            ASSERT_EQ(kept.differences(whole), 0)
                << "frame " << f << ", format " << SDL_GetPixelFormatName(format);
            if (frames[f].most >= 0) {
                EXPECT_LE(keeping.lastRedrawnPixels(), frames[f].most) << "frame " << f;
            }
            EXPECT_GE(keeping.lastRedrawnPixels(), frames[f].least) << "frame " << f;
        }
    }
}

// A frame like the last draws nothing again; a change draws its own rectangle, not the frame.
TEST(SdlDrawerTest, OnlyWhatChangedIsDrawnAgain) {
    TestDriver driver;
    Canvas canvas(SDL_PIXELFORMAT_ARGB8888);
    SdlDrawer drawer(canvas.renderer.get());
    auto scene = [](float x, Color buried) {
        DrawList list;
        quad(list, "Sprite/Arena/backdrop", 0, 0, kW, kH);
        quad(list, "Sprite/Shape/square", 100, 100, 40, 40, buried);
        quad(list, "Sprite/Shape/circle", 90, 90, 60, 60, {1, 1, 1, 0.5f});
        quad(list, "Sprite/Shape/circle", x, 10, 20, 20);
        return list;
    };
    const long long whole = static_cast<long long>(kW) * kH;
    drawer.draw(scene(10, {1, 0, 0, 1}));
    EXPECT_EQ(drawer.lastRedrawnPixels(), whole);
    drawer.draw(scene(10, {1, 0, 0, 1}));
    drawer.draw(scene(10, {1, 0, 0, 1}));
    EXPECT_EQ(drawer.lastRedrawnPixels(), 0);
    // The moving circle is drawn out over the kept frame; the buried square, under a
    // picture that stays, is drawn again in its own rectangle.
    drawer.draw(scene(30, {0, 0, 1, 1}));
    EXPECT_GT(drawer.lastRedrawnPixels(), 40 * 40);
    EXPECT_LT(drawer.lastRedrawnPixels(), 60 * 60);
    Canvas fresh(SDL_PIXELFORMAT_ARGB8888);
    SdlDrawer freshDrawer(fresh.renderer.get());
    freshDrawer.draw(scene(30, {0, 0, 1, 1}));
    EXPECT_EQ(canvas.differences(fresh), 0);
}

// What an opaque copy hides is not drawn again when it changes, and the frame still matches
// one drawn whole: a square moving under an opaque band (the whole band, then half out from
// under it), a crowd bobbing less than a pixel, and the band taken away.
TEST(SdlDrawerTest, WhatAnOpaqueCopyHidesIsNotDrawnAgain) {
    TestDriver driver;
    for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
        // The reference's band carries a clip (of the whole output, which changes none of its
        // pixels), and a clipped copy hides nothing.
        ThreeWays three(format, false);
        struct Frame {
            float squareY;   // the square under the band (y 100..180) or half out of it
            float crowdY;    // a picture that bobs by fractions of a pixel
            bool band;       // the band is there
            long long most;  // pixels the kept drawer may draw again (-1: any)
        };
        const Frame frames[] = {
            {120, 20.1f, true, -1}, {130, 20.1f, true, -1},  {140, 20.1f, true, 0},
            {150, 20.4f, true, 0},  {150, 20.8f, true, 0},   {150, 21.2f, true, -1},
            {170, 21.2f, true, -1}, {170, 21.2f, false, -1}, {170, 21.2f, false, 0},
        };
        for (std::size_t f = 0; f < std::size(frames); ++f) {
            const Frame& fr = frames[f];
            const auto scene = [&fr](bool clipBand) {
                DrawList list;
                list.clearColor = {0.1f, 0.12f, 0.2f, 1};
                quad(list, "Sprite/Arena/backdrop", 0, 0, kW, kH);
                quad(list, "Sprite/Arena/crowd_0", 30.4f, fr.crowdY, 40.6f, 52.3f);
                quad(list, "Sprite/Shape/square", 60, fr.squareY, 24, 24, {0.9f, 0.3f, 0.2f, 1});
                // Half under the band, a picture blended in a colour of its own.
                quad(list, "Sprite/Arena/crowd_3", 150, 150, 40, 50, {0.8f, 0.9f, 1, 0.9f});
                if (fr.band) {
                    quad(list, "Sprite/Arena/backdrop", 0, 100, kW, 80);
                    if (clipBand) clipToOutput(list);
                }
                quad(list, "Sprite/Shape/circle", 200, 190, 30, 30, {1, 1, 1, 0.5f});
                return list;
            };
            ASSERT_NO_FATAL_FAILURE(three.frame(
                scene(false), scene(true),
                "frame " + std::to_string(f) + ", format " + SDL_GetPixelFormatName(format),
                fr.most));
        }
    }
}

// A panel stretched from nine pieces of its picture (drawn as textured triangles) hides what
// its opaque middle covers, as an opaque copy does: a change wholly under it is not drawn
// again, one under a stretched piece's clear texels is, and every frame matches one drawn
// whole, and one drawn in full.
TEST(SdlDrawerTest, WhatAStretchedPanelHidesIsNotDrawnAgain) {
    TestDriver driver;
    const auto panel = [](DrawList& list, float x, float y, float w, float h, float alpha,
                          bool clipped) {
        // Its corners 56 texels of 160, at their own size; the middle stretched.
        const float xs[4] = {x, x + 56, x + w - 56, x + w}, ys[4] = {y, y + 56, y + h - 56, y + h};
        const float us[4] = {0, 56.0f / 160, 104.0f / 160, 1};
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 3; ++k)
                quad(list, "Sprite/UI/panel", xs[k], ys[r], xs[k + 1] - xs[k], ys[r + 1] - ys[r],
                     {1, 1, 1, alpha}, us[k], us[r], us[k + 1], us[r + 1]);
        if (clipped) clipToOutput(list);
    };
    struct Frame {
        float inside;    // a crowd member's height, under the panel's middle
        float edge;      // a square's, under a clear corner
        float alpha;     // the panel's
        long long most;  // pixels the kept drawer may draw again (-1: any)
    };
    const Frame frames[] = {
        {95, 152, 1, -1},    {95, 152, 1, -1},    {95, 152, 1, 0},  {96, 152, 1, 0},
        {97, 152, 1, 0},     {97, 157, 1, -1},    {70, 157, 1, -1}, {96, 157, 1, -1},
        {97, 157, 0.9f, -1}, {98, 157, 0.9f, -1},
    };
    for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888})
        for (bool reach : {false, true}) {
            ThreeWays three(format, reach);
            for (std::size_t f = 0; f < std::size(frames); ++f) {
                const Frame& fr = frames[f];
                const auto scene = [&](bool clipped) {
                    DrawList list;
                    list.clearColor = {0.1f, 0.12f, 0.2f, 1};
                    quad(list, "Sprite/Arena/backdrop", 0, 0, kW, kH);
                    quad(list, "Sprite/Arena/crowd_0", 150, fr.inside, 40, 52);
                    quad(list, "Sprite/Shape/square", 4, fr.edge, 24, 24, {0.9f, 0.3f, 0.2f, 1});
                    panel(list, 80, 30, 220, 190, fr.alpha, clipped);
                    // A quarter of a circle stretched over the square: its clear corner
                    // hides nothing.
                    quad(list, "Sprite/Shape/circle", 0, 150, 90, 80, {1, 1, 1, 1}, 0, 0, 0.5f,
                         0.5f);
                    if (clipped) clipToOutput(list);
                    return list;
                };
                ASSERT_NO_FATAL_FAILURE(three.frame(scene(false), scene(true),
                                                    "frame " + std::to_string(f) + ", format " +
                                                        SDL_GetPixelFormatName(format) +
                                                        (reach ? ", pixels written straight" : ""),
                                                    fr.most));
            }
        }
}

// Where an opaque copy's picture narrows (the mat's trapezoid), what lies under its opaque
// rows is cut round them, band by band, and the frame is the one drawn in full: a backdrop,
// white blended pictures and one blended in a colour of its own under the mat, the camera
// moving by fractions, the mat part off the output, whole frames and kept ones.
TEST(SdlDrawerTest, WhatANarrowingOpaqueCopyHidesIsCutRoundItsRows) {
    TestDriver driver;
    for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
        Canvas kept(format), whole(format), full(format);
        SdlDrawer keeping(kept.renderer.get()), drawing(whole.renderer.get()),
            reference(full.renderer.get());
        drawing.setKeepFrame(false);
        reference.setKeepFrame(false);
        for (int t = 0; t < 12; ++t) {
            // Still for a few frames (kept ones), then moving by fractions, then far left.
            const float cam = t < 4 ? 0.0f : t < 9 ? 0.35f * static_cast<float>(t) : -90.5f;
            const auto scene = [cam, t](bool clipMat) {
                DrawList list;
                list.clearColor = {0.1f, 0.12f, 0.2f, 1};
                quad(list, "Sprite/Arena/backdrop", -20 + cam, -10, 360.3f, 260.7f);
                quad(list, "Sprite/Arena/spot_cone", 20.2f + cam, 0, 150, 230);
                quad(list, "Sprite/Arena/crowd_3", 180 + cam, 90, 120, 150, {0.8f, 0.9f, 1, 0.9f});
                quad(list, "Sprite/Shape/circle", 40 + static_cast<float>(t) * 7, 150, 40, 40);
                quad(list, "Sprite/Arena/mat", -10 + cam, 100.25f, 340.6f, 140.4f);
                if (clipMat) clipToOutput(list);
                quad(list, "Sprite/Shape/circle", 200, 20, 30, 30, {1, 1, 1, 0.5f});
                return list;
            };
            const DrawList list = scene(false);
            keeping.draw(list);
            drawing.draw(list);
            reference.draw(scene(true));
            ASSERT_EQ(whole.differences(full), 0)
                << "frame " << t << ", format " << SDL_GetPixelFormatName(format);
            ASSERT_EQ(kept.differences(full), 0)
                << "frame " << t << ", format " << SDL_GetPixelFormatName(format);
        }
    }
}

// Pieces of one stretched picture (a panel's nine parts) that meet at a fraction of a pixel
// leave no gap between them: the column where they meet is drawn, as every column inside.
TEST(SdlDrawerTest, PiecesMeetingAtAFractionLeaveNoGap) {
    TestDriver driver;
    Canvas canvas(SDL_PIXELFORMAT_ARGB8888);
    SdlDrawer drawer(canvas.renderer.get());
    DrawList list;
    list.clearColor = {0, 0, 0, 1};
    list.addTriangles(findSprite("Sprite/Shape/square"), {1, 1, 1, 1});
    // Left piece 10.6..100.4, right piece 100.4..200.4, both 20.5..60.5 high; drawn as two
    // upright quads of two triangles each.
    const float xs[3] = {10.6f, 100.4f, 200.4f};
    const float y0 = 20.5f, y1 = 60.5f;
    DrawVertex* v = list.addVertices(12);
    for (int piece = 0; piece < 2; ++piece) {
        const float a = xs[piece], b = xs[piece + 1];
        const float u0 = 0.5f * static_cast<float>(piece), u1 = u0 + 0.5f;
        const DrawVertex tl{{a, y0}, {u0, 0}, {1, 1, 1, 1}}, tr{{b, y0}, {u1, 0}, {1, 1, 1, 1}},
            br{{b, y1}, {u1, 1}, {1, 1, 1, 1}}, bl{{a, y1}, {u0, 1}, {1, 1, 1, 1}};
        const DrawVertex corners[6] = {tl, tr, br, tl, br, bl};
        std::memcpy(v + piece * 6, corners, sizeof corners);
    }
    drawer.draw(list);
    SDL_RenderFlush(canvas.renderer.get());
    const SDL_Surface* s = canvas.surface.get();
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + 40 * s->pitch);
    const Uint32 rgb = s->format->Rmask | s->format->Gmask | s->format->Bmask;
    int dark = 0;
    for (int x = 12; x < 198; ++x) dark += (row[x] & rgb) == 0;
    EXPECT_EQ(dark, 0) << "columns left undrawn between the pieces";
}

// A picture drawn mirrored is the picture turned over, pixel for pixel, at its drawn size
// (whole pixels): mirrored along either axis, scaled or not, half transparent or not. (The
// mirrored one is
// blended by the drawer, the upright one by the renderer: their rounding may differ by a step
// or two of a channel.)
TEST(SdlDrawerTest, AMirroredPictureIsThePictureTurnedOver) {
    TestDriver driver;
    struct Case {
        float w, h;
        bool acrossX, acrossY;
        float alpha;
    };
    for (const Case& c : {Case{41, 43, true, false, 1}, Case{64, 64, false, true, 0.6f},
                          Case{30, 52, true, true, 0.8f}, Case{41, 43, true, true, 1}}) {
        Canvas upright(SDL_PIXELFORMAT_ARGB8888), mirrored(SDL_PIXELFORMAT_ARGB8888);
        SdlDrawer a(upright.renderer.get()), b(mirrored.renderer.get());
        const float x = 40, y = 30;
        DrawList plain, turned;
        plain.clearColor = turned.clearColor = {0.2f, 0.3f, 0.4f, 1};
        quad(plain, "Sprite/Fighter/torso", x, y, c.w, c.h, {1, 1, 1, c.alpha});
        quad(turned, "Sprite/Fighter/torso", c.acrossX ? x + c.w : x, c.acrossY ? y + c.h : y,
             c.acrossX ? -c.w : c.w, c.acrossY ? -c.h : c.h, {1, 1, 1, c.alpha});
        a.draw(plain);
        b.draw(turned);
        SDL_RenderFlush(upright.renderer.get());
        SDL_RenderFlush(mirrored.renderer.get());
        const auto px = [](const Canvas& cv, int cx, int cy) {
            const SDL_Surface* s = cv.surface.get();
            return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                   cy * s->pitch)[cx];
        };
        const int w = static_cast<int>(c.w), h = static_cast<int>(c.h);
        int differ = 0, shown = 0;
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) {
                const Uint32 want =
                    px(upright, 40 + (c.acrossX ? w - 1 - i : i), 30 + (c.acrossY ? h - 1 - j : j));
                const Uint32 got = px(mirrored, 40 + i, 30 + j);
                for (int shift : {0, 8, 16})
                    if (std::abs(static_cast<int>((got >> shift) & 0xff) -
                                 static_cast<int>((want >> shift) & 0xff)) > 2) {
                        ++differ;
                        break;
                    }
                shown += want != px(upright, 0, 0);
            }
        EXPECT_EQ(differ, 0) << c.w << "x" << c.h;
        EXPECT_GT(shown, w * h / 4) << "the picture shows";
    }
}

namespace {

// Texts as the game shows them: bold, gold, from their upper left corner.
struct Shown {
    std::string text;
    int pixels;
    int x, y;
};

DrawList listOf(const std::vector<Shown>& shown) {
    DrawList list;
    list.clearColor = {0.1f, 0.2f, 0.3f, 1};
    for (const Shown& t : shown) {
        DrawCommand& c = list.addText(t.text);
        c.fontSize = static_cast<float>(t.pixels);
        c.color = {1, 0.8f, 0.2f, 1};
        c.bold = true;
        c.align = TextAlign::UpperLeft;
        c.rectX = static_cast<float>(t.x);
        c.rectY = static_cast<float>(t.y);
    }
    return list;
}

// The same by hand: each whole text rendered by a font opened at its size, tinted, copied.
void drawByTheFont(Canvas& canvas, const std::vector<Shown>& shown) {
    SDL_Renderer* r = canvas.renderer.get();
    SDL_SetRenderDrawColor(r, 26, 51, 77, 255);
    SDL_RenderClear(r);
    for (const Shown& t : shown) {
        sdl::FontPtr font(TTF_OpenFont(findSystemFont(true).c_str(), t.pixels));
        ASSERT_TRUE(font);
        sdl::SurfacePtr s(TTF_RenderUTF8_Blended(font.get(), t.text.c_str(), {255, 255, 255, 255}));
        sdl::TexturePtr tex(SDL_CreateTextureFromSurface(r, s.get()));
        SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(tex.get(), 255, 204, 51);
        const SDL_Rect at{t.x, t.y, s->w, s->h};
        SDL_RenderCopy(r, tex.get(), nullptr, &at);
        SDL_RenderFlush(r);
    }
}

}  // namespace

// A number (put together from glyphs into a kept texture, see GlyphRun.h) looks as the font's
// own rendering of the whole text would, tinted, as it changes, grows past its texture's room
// and comes back; and a word beside it, drawn at one size after another by a font the drawer
// resizes, looks as a font opened at that size renders it.
TEST(SdlDrawerTest, NumbersAndWordsLookAsTheFontRendersThemAtEverySize) {
    TestDriver driver;
    ASSERT_EQ(TTF_Init(), 0);
    ASSERT_FALSE(findSystemFont(true).empty()) << "install fonts-dejavu-core";
    Canvas drawn(SDL_PIXELFORMAT_ARGB8888), expected(SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(drawn.renderer && expected.renderer);
    SdlDrawer drawer(drawn.renderer.get());
    const struct {
        const char* number;
        int pixels;
    } frames[] = {{"1:05", 24},   {"1:04", 24}, {"3", 40},    {"3", 70},
                  {"100000", 70}, {"+12", 30},  {"1:04", 24}, {"9", 24}};
    for (const auto& f : frames) {
        SCOPED_TRACE(std::string(f.number) + " at " + std::to_string(f.pixels));
        const std::vector<Shown> shown{{f.number, f.pixels, 10, 20},
                                       {"CRIT Wavy", f.pixels, 10, 150}};
        drawer.draw(listOf(shown));
        drawByTheFont(expected, shown);
        EXPECT_EQ(drawn.differences(expected), 0);
    }
    TTF_Quit();
}

// A table of numbers, more in one frame than the drawer keeps textures for them: each still
// shows its own digits, that frame and the next, when every one of them has changed.
TEST(SdlDrawerTest, MoreNumbersInAFrameThanKeptTexturesAllShowTheirOwnDigits) {
    TestDriver driver;
    ASSERT_EQ(TTF_Init(), 0);
    ASSERT_FALSE(findSystemFont(true).empty()) << "install fonts-dejavu-core";
    Canvas drawn(SDL_PIXELFORMAT_ARGB8888), expected(SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(drawn.renderer && expected.renderer);
    SdlDrawer drawer(drawn.renderer.get());
    for (int first : {100, 150, 100}) {
        SCOPED_TRACE("numbers from " + std::to_string(first));
        std::vector<Shown> table;
        for (int i = 0; i < 48; ++i)
            table.push_back({std::to_string(first + i), 12, 8 + (i % 6) * 52, 6 + (i / 6) * 28});
        drawer.draw(listOf(table));
        drawByTheFont(expected, table);
        EXPECT_EQ(drawn.differences(expected), 0);
    }
    TTF_Quit();
}

// A critical hit's word grows in through a size a frame. It looks as the font renders the
// whole text at every size; when a later hit grows in through the same sizes, long after the
// drawer has let idle texts go, the font renders nothing again (and the frames allocate
// nothing), and a different number costs only its digit's glyph at each size.
TEST(SdlDrawerTest, AHitWordGrowingInAgainRendersNothingNew) {
    TestDriver driver;
    ASSERT_EQ(TTF_Init(), 0);
    ASSERT_FALSE(findSystemFont(true).empty()) << "install fonts-dejavu-core";
    Canvas drawn(SDL_PIXELFORMAT_ARGB8888), expected(SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(drawn.renderer && expected.renderer);
    SdlDrawer drawer(drawn.renderer.get());
    std::vector<int> sizes;
    for (int px = 20; px <= 64; px += 2) sizes.push_back(px);
    const auto growIn = [&](const std::string& text, bool compare) {
        std::vector<DrawList> frames;
        for (int px : sizes) frames.push_back(listOf({{text, px, 10, 20}}));
        ringside::testing::AllocationCounter count;
        for (std::size_t i = 0; i < frames.size(); ++i) {
            drawer.draw(frames[i]);
            if (!compare) continue;
            SCOPED_TRACE(text + " at " + std::to_string(sizes[i]));
            drawByTheFont(expected, {{text, sizes[i], 10, 20}});
            EXPECT_EQ(drawn.differences(expected), 0);
        }
        return count.count();
    };
    growIn("CRIT 6", true);
    const long long once = drawer.fontRenders();
    const DrawList idle = listOf({});
    for (int i = 0; i < 400; ++i) drawer.draw(idle);  // more than the drawer keeps an idle text
    const std::int64_t allocations = growIn("CRIT 6", false);
    EXPECT_EQ(drawer.fontRenders(), once);
    if (ringside::testing::AllocationCounter::seesMalloc()) {
        EXPECT_EQ(allocations, 0);
    }
    growIn("CRIT 6", true);
    growIn("CRIT 7", true);
    EXPECT_EQ(drawer.fontRenders(), once + static_cast<long long>(sizes.size()));
    TTF_Quit();
}

// A text asked to be got ready grows in afterwards rendering nothing at the sizes asked for,
// and looks as the font renders it; asking draws nothing. Each size left out, or the other
// weight, costs the word and the number's glyphs there.
TEST(SdlDrawerTest, APreparedHitWordGrowsInRenderingNothingNew) {
    TestDriver driver;
    ASSERT_EQ(TTF_Init(), 0);
    ASSERT_FALSE(findSystemFont(true).empty()) << "install fonts-dejavu-core";
    struct Case {
        const char* name;
        TextPreparation asked;  // text empty: none
        int newRenders;         // while "CRIT 47" grows in from 40 to 60 pixels
    };
    constexpr int kSizes = 21, kPerSize = 3;  // the word, '4', '7'
    const Case cases[] = {
        {"nothing asked", {"", 0, 0, true}, kSizes * kPerSize},
        {"every size", {"CRIT 0123456789", 39.6f, 60.4f, true}, 0},
        {"all but the last", {"CRIT 0123456789", 40, 59.4f, true}, kPerSize},
        {"the digits alone", {"0123456789", 40, 60, true}, kSizes},
        {"the other weight", {"CRIT 0123456789", 40, 60, false}, kSizes * kPerSize},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas drawn(SDL_PIXELFORMAT_ARGB8888), expected(SDL_PIXELFORMAT_ARGB8888);
        ASSERT_TRUE(drawn.renderer && expected.renderer);
        SdlDrawer drawer(drawn.renderer.get());
        DrawList asking = listOf({});
        std::vector<TextPreparation> pending;
        if (!c.asked.text.empty()) pending.push_back(c.asked);
        asking.takePreparations(pending);
        drawer.draw(asking);
        drawByTheFont(expected, {});
        EXPECT_EQ(drawn.differences(expected), 0) << "asking drew something";
        const DrawList idle = listOf({});
        for (int i = 0; i < 1000 && drawer.preparing(); ++i) drawer.draw(idle);
        ASSERT_FALSE(drawer.preparing());
        const long long before = drawer.fontRenders();
        for (int px = 40; px <= 60; ++px) {
            drawer.draw(listOf({{"CRIT 47", px, 10, 20}}));
            drawByTheFont(expected, {{"CRIT 47", px, 10, 20}});
            EXPECT_EQ(drawn.differences(expected), 0) << px << " pixels";
        }
        EXPECT_EQ(drawer.fontRenders() - before, c.newRenders);
    }
    TTF_Quit();
}
