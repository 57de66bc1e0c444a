// Textured triangles filled on the processor: each pixel of a shape covered once, the same
// pixels however the output is cut, texels where the corners put them.
#include "engine/backend/sdl/TriangleFill.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/sdl/SdlHandles.h"

namespace eng {
namespace {

constexpr int kW = 64, kH = 48;
constexpr Uint32 kGround = 0xff204060;

// A picture of four texels: red, green / blue, white (ARGB), the top row half transparent
// when asked.
sdl::SurfacePtr fourTexels(Uint8 topAlpha = 255) {
    sdl::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_ARGB8888));
    auto* p = static_cast<Uint32*>(s->pixels);
    const Uint32 top = static_cast<Uint32>(topAlpha) << 24;
    p[0] = top | 0xff0000;
    p[1] = top | 0x00ff00;
    auto* row1 = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + s->pitch);
    row1[0] = 0xff0000ff;
    row1[1] = 0xffffffff;
    return s;
}

// A quad as two triangles sharing the diagonal, corners in the order DrawList lays them.
std::vector<SDL_Vertex> quad(float x0, float y0, float x1, float y1, SDL_Color c,
                             bool mirrored = false) {
    const float u0 = mirrored ? 1.0f : 0.0f, u1 = mirrored ? 0.0f : 1.0f;
    const SDL_Vertex tl{{x0, y0}, c, {u0, 0}}, tr{{x1, y0}, c, {u1, 0}}, br{{x1, y1}, c, {u1, 1}},
        bl{{x0, y1}, c, {u0, 1}};
    return {tl, tr, br, tl, br, bl};
}

struct Canvas {
    std::vector<Uint32> pixels = std::vector<Uint32>(kW * kH, kGround);
    void fill(const std::vector<SDL_Vertex>& v, const SDL_Surface& tex, bool blend, int x = 0,
              int y = 0, int w = kW, int h = kH) {
        PictureLevels levels;
        levels.level[0] = &tex;
        levels.count = 1;
        fill(v, levels, blend, x, y, w, h);
    }
    void fill(const std::vector<SDL_Vertex>& v, const PictureLevels& levels, bool blend, int x = 0,
              int y = 0, int w = kW, int h = kH) {
        fillTexturedTriangles(v.data(), static_cast<int>(v.size()), levels, blend,
                              PixelBox{pixels.data() + y * kW + x, kW, x, y, w, h});
    }
    Uint32 at(int x, int y) const { return pixels[static_cast<std::size_t>(y * kW + x)]; }
};

TEST(TriangleFillTest, TexelsLandWhereTheCornersPutThemAndColoursMultiply) {
    const auto tex = fourTexels();
    Canvas c;
    c.fill(quad(10, 10, 30, 30, {255, 255, 255, 255}), *tex, true);
    EXPECT_EQ(c.at(12, 12), 0xffff0000u);  // top left texel: red
    EXPECT_EQ(c.at(27, 12), 0xff00ff00u);  // top right: green
    EXPECT_EQ(c.at(12, 27), 0xff0000ffu);  // bottom left: blue
    EXPECT_EQ(c.at(27, 27), 0xffffffffu);
    // The rectangle's pixels exactly: [10, 30) both ways.
    EXPECT_EQ(c.at(9, 20), kGround);
    EXPECT_EQ(c.at(30, 20), kGround);
    EXPECT_EQ(c.at(20, 9), kGround);
    EXPECT_EQ(c.at(20, 30), kGround);
    EXPECT_NE(c.at(10, 10), kGround);
    EXPECT_NE(c.at(29, 29), kGround);

    Canvas mirrored;
    mirrored.fill(quad(10, 10, 30, 30, {255, 128, 255, 255}, true), *tex, true);
    EXPECT_EQ(mirrored.at(12, 12), 0xff008000u);  // green, its green channel halved
    EXPECT_EQ(mirrored.at(27, 12), 0xffff0000u);
}

TEST(TriangleFillTest, HalfTransparentTrianglesSharingEdgesCoverEachPixelOnce) {
    // Half-transparent texels and a half-transparent colour: a pixel covered twice (the
    // diagonal, or where two quads meet) would come out darker, one covered never would show
    // the ground.
    const auto tex = fourTexels(128);
    Canvas c;
    std::vector<SDL_Vertex> v = quad(4, 4, 24, 40, {255, 255, 255, 255});
    const std::vector<SDL_Vertex> right = quad(24, 4, 50, 40, {255, 255, 255, 255});
    v.insert(v.end(), right.begin(), right.end());
    c.fill(v, *tex, true);
    Canvas once;
    once.fill(quad(4, 4, 24, 40, {255, 255, 255, 255}), *tex, true);
    for (int y = 4; y < 22; ++y)  // the top texel row of the left quad, diagonal included
        for (int x = 4; x < 14; ++x) EXPECT_EQ(c.at(x, y), once.at(4, 4)) << x << "," << y;
    for (int y = 4; y < 22; ++y)  // and of the right one, from the shared edge on
        for (int x = 24; x < 37; ++x) EXPECT_EQ(c.at(x, y), c.at(24, 4)) << x << "," << y;
    EXPECT_EQ(c.at(24, 4), once.at(4, 4)) << "the right quad begins with the red texel too";
    EXPECT_NE(once.at(14, 4), once.at(4, 4)) << "red and green blended differ";
    EXPECT_NE(once.at(4, 4), kGround);
}

TEST(TriangleFillTest, AnyCutOfTheOutputGetsTheSamePixels) {
    // A turned quad with blending over a ground, drawn whole and then in four boxes.
    const auto tex = fourTexels(200);
    const SDL_Color c{230, 200, 180, 170};
    const std::vector<SDL_Vertex> v = {
        {{20, 3}, c, {0, 0}}, {{58, 17}, c, {1, 0}}, {{44, 45}, c, {1, 1}},
        {{20, 3}, c, {0, 0}}, {{44, 45}, c, {1, 1}}, {{6, 31}, c, {0, 1}},
    };
    Canvas whole, cut;
    whole.fill(v, *tex, true);
    cut.fill(v, *tex, true, 0, 0, 27, 19);
    cut.fill(v, *tex, true, 27, 0, kW - 27, 19);
    cut.fill(v, *tex, true, 0, 19, 31, kH - 19);
    cut.fill(v, *tex, true, 31, 19, kW - 31, kH - 19);
    int covered = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            EXPECT_EQ(whole.at(x, y), cut.at(x, y)) << x << "," << y;
            covered += whole.at(x, y) != kGround;
        }
    EXPECT_GT(covered, 800);
}

TEST(TriangleFillTest, APictureShrunkOnScreenIsReadFromItsCopyNoMoreThanTwiceAsLarge) {
    // Three copies of one solid colour each: which one a quad is filled from shows.
    const Uint32 colours[3] = {0xffff0000, 0xff00ff00, 0xff0000ff};
    std::vector<sdl::SurfacePtr> own;
    PictureLevels levels;
    for (int k = 0; k < 3; ++k) {
        own.emplace_back(
            SDL_CreateRGBSurfaceWithFormat(0, 64 >> k, 64 >> k, 32, SDL_PIXELFORMAT_ARGB8888));
        SDL_FillRect(own.back().get(), nullptr, colours[k]);
        levels.level[k] = own.back().get();
    }
    levels.count = 3;
    struct Case {
        float size;  // pixels on screen of the 64-texel picture
        Uint32 colour;
    };
    for (const Case& c : {Case{40, colours[0]}, Case{33, colours[0]}, Case{32, colours[1]},
                          Case{17, colours[1]}, Case{16, colours[2]}, Case{4, colours[2]}}) {
        Canvas canvas;
        canvas.fill(quad(2, 2, 2 + c.size, 2 + c.size, {255, 255, 255, 255}), levels, true);
        EXPECT_EQ(canvas.at(3, 3), c.colour) << c.size << " pixels";
    }
}

// The blend against its own definition, for every alpha a texel can have: the source by its
// alpha plus the destination by the rest, each product rounded. The row is cut in boxes of
// odd widths, so pixels come both four at a time and one by one.
TEST(TriangleFillTest, EveryAlphaBlendsAsTheSumSays) {
    constexpr int kSide = 256;
    sdl::SurfacePtr tex(SDL_CreateRGBSurfaceWithFormat(0, kSide, 1, 32, SDL_PIXELFORMAT_ARGB8888));
    auto* texels = static_cast<Uint32*>(tex->pixels);
    for (Uint32 a = 0; a < kSide; ++a)
        texels[a] = (a << 24) | (((a * 7 + 3) & 0xff) << 16) | ((255 - a) << 8) | ((a * 13) & 0xff);
    PictureLevels levels;
    levels.level[0] = tex.get();
    levels.count = 1;
    const auto round255 = [](Uint32 x, Uint32 y) { return (x * y + 127) / 255; };
    for (const SDL_Color mod : {SDL_Color{255, 255, 255, 255}, SDL_Color{200, 90, 255, 170}}) {
        for (const bool blend : {true, false}) {
            std::vector<Uint32> out(kSide * 3);
            for (std::size_t i = 0; i < out.size(); ++i)
                out[i] = static_cast<Uint32>(i * 2654435761u) | 0x40000000u;
            const std::vector<Uint32> ground = out;
            const std::vector<SDL_Vertex> v = quad(0, 0, kSide, 3, mod);
            for (int x = 0; x < kSide; x += 7)
                fillTexturedTriangles(
                    v.data(), 6, levels, blend,
                    PixelBox{out.data() + x, kSide, x, 0, std::min(7, kSide - x), 3});
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < kSide; ++x) {
                    const Uint32 s = texels[x], d = ground[static_cast<std::size_t>(y * kSide + x)];
                    const Uint32 sa = round255(s >> 24, mod.a);
                    const Uint32 sc[3] = {round255((s >> 16) & 0xff, mod.r),
                                          round255((s >> 8) & 0xff, mod.g),
                                          round255(s & 0xff, mod.b)};
                    Uint32 want = 0;
                    if (!blend || sa == 255) {
                        want = (sa << 24) | (sc[0] << 16) | (sc[1] << 8) | sc[2];
                    } else if (sa == 0) {
                        want = d;
                    } else {
                        want = (sa + round255(d >> 24, 255 - sa)) << 24;
                        for (int k = 0; k < 3; ++k) {
                            const int shift = 16 - 8 * k;
                            want |= (round255(sc[k], sa) + round255((d >> shift) & 0xff, 255 - sa))
                                    << shift;
                        }
                    }
                    ASSERT_EQ(out[static_cast<std::size_t>(y * kSide + x)], want)
                        << "alpha " << x << ", row " << y << ", blend " << blend << ", colour "
                        << int(mod.r) << "," << int(mod.g) << "," << int(mod.b) << ","
                        << int(mod.a);
                }
        }
    }
}

// A copy in a colour of its own blended here is the software renderer's own copy of it to the
// bit, every channel and every alpha of texel and colour, on outputs with and without alpha.
TEST(TriangleFillTest, AModulatedCopyIsTheRenderersCopy) {
    constexpr int kSide = 256;  // x: the texel's alpha; y: its colour and the ground's
    sdl::SurfacePtr picture(
        SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888));
    auto* texels = static_cast<Uint32*>(picture->pixels);
    for (Uint32 y = 0; y < kSide; ++y)
        for (Uint32 x = 0; x < kSide; ++x)
            texels[y * kSide + x] = (x << 24) | (y << 16) | (((y * 7 + x) & 0xff) << 8) | (255 - y);
    struct Case {
        SDL_Color mod;
        Uint32 format;
    };
    for (const Case& c : {Case{{255, 255, 255, 200}, SDL_PIXELFORMAT_RGB888},
                          Case{{200, 100, 50, 255}, SDL_PIXELFORMAT_ARGB8888},
                          Case{{13, 255, 77, 128}, SDL_PIXELFORMAT_RGB888},
                          Case{{13, 255, 77, 128}, SDL_PIXELFORMAT_ARGB8888},
                          Case{{0, 0, 0, 184}, SDL_PIXELFORMAT_ARGB8888}}) {
        sdl::SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, c.format));
        auto* pixels = static_cast<Uint32*>(out->pixels);
        for (Uint32 i = 0; i < kSide * kSide; ++i)
            pixels[i] = (((i * 11) & 0xff) << 24) | ((255 - (i >> 8)) << 16) |
                        (((i * 5 + 3) & 0xff) << 8) | ((i >> 8) ^ 0x5a);
        std::vector<Uint32> mine(pixels, pixels + kSide * kSide);
        {
            sdl::RendererPtr renderer(SDL_CreateSoftwareRenderer(out.get()));
            ASSERT_TRUE(renderer);
            sdl::TexturePtr texture(SDL_CreateTextureFromSurface(renderer.get(), picture.get()));
            ASSERT_TRUE(texture);
            SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
            SDL_SetTextureColorMod(texture.get(), c.mod.r, c.mod.g, c.mod.b);
            SDL_SetTextureAlphaMod(texture.get(), c.mod.a);
            SDL_RenderCopy(renderer.get(), texture.get(), nullptr, nullptr);
            SDL_RenderFlush(renderer.get());
        }
        // Cut in boxes of odd widths: pixels both four at a time and one by one.
        for (int x = 0; x < kSide; x += 5)
            blendModulatedCopy(
                *picture, 0, 0, c.mod, c.format == SDL_PIXELFORMAT_ARGB8888,
                PixelBox{mine.data() + x, kSide, x, 0, std::min(5, kSide - x), kSide});
        int differ = 0;
        for (int i = 0; i < kSide * kSide; ++i)
            differ += mine[static_cast<std::size_t>(i)] != pixels[i];
        EXPECT_EQ(differ, 0) << int(c.mod.r) << "," << int(c.mod.g) << "," << int(c.mod.b) << ","
                             << int(c.mod.a) << " on " << SDL_GetPixelFormatName(c.format);
    }
}

}  // namespace
}  // namespace eng
