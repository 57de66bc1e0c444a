#pragma once
// Sprite facts: the picture's size and how it maps to world units. Pictures are PNG files
// under the content root ("Sprite/Ring/floor" is <root>/Sprite/Ring/floor.png); an optional
// sidecar "<name>.json" gives { "pivot": [0.5, 0.5], "pixelsPerUnit": 100,
// "border": [left, bottom, right, top] } (border in pixels, for 9-slice panels).
#include <string>

#include "engine/core/Math.h"

namespace eng {

struct SpriteInfo {
    std::string path;           // asset path without extension
    int width = 0, height = 0;  // pixels
    Vec2 pivot{0.5f, 0.5f};     // 0..1 from the bottom left
    float pixelsPerUnit = 100;
    float border[4] = {0, 0, 0, 0};  // left, bottom, right, top, pixels
    // Size in world units.
    Vec2 worldSize() const { return {width / pixelsPerUnit, height / pixelsPerUnit}; }
};

// The facts of a sprite, read once and kept; nullptr when there is no such picture (one
// warning is logged per missing path). Works without a window: only the PNG header is read.
const SpriteInfo* findSprite(const std::string& path);
void clearSpriteCache();

}  // namespace eng
