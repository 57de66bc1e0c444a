#include "engine/ui/UiSpriteFigure.h"

#include <algorithm>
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
    };
    std::vector<Item> items;
    for (SpriteRenderer* r : node()->getAllInChildren<SpriteRenderer>())
        if (r->isActiveAndEnabled()) items.push_back({r, r->node()->position().z});
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.r->sortingOrder != b.r->sortingOrder) return a.r->sortingOrder < b.r->sortingOrder;
        return a.z > b.z;
    });
    const Affine2 worldToHere = node()->localToWorld().inverse();
    const Color tint = drawColor(alpha);
    for (const Item& item : items) {
        const SpriteRenderer& r = *item.r;
        // The figure's tint and the screen's fades multiply into each sprite's own colour.
        const Color own = r.color;
        const Color c{own.r * tint.r, own.g * tint.g, own.b * tint.b, own.a * tint.a};
        RenderSystem::appendSprite(out, r, toScreen * worldToHere * r.node()->localToWorld(), c);
    }
}

}  // namespace eng
