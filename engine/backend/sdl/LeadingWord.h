#pragma once
// A word of letters and the space after it, rendered once at one size, so that a text made of
// that word and a run of GlyphRun's characters ("CRIT 6", "ROUND 2", "Power 50%") is put
// together from the word's pixels and the run's glyphs: pixel for pixel what the font renders
// for the whole text. A hit word growing in then costs the font one rendering of its word a
// size, and nothing more for any number after it.
//
// The font lays the whole text out in one line: its letters exactly as in the word alone, the
// space after the last one (kerned against it, if the font says so), then the run from where
// the pen stands after the space. The space leaves no ink, so the width the font gives the
// word with its space is that pen position, in the same pixels, wherever the kerning put it.
// The word is only used where that holds provably: the width is the pen's (the ink of the last
// letter ends before it: the word with its space is wider than without), and the text starts
// at the font's top (no glyph above the ascent, which would move the whole line down).
//
//   std::string_view word, run;
//   if (LeadingWord::split("CRIT 6", word, run)) {        // "CRIT", "6"
//       LeadingWord lead(font, word);                      // font at the size to draw
//       GlyphRun glyphs(font);
//       SDL_Point size = lead.size(glyphs, run);           // {0, 0}: render the text whole
//       lead.write(glyphs, run, pixels, pitch);
//   }
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/backend/sdl/GlyphRun.h"
#include "engine/backend/sdl/SdlHandles.h"

namespace eng {

class LeadingWord {
  public:
    // Whether the text is a word of ASCII letters, one space, and a run GlyphRun covers (which
    // may hold more spaces); word and run are then its parts, the space between them left out.
    static bool split(std::string_view text, std::string_view& word, std::string_view& run);

    // Renders the word and its space with the font at its current size. The font is not kept.
    LeadingWord(TTF_Font* font, std::string_view word);

    // Whether texts can be put together from it; if not, they are rendered whole.
    bool usable() const { return width_ > 0; }
    // Memory held for its pixels.
    std::size_t bytes() const { return coverage_.capacity(); }

    // The size of the word, its space and the run, as the font renders them whole; {0, 0} when
    // the run cannot follow it (a glyph missing, or one that does not start at the font's top).
    // The run must be covered and its glyphs of the font's size this word was rendered at.
    SDL_Point size(GlyphRun& run, std::string_view text) const;
    // Writes that text's pixels as the font renders it in white: ARGB8888, white throughout,
    // coverage as alpha. `pixels` has room for size(run, text) at `pitch` bytes a row.
    void write(GlyphRun& run, std::string_view text, void* pixels, int pitch) const;

  private:
    std::vector<std::uint8_t> coverage_;  // width_ x height_, the word's alpha
    int width_ = 0, height_ = 0;          // 0: not usable
};

}  // namespace eng
