// Stand-ins for the sprite lookup while this branch has no picture loader: every sprite
// reads as missing, so screen images draw as plain panels. They are weak symbols: the real
// definitions (engine/render) replace them at link time, after which this file can go.
#include "engine/render/Sprite.h"

namespace eng {

[[gnu::weak]] const SpriteInfo* findSprite(const std::string&) {
    return nullptr;
}
[[gnu::weak]] void clearSpriteCache() {}

}  // namespace eng
