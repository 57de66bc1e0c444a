#include "engine/backend/sdl/TriangleFill.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#if defined(__SSE2__) && !defined(__EMSCRIPTEN__)
#include <emmintrin.h>
#endif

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

// Four channels of a pixel, one to each 16-bit lane: alpha, red, green, blue.
inline std::uint64_t lanes(Uint32 p) {
    const std::uint64_t q = p;
    return ((q & 0xff000000u) << 24) | ((q & 0xff0000u) << 16) | ((q & 0xff00u) << 8) | (q & 0xffu);
}
inline Uint32 unlanes(std::uint64_t q) {
    return static_cast<Uint32>(((q >> 24) & 0xff000000u) | ((q >> 16) & 0xff0000u) |
                               ((q >> 8) & 0xff00u) | (q & 0xffu));
}
// mul255 of each lane (a product of two bytes, at most 65025): (t + t / 256) / 256 with
// t = product + 128 is the product over 255, rounded, as (product + 127) / 255 is.
inline std::uint64_t div255Lanes(std::uint64_t products) {
    constexpr std::uint64_t kLow = 0x00ff00ff00ff00ffull;
    const std::uint64_t t = products + 0x0080008000800080ull;
    return ((t + ((t >> 8) & kLow)) >> 8) & kLow;
}

// Source over destination, as the renderer's BLEND: the source's colour by its alpha plus
// the destination's by what is left, each product rounded.
inline Uint32 over(Uint32 d, Uint32 sa, Uint32 sr, Uint32 sg, Uint32 sb) {
    const Uint32 keep = 255 - sa;
    const std::uint64_t src = (std::uint64_t{sr} << 32) | (std::uint64_t{sg} << 16) | sb;
    const std::uint64_t mixed = div255Lanes(src * sa) + div255Lanes(lanes(d) * keep);
    return unlanes(mixed + (std::uint64_t{sa} << 48));
}

// One row's run of pixels [from, to) of a triangle, and where its texels come from.
struct Span {
    Uint32* row;  // the row, indexed by output x
    std::int64_t from, to;
    double rowU, au, rowV, av;  // texel planes along the row (doubled pixel grid)
    const Uint8* texels;
    int texPitch, texW, texH;
    // An upright triangle's texel columns worked out once for all its rows (columns[x -
    // columnsFrom]), and its texel row for this one; null: each pixel works out its own.
    const int* columns = nullptr;
    std::int64_t columnsFrom = 0;
    int rowTy = 0;
    // The texel nearest the centre of pixel x.
    Uint32 texel(std::int64_t x) const {
        if (columns) return at(columns[x - columnsFrom], rowTy);
        return at(column(x), textureRow(x));
    }
    // The texel column and row of pixel x: a product and a sum, never fused into one (the
    // four-pixel path below works them out so, and a pixel must come out the same whichever
    // path draws it).
    int column(std::int64_t x) const {
        const auto cx = static_cast<double>(2 * x + 1);
#if defined(__SSE2__) && !defined(__EMSCRIPTEN__)
        const double u =
            _mm_cvtsd_f64(_mm_add_sd(_mm_set_sd(rowU), _mm_mul_sd(_mm_set_sd(au), _mm_set_sd(cx))));
#else
        const double u = rowU + au * cx;
#endif
        return u <= 0 ? 0 : std::min(static_cast<int>(u), texW - 1);
    }
    int textureRow(std::int64_t x) const {
        const auto cx = static_cast<double>(2 * x + 1);
#if defined(__SSE2__) && !defined(__EMSCRIPTEN__)
        const double w =
            _mm_cvtsd_f64(_mm_add_sd(_mm_set_sd(rowV), _mm_mul_sd(_mm_set_sd(av), _mm_set_sd(cx))));
#else
        const double w = rowV + av * cx;
#endif
        return w <= 0 ? 0 : std::min(static_cast<int>(w), texH - 1);
    }
    Uint32 at(int tx, int ty) const {
        return *reinterpret_cast<const Uint32*>(
            texels + static_cast<std::ptrdiff_t>(ty) * texPitch + tx * 4);
    }
#if defined(__SSE2__) && !defined(__EMSCRIPTEN__)
    // The texels of pixels x to x + 3, as texel() finds each: clamped to the picture before
    // the cut to whole texels, which picks the same one (0 below it, the last beyond it).
    __m128i texels4(std::int64_t x) const {
        if (columns) {
            const int* c = columns + (x - columnsFrom);
            return _mm_set_epi32(
                static_cast<int>(at(c[3], rowTy)), static_cast<int>(at(c[2], rowTy)),
                static_cast<int>(at(c[1], rowTy)), static_cast<int>(at(c[0], rowTy)));
        }
        const __m128d four = _mm_set1_pd(4.0);
        const __m128d c01 =
            _mm_add_pd(_mm_set1_pd(static_cast<double>(2 * x + 1)), _mm_set_pd(2.0, 0.0));
        const __m128d c23 = _mm_add_pd(c01, four);
        const auto coords = [&](double first, double step, int size) {
            const __m128d r = _mm_set1_pd(first), k = _mm_set1_pd(step), zero = _mm_setzero_pd();
            const __m128d last = _mm_set1_pd(static_cast<double>(size - 1));
            const __m128d q01 =
                _mm_min_pd(_mm_max_pd(_mm_add_pd(r, _mm_mul_pd(k, c01)), zero), last);
            const __m128d q23 =
                _mm_min_pd(_mm_max_pd(_mm_add_pd(r, _mm_mul_pd(k, c23)), zero), last);
            return _mm_unpacklo_epi64(_mm_cvttpd_epi32(q01), _mm_cvttpd_epi32(q23));
        };
        alignas(16) int tx[4], ty[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(tx), coords(rowU, au, texW));
        _mm_store_si128(reinterpret_cast<__m128i*>(ty), coords(rowV, av, texH));
        return _mm_set_epi32(static_cast<int>(at(tx[3], ty[3])), static_cast<int>(at(tx[2], ty[2])),
                             static_cast<int>(at(tx[1], ty[1])),
                             static_cast<int>(at(tx[0], ty[0])));
    }
#endif
};

#if defined(__SSE2__) && !defined(__EMSCRIPTEN__)
// The same for four pixels at once, a channel to each 16-bit lane. The blend needs no
// cases: an alpha of 255 gives the source and one of 0 the destination, to the bit.
inline __m128i div255(__m128i products) {
    const __m128i t = _mm_add_epi16(products, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}
template <bool Blend, bool Tint>
inline __m128i four(__m128i s, __m128i d, __m128i mod) {
    const __m128i zero = _mm_setzero_si128();
    __m128i lo = _mm_unpacklo_epi8(s, zero), hi = _mm_unpackhi_epi8(s, zero);
    if constexpr (Tint) {
        lo = div255(_mm_mullo_epi16(lo, mod));
        hi = div255(_mm_mullo_epi16(hi, mod));
    }
    if constexpr (!Blend) {
        return _mm_packus_epi16(lo, hi);
    } else {
        // Each pixel's alpha in all its lanes; the source's own alpha lane is kept whole.
        const __m128i alphaLane = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
        const __m128i colourLanes = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
        const __m128i full = _mm_set1_epi16(255);
        const auto blendHalf = [&](__m128i src, __m128i dst) {
            const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(src, 0xff), 0xff);
            const __m128i bySrc = _mm_or_si128(_mm_and_si128(a, colourLanes), alphaLane);
            const __m128i keep = _mm_sub_epi16(full, a);
            return _mm_add_epi16(div255(_mm_mullo_epi16(src, bySrc)),
                                 div255(_mm_mullo_epi16(dst, keep)));
        };
        return _mm_packus_epi16(blendHalf(lo, _mm_unpacklo_epi8(d, zero)),
                                blendHalf(hi, _mm_unpackhi_epi8(d, zero)));
    }
}
#endif

// A span in one colour (the common case: every corner alike); Tint: a colour other than
// white multiplies the texels.
template <bool Blend, bool Tint>
void flatSpan(const Span& sp, SDL_Color m) {
    std::int64_t x = sp.from;
#if defined(__SSE2__) && !defined(__EMSCRIPTEN__)
    const __m128i mod = _mm_set_epi16(m.a, m.r, m.g, m.b, m.a, m.r, m.g, m.b);
    for (; x + 4 <= sp.to; x += 4) {
        const __m128i s = sp.texels4(x);
        auto* at = reinterpret_cast<__m128i*>(sp.row + x);
        const __m128i d = Blend ? _mm_loadu_si128(at) : _mm_setzero_si128();
        _mm_storeu_si128(at, four<Blend, Tint>(s, d, mod));
    }
#endif
    for (; x < sp.to; ++x) {
        const Uint32 s = sp.texel(x);
        Uint32 sa = s >> 24, sr = (s >> 16) & 0xff, sg = (s >> 8) & 0xff, sb = s & 0xff;
        if constexpr (Tint) {
            // mul255(v, 255) is v: multiplying every channel leaves white ones as they are.
            sr = mul255(sr, m.r);
            sg = mul255(sg, m.g);
            sb = mul255(sb, m.b);
            sa = mul255(sa, m.a);
        }
        Uint32& d = sp.row[x];
        if (!Blend || sa == 255) {
            d = (sa << 24) | (sr << 16) | (sg << 8) | sb;
            continue;
        }
        if (sa == 0) continue;
        d = over(d, sa, sr, sg, sb);
    }
}

// A span whose corners differ in colour: the colour is mixed for each pixel from the
// corners' weights.
void shadedSpan(const Span& sp, bool blend, SDL_Color k0, SDL_Color k1, SDL_Color k2,
                const Edge& e0, const Edge& e1, std::int64_t cy, double inv) {
    for (std::int64_t x = sp.from; x < sp.to; ++x) {
        const Uint32 s = sp.texel(x);
        Uint32 sa = s >> 24, sr = (s >> 16) & 0xff, sg = (s >> 8) & 0xff, sb = s & 0xff;
        const double l0 = static_cast<double>(e0.at(2 * x + 1, cy)) * inv;
        const double l1 = static_cast<double>(e1.at(2 * x + 1, cy)) * inv;
        const double l2 = 1 - l0 - l1;
        const auto mix = [&](Uint8 a, Uint8 b, Uint8 c) {
            return static_cast<Uint32>(std::clamp(std::lround(a * l0 + b * l1 + c * l2), 0L, 255L));
        };
        sr = mul255(sr, mix(k0.r, k1.r, k2.r));
        sg = mul255(sg, mix(k0.g, k1.g, k2.g));
        sb = mul255(sb, mix(k0.b, k1.b, k2.b));
        sa = mul255(sa, mix(k0.a, k1.a, k2.a));
        Uint32& d = sp.row[x];
        if (!blend || sa == 255) {
            d = (sa << 24) | (sr << 16) | (sg << 8) | sb;
            continue;
        }
        if (sa == 0) continue;
        d = over(d, sa, sr, sg, sb);
    }
}

// The renderer's division by 255 of a product of two bytes, cut towards zero.
inline Uint32 cut255(Uint32 product) {
    return product / 255;
}
#if defined(__SSE2__) && !defined(__EMSCRIPTEN__)
// The same in each 16-bit lane: (p + 1 + p / 256) / 256 is p / 255 cut, for p <= 65025.
inline __m128i cut255Lanes(__m128i products) {
    const __m128i t = _mm_add_epi16(products, _mm_set1_epi16(1));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(products, 8)), 8);
}
#endif

// The box's part that the picture covers: rows y0..y1, columns x0..x1; false: none.
bool covered(const SDL_Surface& picture, int dx, int dy, const PixelBox& box, int& x0, int& y0,
             int& x1, int& y1) {
    x0 = std::max(box.x, dx);
    y0 = std::max(box.y, dy);
    x1 = std::min(box.x + box.w, dx + picture.w);
    y1 = std::min(box.y + box.h, dy + picture.h);
    return x1 > x0 && y1 > y0;
}
const Uint32* pictureRow(const SDL_Surface& picture, int dx, int dy, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture.pixels) +
                                           static_cast<std::ptrdiff_t>(y - dy) * picture.pitch) -
           dx;
}

}  // namespace

void blendModulatedCopy(const SDL_Surface& picture, int dx, int dy, SDL_Color mod, bool withAlpha,
                        const PixelBox& box) {
    int x0, y0, x1, y1;
    if (!covered(picture, dx, dy, box, x0, y0, x1, y1)) return;
    const Uint32 topMask = withAlpha ? 0xffffffffu : 0x00ffffffu;
    for (int y = y0; y < y1; ++y) {
        const Uint32* src = pictureRow(picture, dx, dy, y);
        Uint32* row = box.pixels + static_cast<std::ptrdiff_t>(y - box.y) * box.pitch - box.x;
        int x = x0;
#if defined(__SSE2__) && !defined(__EMSCRIPTEN__)
        const __m128i zero = _mm_setzero_si128();
        const __m128i modLanes =
            _mm_set_epi16(mod.a, mod.r, mod.g, mod.b, mod.a, mod.r, mod.g, mod.b);
        const __m128i alphaLane = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
        const __m128i colourLanes = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
        const __m128i full = _mm_set1_epi16(255);
        const __m128i top = _mm_set1_epi32(static_cast<int>(topMask));
        const auto half = [&](__m128i s, __m128i d) {
            s = cut255Lanes(_mm_mullo_epi16(s, modLanes));
            const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xff), 0xff);
            // The colour by its alpha (the alpha lane by 255: itself), then the destination
            // by what the alpha leaves.
            s = cut255Lanes(
                _mm_mullo_epi16(s, _mm_or_si128(_mm_and_si128(a, colourLanes), alphaLane)));
            return _mm_add_epi16(s, cut255Lanes(_mm_mullo_epi16(d, _mm_sub_epi16(full, a))));
        };
        for (; x + 4 <= x1; x += 4) {
            const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
            auto* at = reinterpret_cast<__m128i*>(row + x);
            const __m128i d = _mm_loadu_si128(at);
            const __m128i out =
                _mm_packus_epi16(half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                                 half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
            _mm_storeu_si128(at, _mm_and_si128(out, top));
        }
#endif
        for (; x < x1; ++x) {
            const Uint32 s = src[x], d = row[x];
            const Uint32 a = cut255((s >> 24) * mod.a);
            const Uint32 keep = 255 - a;
            const auto channel = [&](int shift, Uint8 m) {
                const Uint32 c = cut255(cut255(((s >> shift) & 0xff) * m) * a);
                return (c + cut255(keep * ((d >> shift) & 0xff))) << shift;
            };
            const Uint32 outA = a + cut255(keep * (d >> 24));
            row[x] = ((outA << 24) | channel(16, mod.r) | channel(8, mod.g) | channel(0, mod.b)) &
                     topMask;
        }
    }
}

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
        // Upright, its picture unturned (a panel's pieces): u depends on x alone and v on y
        // alone, exactly (the planes' other factors come out 0), so the texel columns are the
        // same on every row and are found once.
        constexpr std::int64_t kColumns = 4096;
        int columns[kColumns];
        const bool upright = bu == 0.0 && av == 0.0 && x1 > x0 && x1 - x0 <= kColumns;
        if (upright) {
            const Span first{nullptr, x0, x1, cu, au, cv, av, texels, texPitch, texW, texH};
            for (std::int64_t x = x0; x < x1; ++x) columns[x - x0] = first.column(x);
        }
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
            Span sp{row, from, to, rowU, au, rowV, av, texels, texPitch, texW, texH};
            if (upright) {
                sp.columns = columns;
                sp.columnsFrom = x0;
                sp.rowTy = sp.textureRow(from);
            }
            if (!oneColour) {
                shadedSpan(sp, blend, c0.color, c1.color, c2.color, e0, e1, cy, inv);
                continue;
            }
            const SDL_Color m = c0.color;
            const bool tint = m.r != 255 || m.g != 255 || m.b != 255 || m.a != 255;
            if (blend) {
                if (tint)
                    flatSpan<true, true>(sp, m);
                else
                    flatSpan<true, false>(sp, m);
            } else {
                if (tint)
                    flatSpan<false, true>(sp, m);
                else
                    flatSpan<false, false>(sp, m);
            }
        }
    }
}

}  // namespace eng
