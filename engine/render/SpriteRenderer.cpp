/*
 * Connects a node's sprite settings to the renderer: activation enters the component in the
 * current RenderSystem's tracking, and its picture facts come through a SpriteHandle.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"

namespace eng {

void SpriteRenderer::describe(Fields<SpriteRenderer>& f) {
    f.add("sprite", &SpriteRenderer::sprite);
    f.add("color", &SpriteRenderer::color);
    f.add("sortingOrder", &SpriteRenderer::sortingOrder);
    f.add("flipX", &SpriteRenderer::flipX);
    f.add("flipY", &SpriteRenderer::flipY);
    f.add("size", &SpriteRenderer::size);
    f.custom("enabled", [](SpriteRenderer& r, const Json& j, BuildContext& ctx) {
        bool on = true;
        fields::read(j, on, ctx);
        // Goes through setEnabled, not a plain field like the others.
        r.setEnabled(on);
    });
}
ENG_REGISTER_COMPONENT(SpriteRenderer);

const SpriteInfo* SpriteRenderer::info() const {
    return sprite.empty() ? nullptr : handle_.get(sprite);
}

Vec2 SpriteRenderer::drawSize() const {
    const SpriteInfo* i = info();
    const Vec2 natural = i ? i->worldSize() : Vec2{};
    // Each axis is chosen alone: size {3, 0} with a 200x100 picture at 100 pixels per unit gives 3
    // x 1.
    return {size.x > 0 ? size.x : natural.x, size.y > 0 ? size.y : natural.y};
}

void SpriteRenderer::onActivated() {
    if (RenderSystem* rs = RenderSystem::current()) rs->track(this);
}

void SpriteRenderer::onDeactivated() {
    if (RenderSystem* rs = RenderSystem::current()) rs->untrack(this);
}

}  // namespace eng
