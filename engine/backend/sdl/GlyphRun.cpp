/*
 * Builds short numeric texts from glyphs the font renders once each, cached by their index in
 * kCharacters. size() walks a pen over the text to get its box; write() fills that box with
 * transparent white and lets add() merge the glyphs in. Both reach the font only through glyph(),
 * on a character's first use.
 */
#include "engine/backend/sdl/GlyphRun.h"

#include <algorithm>
#include <utility>

namespace eng {

bool GlyphRun::covers(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return kCharacters.find(c) != std::string_view::npos;
    });
}

const GlyphRun::Glyph* GlyphRun::glyph(char c) {
    const std::size_t i = kCharacters.find(c);
    if (i == std::string_view::npos) return nullptr;
    Glyph& g = glyphs_[i];
    if (!g.tried) {
        // Set before the font is asked, so a character that fails once stays null and is not tried
        // again.
        g.tried = true;
        const auto code = static_cast<Uint32>(static_cast<unsigned char>(c));
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        if (TTF_GlyphIsProvided32(font_, code) &&
            TTF_GlyphMetrics32(font_, code, &minX, &maxX, &minY, &maxY, &g.advance) == 0) {
            sdl::SurfacePtr s(
                TTF_RenderGlyph32_Blended(font_, code, SDL_Color{255, 255, 255, 255}));
            ++rendered_;
            // The conversion reads the old surface before reset() frees it; if it fails, the glyph
            // counts as missing.
            if (s && s->format->format != SDL_PIXELFORMAT_ARGB8888)
                s.reset(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_ARGB8888, 0));
            g.pixels = std::move(s);
        }
    }
    return g.pixels ? &g : nullptr;
}

SDL_Point GlyphRun::size(std::string_view text) {
    // The font's own width: the pen's end or the last glyph's right edge, whichever is further.
    int pen = 0, right = 0, height = 0;
    for (char c : text) {
        const Glyph* g = glyph(c);
        if (!g) return {0, 0};
        // Two glyphs 12 wide with an advance of 10 leave the pen at 20 but right at 22, so the
        // width is 22.
        right = std::max(right, pen + g->pixels->w);
        height = std::max(height, g->pixels->h);
        pen += g->advance;
    }
    return {std::max(pen, right), height};
}

void GlyphRun::write(std::string_view text, void* pixels, int pitch) {
    const SDL_Point box = size(text);
    auto* out = static_cast<Uint8*>(pixels);
    for (int y = 0; y < box.y; ++y) {
        auto* row = reinterpret_cast<Uint32*>(out + y * pitch);
        // add() only ORs alpha in, so the white must already be there and the alpha must start at
        // zero.
        std::fill(row, row + box.x, 0x00FFFFFFu);
    }
    add(text, pixels, pitch, 0, box);
}

void GlyphRun::add(std::string_view text, void* pixels, int pitch, int x, SDL_Point box) {
    // Where glyphs overlap, their coverage is combined as the font's renderer combines it.
    auto* out = static_cast<Uint8*>(pixels);
    int pen = x;
    for (char c : text) {
        const Glyph* g = glyph(c);
        if (!g) return;
        const SDL_Surface* s = g->pixels.get();
        const int w = std::min(s->w, box.x - pen), h = std::min(s->h, box.y);
        for (int y = 0; y < h; ++y) {
            const auto* from = reinterpret_cast<const Uint32*>(
                static_cast<const Uint8*>(s->pixels) + y * s->pitch);
            auto* to = reinterpret_cast<Uint32*>(out + y * pitch) + pen;
            for (int i = 0; i < w; ++i) to[i] |= from[i] & 0xFF000000u;
        }
        pen += g->advance;
    }
}

bool GlyphRun::ready(std::string_view text) const {
    return std::all_of(text.begin(), text.end(), [this](char c) {
        const std::size_t i = kCharacters.find(c);
        // A glyph that failed counts too: its null is cached, so it does not go back to the font.
        return i != std::string_view::npos && glyphs_[i].tried;
    });
}

}  // namespace eng
