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
        g.tried = true;
        const auto code = static_cast<Uint32>(static_cast<unsigned char>(c));
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        if (TTF_GlyphIsProvided32(font_, code) &&
            TTF_GlyphMetrics32(font_, code, &minX, &maxX, &minY, &maxY, &g.advance) == 0) {
            sdl::SurfacePtr s(
                TTF_RenderGlyph32_Blended(font_, code, SDL_Color{255, 255, 255, 255}));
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
        std::fill(row, row + box.x, 0x00FFFFFFu);
    }
    // Where glyphs overlap, their coverage is combined as the font's renderer combines it.
    int pen = 0;
    for (char c : text) {
        const Glyph* g = glyph(c);
        const SDL_Surface* s = g->pixels.get();
        const int w = std::min(s->w, box.x - pen), h = std::min(s->h, box.y);
        for (int y = 0; y < h; ++y) {
            const auto* from = reinterpret_cast<const Uint32*>(
                static_cast<const Uint8*>(s->pixels) + y * s->pitch);
            auto* to = reinterpret_cast<Uint32*>(out + y * pitch) + pen;
            for (int x = 0; x < w; ++x) to[x] |= from[x] & 0xFF000000u;
        }
        pen += g->advance;
    }
}

}  // namespace eng
