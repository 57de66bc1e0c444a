#pragma once
// Sprite facts: the picture's size and how it maps to world units. Pictures are PNG files
// under the content root ("Sprite/Ring/floor" is <root>/Sprite/Ring/floor.png); an optional
// sidecar "<name>.json" gives { "pivot": [0.5, 0.5], "pixelsPerUnit": 100,
// "border": [left, bottom, right, top] } (border in pixels, for 9-slice panels).
#include <cstdint>
#include <string>

#include "engine/core/Math.h"

namespace eng {

struct SpriteInfo {
    std::string path;           // asset path without extension
    std::uint32_t id = 0;       // never shared by two pictures, even across clearSpriteCache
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
// Changes whenever an answer of findSprite may have changed (the cache was cleared, the
// content root moved).
std::uint64_t spriteCacheVersion();

// A sprite looked up once and kept: a per-frame drawer asks it every frame, and it goes back
// to findSprite only when the path or the cache has changed.
class SpriteHandle {
  public:
    const SpriteInfo* get(const std::string& path) const {
        if (version_ != spriteCacheVersion() || path != path_) refresh(path);
        return info_;
    }

  private:
    void refresh(const std::string& path) const;
    mutable std::string path_;
    mutable const SpriteInfo* info_ = nullptr;
    mutable std::uint64_t version_ = ~std::uint64_t{0};
};

}  // namespace eng
