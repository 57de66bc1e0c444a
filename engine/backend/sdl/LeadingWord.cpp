#include "engine/backend/sdl/LeadingWord.h"

#include <algorithm>
#include <string>

namespace eng {
namespace {

bool letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

bool LeadingWord::split(std::string_view text, std::string_view& word, std::string_view& run) {
    const std::size_t space = text.find(' ');
    if (space == 0 || space == std::string_view::npos) return false;
    const std::string_view head = text.substr(0, space), tail = text.substr(space + 1);
    if (!std::all_of(head.begin(), head.end(), letter) || !GlyphRun::covers(tail)) return false;
    word = head;
    run = tail;
    return true;
}

LeadingWord::LeadingWord(TTF_Font* font, std::string_view word) {
    const std::string alone(word), spaced = alone + ' ';
    int aloneW = 0, aloneH = 0;
    if (!font || TTF_SizeUTF8(font, alone.c_str(), &aloneW, &aloneH) != 0) return;
    sdl::SurfacePtr s(TTF_RenderUTF8_Blended(font, spaced.c_str(), SDL_Color{255, 255, 255, 255}));
    if (s && s->format->format != SDL_PIXELFORMAT_ARGB8888)
        s.reset(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    // Wider with its space than without: the width is where the pen stands after the space.
    // Exactly the font's height: no glyph reaches above its ascent or below its descent.
    if (!s || s->w <= aloneW || s->h != TTF_FontHeight(font)) return;
    coverage_.resize(static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h));
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                          y * s->pitch);
        std::uint8_t* to = coverage_.data() + static_cast<std::size_t>(y) * s->w;
        for (int x = 0; x < s->w; ++x) to[x] = static_cast<std::uint8_t>(row[x] >> 24);
    }
    width_ = s->w;
    height_ = s->h;
}

SDL_Point LeadingWord::size(GlyphRun& run, std::string_view text) const {
    if (!usable()) return {0, 0};
    const SDL_Point tail = run.size(text);
    // The run's glyphs, each rendered as a text of its own, start at the font's top when they
    // are the font's height too (then the whole line starts there).
    if (tail.x <= 0 || tail.y != height_) return {0, 0};
    return {width_ + tail.x, height_};
}

void LeadingWord::write(GlyphRun& run, std::string_view text, void* pixels, int pitch) const {
    const SDL_Point box = size(run, text);
    auto* out = static_cast<Uint8*>(pixels);
    for (int y = 0; y < box.y; ++y) {
        auto* row = reinterpret_cast<Uint32*>(out + y * pitch);
        const std::uint8_t* from = coverage_.data() + static_cast<std::size_t>(y) * width_;
        for (int x = 0; x < width_; ++x) row[x] = static_cast<Uint32>(from[x]) << 24 | 0x00FFFFFFu;
        std::fill(row + width_, row + box.x, 0x00FFFFFFu);
    }
    run.add(text, pixels, pitch, width_, box);
}

}  // namespace eng
