#include "engine/ui/UiSpriteFigure.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {

void UiSpriteFigure::describe(Fields<UiSpriteFigure>& f) {
    describeGraphic(f);
}
ENG_REGISTER_COMPONENT(UiSpriteFigure);

void UiSpriteFigure::laidOut() const {
    if (RenderSystem* rs = RenderSystem::current()) rs->claimSprites(node());
}

void UiSpriteFigure::draw(DrawList& out, const Affine2& toScreen, float alpha) const {
    struct Item {
        SpriteRenderer* r;
        float z;
        std::uint32_t seq;  // tree order, which equal keys keep
    };
    // Scratch kept between frames (drawing runs on one thread), so a figure allocates nothing.
    static std::vector<SpriteRenderer*> found;
    static std::vector<Item> items;
    found.clear();
    items.clear();
    node()->collectInChildren(found);
    std::uint32_t seq = 0;
    for (SpriteRenderer* r : found)
        if (r->isActiveAndEnabled()) items.push_back({r, r->node()->position().z, seq++});
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.r->sortingOrder != b.r->sortingOrder) return a.r->sortingOrder < b.r->sortingOrder;
        if (a.z != b.z) return a.z > b.z;
        return a.seq < b.seq;
    });
    const Affine2 toHere = toScreen * node()->localToWorld().inverse();
    const Color tint = drawColor(alpha);
    for (const Item& item : items) {
        const SpriteRenderer& r = *item.r;
        // The figure's tint and the screen's fades multiply into each sprite's own colour.
        const Color own = r.color;
        const Color c{own.r * tint.r, own.g * tint.g, own.b * tint.b, own.a * tint.a};
        RenderSystem::appendSprite(out, r, toHere * r.node()->localToWorld(), c);
    }
}

}  // namespace eng
