#pragma once
// Textured triangles filled on the processor, for SDL's software renderer: its own triangle
// path makes a temporary picture (and several allocations) for every triangle and blits it
// twice, which made the fighters' turned limbs most of a frame's cost at full HD.
//
// Corners are whole pixels (the software drawer rounds them), so the edge tests are exact
// integer sums: a pixel belongs to a triangle when its centre lies inside, or on an edge that
// the triangle owns by the top-left rule, so two triangles sharing an edge cover each pixel of
// it once, and a pixel comes out the same whatever part of the output is being drawn.
// Texels are taken nearest to the pixel centre, as the renderer's own triangles do.
#include <SDL.h>

namespace eng {

// 32-bit ARGB pixels of a rectangle of the output: pixels[0] is output pixel (x, y).
struct PixelBox {
    Uint32* pixels = nullptr;
    int pitch = 0;  // pixels from one row to the next
    int x = 0, y = 0, w = 0, h = 0;
};

// A picture and copies of it at half, a quarter... of its size (32-bit ARGB each). A triangle
// takes its texels from the largest that is no more than twice its size on screen either way:
// fewer texels skipped (a picture shrunk to a third read every third texel, row after row,
// from far apart in memory), and no more of them lost than a smaller copy keeps.
struct PictureLevels {
    static constexpr int kMax = 10;
    const SDL_Surface* level[kMax] = {};
    int count = 0;
};

// Draws count / 3 triangles (positions in output pixels, whole numbers; colours multiply the
// texels) from the picture into the box; blend: over what is there (SDL's blend mode BLEND),
// else replacing it.
void fillTexturedTriangles(const SDL_Vertex* vertices, int count, const PictureLevels& picture,
                           bool blend, const PixelBox& box);

// A picture copied upright at its own size in a colour or alpha of its own (mod) and blended
// over the box, bit for bit as SDL's software renderer blends such a copy (every product
// divided by 255 and cut towards zero, the colour multiplied by its alpha first), several
// times faster than the renderer's own path for it, which works a pixel at a time. Texel
// (sx, sy) lands on output pixel (x, y) with x = sx + dx, y = sy + dy; only the box is drawn.
// withAlpha: the output keeps an alpha channel (ARGB8888); else (RGB888) its top byte is 0,
// as the renderer leaves it. (A copy in white at full alpha the renderer blends otherwise.)
void blendModulatedCopy(const SDL_Surface& picture, int dx, int dy, SDL_Color mod, bool withAlpha,
                        const PixelBox& box);

}  // namespace eng
