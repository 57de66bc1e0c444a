/*
 * Checks that a number put together by GlyphRun equals the same text rendered by SDL_ttf in one
 * go. The first test fixes which texts a run accepts; the second asks the run for its size, lets
 * it write into a surface of that size and compares each pixel with the font's own rendering.
 */
#include "engine/backend/sdl/GlyphRun.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/backend/sdl/SystemFont.h"

using namespace eng;

namespace {

// Quits only what it started. Declare it ahead of any font, so that the fonts are closed before
// SDL_ttf shuts down.
struct Ttf {
    Ttf() : ok(TTF_Init() == 0) {}
    ~Ttf() {
        if (ok) TTF_Quit();
    }
    bool ok;
};

}  // namespace

TEST(GlyphRunTest, CoversOneLineOfDigitsAndSignsOnly) {
    // A single character outside the digits, the signs and the space rejects the whole text, as in
    // "12a". An empty text and one with a line break are rejected too.
    const struct {
        const char* text;
        bool covered;
    } cases[] = {{"0", true},   {"2000", true}, {"+3", true},    {"-12", true},   {"1:05", true},
                 {"12%", true}, {"3.5", true},  {"1,000", true}, {"10/12", true}, {"1 2", true},
                 {"", false},   {"KO!", false}, {"3\n4", false}, {"x2", false},   {"12a", false}};
    for (const auto& c : cases) EXPECT_EQ(GlyphRun::covers(c.text), c.covered) << c.text;
}

// What the run puts together is what the font renders for the whole text, size and pixels,
// in both weights and at small and large sizes.
TEST(GlyphRunTest, NumbersComeOutAsTheFontRendersThemWhole) {
    Ttf ttf;
    ASSERT_TRUE(ttf.ok);
    // Repeated digits and blanks at either end make an error in the step from glyph to glyph, or
    // in the total width, visible.
    const char* texts[] = {"0",   "7",    "10",   "99",  "100", "2000",  "+3",  "-12",
                           "+50", "1:05", "0:59", "12%", "3.5", "1,000", "1 2", "10/12",
                           "11",  "111",  "4747", "%%",  " 8 ", "9-9",   "+1:1"};
    for (bool bold : {false, true}) {
        const std::string file = findSystemFont(bold);
        ASSERT_FALSE(file.empty()) << "install fonts-dejavu-core";
        for (int pixels : {9, 21, 43, 74}) {
            sdl::FontPtr font(TTF_OpenFont(file.c_str(), pixels));
            ASSERT_TRUE(font);
            GlyphRun run(font.get());
            for (const char* text : texts) {
                SCOPED_TRACE(std::string(text) + " at " + std::to_string(pixels) +
                             (bold ? " bold" : ""));
                sdl::SurfacePtr rendered(
                    TTF_RenderUTF8_Blended(font.get(), text, SDL_Color{255, 255, 255, 255}));
                ASSERT_TRUE(rendered);
                // Brings the rendering into the format of the surface below, so that pixels can be
                // compared as 32-bit values.
                sdl::SurfacePtr whole(
                    SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ARGB8888, 0));
                const SDL_Point size = run.size(text);
                // Fatal on purpose: the loops below index both surfaces by this size and would
                // read outside the smaller one.
                ASSERT_EQ(size.x, whole->w);
                ASSERT_EQ(size.y, whole->h);
                sdl::SurfacePtr ours(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32,
                                                                    SDL_PIXELFORMAT_ARGB8888));
                run.write(text, ours->pixels, ours->pitch);
                int differ = 0;
                for (int y = 0; y < size.y; ++y)
                    for (int x = 0; x < size.x; ++x) {
                        // Rows are found through the pitch in bytes, since a surface may pad its
                        // rows beyond the width.
                        const auto at = [x, y](const SDL_Surface* s) {
                            return reinterpret_cast<const Uint32*>(
                                static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
                        };
                        // Mismatches are counted, so a wrong glyph gives one failure for the text
                        // instead of one for each pixel.
                        differ += at(ours.get()) != at(whole.get());
                    }
                EXPECT_EQ(differ, 0);
            }
        }
    }
}
