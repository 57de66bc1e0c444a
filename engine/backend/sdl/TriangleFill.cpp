#include "engine/backend/sdl/TriangleFill.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng {

namespace {

// Twice the signed area of (a, b, p), in doubled coordinates so that pixel centres are whole.
struct Edge {
    std::int64_t a = 0, b = 0, c = 0;  // value at (X, Y): a * X + b * Y + c
    int bias = 0;                      // 1 where the edge owns the pixels right on it
    std::int64_t at(std::int64_t x, std::int64_t y) const { return a * x + b * y + c; }
};

Edge edge(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
    Edge e;
    e.a = y0 - y1;
    e.b = x1 - x0;
    e.c = x0 * y1 - x1 * y0;
    // Of two triangles sharing this edge, each runs it the other way round: one direction
    // owns it.
    e.bias = (y1 > y0 || (y1 == y0 && x1 < x0)) ? 1 : 0;
    return e;
}

// Rounded towards minus and plus infinity; d > 0.
std::int64_t floorDiv(std::int64_t n, std::int64_t d) {
    return n >= 0 ? n / d : -((-n + d - 1) / d);
}
std::int64_t ceilDiv(std::int64_t n, std::int64_t d) {
    return n >= 0 ? (n + d - 1) / d : -((-n) / d);
}

inline Uint32 mul255(Uint32 a, Uint32 b) {
    return (a * b + 127) / 255;
}

}  // namespace

void fillTexturedTriangles(const SDL_Vertex* vertices, int count, const PictureLevels& picture,
                           bool blend, const PixelBox& box) {
    if (picture.count <= 0 || !picture.level[0] || box.w <= 0 || box.h <= 0) return;
    const SDL_Surface& full = *picture.level[0];
    for (int t = 0; t + 2 < count; t += 3) {
        const SDL_Vertex* v = vertices + t;
        std::int64_t px[3], py[3];
        for (int i = 0; i < 3; ++i) {
            px[i] = 2 * static_cast<std::int64_t>(std::lround(v[i].position.x));
            py[i] = 2 * static_cast<std::int64_t>(std::lround(v[i].position.y));
        }
        const std::int64_t area =
            (px[1] - px[0]) * (py[2] - py[0]) - (py[1] - py[0]) * (px[2] - px[0]);
        if (area == 0) continue;
        // Either way round: the corners are taken in the order that makes the area positive.
        int i1 = 1, i2 = 2;
        if (area < 0) std::swap(i1, i2);
        const Edge e0 = edge(px[i1], py[i1], px[i2], py[i2]);  // weight of corner 0
        const Edge e1 = edge(px[i2], py[i2], px[0], py[0]);    // of corner i1
        const Edge e2 = edge(px[0], py[0], px[i1], py[i1]);    // of corner i2
        const double inv = 1.0 / static_cast<double>(area < 0 ? -area : area);
        // The copy to read: texels of the whole picture per pixel, by area (the doubled grid
        // holds four of its units to a pixel).
        const double texelArea =
            std::abs((v[1].tex_coord.x - v[0].tex_coord.x) * (v[2].tex_coord.y - v[0].tex_coord.y) -
                     (v[1].tex_coord.y - v[0].tex_coord.y) *
                         (v[2].tex_coord.x - v[0].tex_coord.x)) *
            static_cast<double>(full.w) * static_cast<double>(full.h);
        const double perPixel = texelArea * 4.0 * inv;
        int level = 0;
        for (double shrunk = perPixel; level + 1 < picture.count && shrunk >= 4.0; shrunk /= 4.0)
            ++level;
        const SDL_Surface& texture = *picture.level[level];
        const int texW = texture.w, texH = texture.h;
        if (texW <= 0 || texH <= 0) continue;
        const auto* texels = static_cast<const Uint8*>(texture.pixels);
        const int texPitch = texture.pitch;
        const SDL_Vertex &c0 = v[0], &c1 = v[i1], &c2 = v[i2];
        const bool oneColour = c0.color.r == c1.color.r && c0.color.g == c1.color.g &&
                               c0.color.b == c1.color.b && c0.color.a == c1.color.a &&
                               c0.color.r == c2.color.r && c0.color.g == c2.color.g &&
                               c0.color.b == c2.color.b && c0.color.a == c2.color.a;
        // Texel coordinates as planes over the doubled pixel grid: u = cu + au * X + bu * Y,
        // worked out once from the corners, so a pixel's texel depends on nothing but where
        // it is.
        const auto plane = [&](double q0, double q1, double q2, double scale, double* a, double* b,
                               double* c) {
            *a = (q0 * static_cast<double>(e0.a) + q1 * static_cast<double>(e1.a) +
                  q2 * static_cast<double>(e2.a)) *
                 inv * scale;
            *b = (q0 * static_cast<double>(e0.b) + q1 * static_cast<double>(e1.b) +
                  q2 * static_cast<double>(e2.b)) *
                 inv * scale;
            *c = (q0 * static_cast<double>(e0.c) + q1 * static_cast<double>(e1.c) +
                  q2 * static_cast<double>(e2.c)) *
                 inv * scale;
        };
        double au, bu, cu, av, bv, cv;
        plane(c0.tex_coord.x, c1.tex_coord.x, c2.tex_coord.x, texW, &au, &bu, &cu);
        plane(c0.tex_coord.y, c1.tex_coord.y, c2.tex_coord.y, texH, &av, &bv, &cv);
        // Pixels whose centres the triangle's bounds hold, inside the box.
        const std::int64_t minX = std::min({px[0], px[1], px[2]}) / 2;
        const std::int64_t maxX = std::max({px[0], px[1], px[2]}) / 2;
        const std::int64_t minY = std::min({py[0], py[1], py[2]}) / 2;
        const std::int64_t maxY = std::max({py[0], py[1], py[2]}) / 2;
        const std::int64_t x0 = std::max<std::int64_t>(minX, box.x);
        const std::int64_t x1 = std::min<std::int64_t>(maxX, box.x + box.w);
        const std::int64_t y0 = std::max<std::int64_t>(minY, box.y);
        const std::int64_t y1 = std::min<std::int64_t>(maxY, box.y + box.h);
        for (std::int64_t y = y0; y < y1; ++y) {
            const std::int64_t cy = 2 * y + 1;
            // The row's span: where each edge's value (exact integers) says inside.
            std::int64_t from = x0, to = x1;
            for (const Edge* e : {&e0, &e1, &e2}) {
                const std::int64_t at = e->at(2 * x0 + 1, cy), step = 2 * e->a;
                const std::int64_t need = 1 - e->bias;  // the least value inside
                if (step == 0) {
                    if (at < need) to = from;
                } else if (step > 0) {
                    from = std::max(from, x0 + ceilDiv(need - at, step));
                } else {
                    to = std::min(to, x0 + floorDiv(at - need, -step) + 1);
                }
            }
            if (from >= to) continue;
            Uint32* row = box.pixels + (y - box.y) * box.pitch - box.x;
            const double rowU = cu + bu * static_cast<double>(cy);
            const double rowV = cv + bv * static_cast<double>(cy);
            for (std::int64_t x = from; x < to; ++x) {
                const auto cx = static_cast<double>(2 * x + 1);
                const double u = rowU + au * cx, w = rowV + av * cx;
                const int tx = u <= 0 ? 0 : std::min(static_cast<int>(u), texW - 1);
                const int ty = w <= 0 ? 0 : std::min(static_cast<int>(w), texH - 1);
                const Uint32 s = *reinterpret_cast<const Uint32*>(
                    texels + static_cast<std::ptrdiff_t>(ty) * texPitch + tx * 4);
                Uint32 sa = s >> 24, sr = (s >> 16) & 0xff, sg = (s >> 8) & 0xff, sb = s & 0xff;
                SDL_Color mod = c0.color;
                if (!oneColour) {
                    const double l0 = static_cast<double>(e0.at(2 * x + 1, cy)) * inv;
                    const double l1 = static_cast<double>(e1.at(2 * x + 1, cy)) * inv;
                    const double l2 = 1 - l0 - l1;
                    const auto mix = [&](Uint8 a, Uint8 b, Uint8 c) {
                        return static_cast<Uint8>(
                            std::clamp(std::lround(a * l0 + b * l1 + c * l2), 0L, 255L));
                    };
                    mod = {mix(c0.color.r, c1.color.r, c2.color.r),
                           mix(c0.color.g, c1.color.g, c2.color.g),
                           mix(c0.color.b, c1.color.b, c2.color.b),
                           mix(c0.color.a, c1.color.a, c2.color.a)};
                }
                if (mod.r != 255) sr = mul255(sr, mod.r);
                if (mod.g != 255) sg = mul255(sg, mod.g);
                if (mod.b != 255) sb = mul255(sb, mod.b);
                if (mod.a != 255) sa = mul255(sa, mod.a);
                Uint32& d = row[x];
                if (!blend || sa == 255) {
                    d = (sa << 24) | (sr << 16) | (sg << 8) | sb;
                    continue;
                }
                if (sa == 0) continue;
                const Uint32 da = d >> 24, dr = (d >> 16) & 0xff, dg = (d >> 8) & 0xff,
                             db = d & 0xff;
                const Uint32 keep = 255 - sa;
                d = ((sa + mul255(da, keep)) << 24) | ((mul255(sr, sa) + mul255(dr, keep)) << 16) |
                    ((mul255(sg, sa) + mul255(dg, keep)) << 8) |
                    (mul255(sb, sa) + mul255(db, keep));
            }
        }
    }
}

}  // namespace eng
