#pragma once
// Texts of digits and a few signs (scores, hit points, the clock, a hit's number) put together
// from glyphs the font renders once each, pixel for pixel what the font renders for the whole
// text: these characters have no kerning between them, so each glyph sits at the pen position
// its advances give. A number that changes every second, or that pops in at one size after
// another, then renders nothing new and allocates nothing once its glyphs are there.
//
//   GlyphRun run(font);
//   if (GlyphRun::covers("1:05")) { SDL_Point size = run.size("1:05"); run.write(...); }
#include <array>
#include <string_view>

#include "engine/backend/sdl/SdlHandles.h"

namespace eng {

class GlyphRun {
  public:
    static constexpr std::string_view kCharacters = "0123456789+-:.,%/ ";
    // Whether the text is one line of those characters only (and not empty).
    static bool covers(std::string_view text);

    // The font stays owned by the caller and must outlive the run; it must be at the run's
    // size whenever size() or write() is called (a glyph is rendered when first needed).
    explicit GlyphRun(TTF_Font* font) : font_(font) {}

    // The text's size in pixels, as the font renders it whole; {0, 0} when a glyph is missing.
    // The text must be covered.
    SDL_Point size(std::string_view text);
    // Writes the text's pixels as the font renders it in white: ARGB8888, white throughout,
    // the glyphs' coverage as alpha. `pixels` has room for size(text) at `pitch` bytes a row.
    void write(std::string_view text, void* pixels, int pitch);
    // Adds the text's glyphs' coverage to the alpha of pixels already written (as the font
    // combines overlapping glyphs), the pen starting at column x, inside the first `box`
    // columns and rows.
    void add(std::string_view text, void* pixels, int pitch, int x, SDL_Point box);
    // Whether every glyph of the text has been rendered already: size() and write() then
    // leave the font alone, whatever size it is set to.
    bool ready(std::string_view text) const;
    // Glyphs rendered by the font so far.
    int rendered() const { return rendered_; }

  private:
    struct Glyph {
        bool tried = false;
        sdl::SurfacePtr pixels;  // 32-bit, white, coverage as alpha; null: not in the font
        int advance = 0;
    };
    const Glyph* glyph(char c);

    TTF_Font* font_;
    std::array<Glyph, kCharacters.size()> glyphs_{};
    int rendered_ = 0;
};

}  // namespace eng
