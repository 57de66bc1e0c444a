/*
 * Moves a row or column of item copies by drag, lets it glide on and settles it with the item
 * nearest the grid's position in the centre. Create fills the grid; each frame Layout spaces the
 * items from the first one and refreshes snap, which the motion code then reads. OnDrag and
 * OnRelease record the gesture, while onFrame does the moving and takes state from MOVING through
 * SNAPPING to NONE. A clickPoint of (0, 0) stands for no drag in progress.
 */
#include "game/ui/SnapScroll.h"

#include <cmath>

#include "engine/assets/AssetStore.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/UiGroup.h"

namespace ringside {

void SnapScroll::describe(eng::Fields<SnapScroll>& f) {
    f.addEnum("kind", &SnapScroll::kind,
              {{"HORIZONTAL", SCROLL_KIND::HORIZONTAL}, {"VERTICAL", SCROLL_KIND::VERTICAL}});
    f.add("speed", &SnapScroll::speed);
    f.add("margin", &SnapScroll::margin);
    f.add("scale", &SnapScroll::scale);
    f.add("contents", &SnapScroll::contents);
    f.add("canvas", &SnapScroll::canvas);
    f.add("grid", &SnapScroll::grid);
    f.add("content", &SnapScroll::content);
    f.add("visibleFrom", &SnapScroll::visibleFrom);
    f.add("visibleTo", &SnapScroll::visibleTo);
}
ENG_REGISTER_COMPONENT(SnapScroll);

namespace {
eng::Vec2 Flat(eng::Vec3 v) {
    return {v.x, v.y};
}
float Distance(eng::Vec2 a, eng::Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}
bool IsZero(eng::Vec2 v) {
    return v.x == 0 && v.y == 0;
}
}  // namespace

void SnapScroll::onActivated() {
    Create();
}

void SnapScroll::Create() {
    eng::Node* g = grid.get();
    // A grid that already holds enough children is left alone, so becoming active again does not
    // duplicate them.
    if (!g || content.empty() || static_cast<int>(g->childCount()) >= contents) return;
    for (int i = 0; i < contents; ++i) {
        eng::Node* copy = eng::assets().instantiate(content, *g->scene(), g);
        if (!copy) return;
        copy->setActive(true);
        const eng::Vec3 s = copy->localScale();
        // Layout overwrites the items' scales every frame, so the template's own scale has to be
        // remembered here.
        baseScale_ = kind == SCROLL_KIND::HORIZONTAL ? s.x : s.y;
    }
}

void SnapScroll::Clear() {
    eng::Node* g = grid.get();
    if (!g) return;
    for (const auto& child : g->children()) g->scene()->destroy(child.get());
}

void SnapScroll::ReInit() {
    Clear();
    Create();
}

void SnapScroll::OnDrag(eng::Vec2 p) {
    // The first point of a gesture is just recorded; movement starts with the second.
    if (IsZero(clickPoint)) {
        clickPoint = p;
        return;
    }
    dragPoint = p;
    // The offset is taken from the start of the drag, not from the last event: pressing at x 100
    // and dragging to 130 gives 30, and a larger offset scrolls faster.
    direction = {p.x - clickPoint.x, p.y - clickPoint.y};
    state = SCROLL_STATE::MOVING;
    moveSpeed = speed;
}

void SnapScroll::OnRelease(eng::Vec2 p) {
    if (IsZero(clickPoint)) return;
    direction = {p.x - clickPoint.x, p.y - clickPoint.y};
    // Clearing the start lets the next drag begin afresh, while direction stays set so the items
    // glide on.
    clickPoint = {0, 0};
    state = SCROLL_STATE::MOVING;
    moveSpeed = speed;
}

float SnapScroll::Factor() const {
    // Margins are in reference units; positions are in the canvas's world units.
    const eng::Canvas* c = canvas.get();
    if (!c) return 1;
    const eng::Vec2 s = c->node()->lossyScale();
    return kind == SCROLL_KIND::HORIZONTAL ? s.x : s.y;
}

// The first item is the anchor and the others are placed from it in world space. With factor 0.5,
// margin 200 and the first at x 10, a row continues at 110 and 210; a column runs downwards
// instead.
void SnapScroll::Layout() {
    eng::Node* g = grid.get();
    if (!g || g->childCount() == 0) return;
    const float f = Factor();
    const auto& items = g->children();
    const eng::Vec3 first = items[0]->position();
    eng::Vec3 previous = first;
    for (std::size_t i = 1; i < items.size(); ++i) {
        const eng::Vec3 at = kind == SCROLL_KIND::HORIZONTAL
                                 ? eng::Vec3{previous.x + f * margin, first.y, 0}
                                 : eng::Vec3{first.x, previous.y - f * margin, 0};
        items[i]->setPosition(at);
        previous = at;
    }
    const eng::Vec2 centre = Flat(g->position());
    float best = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const float d = Distance(Flat(items[i]->position()), centre);
        if (i == 0 || d <= best) {  // a tie goes to the later item
            best = d;
            snap = static_cast<int>(i);
        }
    }
    const float base = baseScale_;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The selected item's scale is a sum, not a product: base 1 and scale 0.2 give 1.2.
        const float s = static_cast<int>(i) == snap ? base + scale : base;
        items[i]->setLocalScale({s, s, 0});
        // An empty range, with visibleFrom not below visibleTo, turns the hiding off and leaves
        // the groups untouched.
        if (visibleFrom < visibleTo)
            if (eng::UiGroup* group = items[i]->get<eng::UiGroup>()) {
                const eng::Vec2 at = Flat(items[i]->position());
                // Offset after the centre: rightwards in a row, downwards in a column.
                const float after =
                    kind == SCROLL_KIND::HORIZONTAL ? at.x - centre.x : centre.y - at.y;
                // With factor 0.5 and a range of -300 to 300, an item 160 world units past the
                // centre exceeds 150 and is hidden; it also stops blocking raycasts.
                const bool shown = after >= f * visibleFrom && after <= f * visibleTo;
                group->alpha = shown ? 1.0f : 0.0f;
                group->blocksRaycasts = shown;
            }
    }
}

// True once the first or last item has reached or passed the centre from its own side, so there is
// nothing further to scroll to that way.
bool SnapScroll::IsClamped() const {
    const eng::Node* g = grid.get();
    if (!g || g->childCount() == 0) return false;
    const eng::Vec3 centre = g->position();
    const eng::Vec3 first = g->children().front()->position();
    const eng::Vec3 last = g->children().back()->position();
    if (kind == SCROLL_KIND::HORIZONTAL) return first.x >= centre.x || last.x <= centre.x;
    return first.y <= centre.y || last.y >= centre.y;
}

void SnapScroll::ScrollTo(int index) {
    eng::Node* g = grid.get();
    if (!g || g->childCount() == 0) return;
    // Shifting the anchor back by index spacings puts that item in the centre: index 2 with factor
    // 0.5 and margin 200 moves the first item 200 before it.
    const float shift = Factor() * margin * static_cast<float>(index);
    const eng::Vec3 centre = g->position();
    g->children().front()->setPosition(kind == SCROLL_KIND::HORIZONTAL
                                           ? eng::Vec3{centre.x - shift, centre.y, 0}
                                           : eng::Vec3{centre.x, centre.y + shift, 0});
    clickPoint = {0, 0};
    direction = {0, 0};
    SetState(SCROLL_STATE::NONE, 0);
    Layout();
}

void SnapScroll::onFrame() {
    // Runs before the motion so that snap and the spacing match the current positions.
    Layout();
    eng::Node* g = grid.get();
    if (!g || g->childCount() == 0 || IsZero(direction)) return;
    const eng::Vec2 axis =
        kind == SCROLL_KIND::HORIZONTAL ? eng::Vec2{direction.x, 0} : eng::Vec2{0, direction.y};
    const float dt = eng::time().deltaTime;
    const eng::Vec2 step{axis.x * moveSpeed * dt, axis.y * moveSpeed * dt};
    for (const auto& item : g->children()) {
        const eng::Vec3 p = item->localPosition();
        // Along the item's own axes (its rotation and scale leave them as the parent's here).
        const eng::Vec2 local =
            item->parent() ? item->parent()->localToWorld().inverse().applyVector(step) : step;
        item->setLocalPosition({p.x + local.x, p.y + local.y, p.z});
    }
    const auto& items = g->children();
    const eng::Node* selected =
        snap >= 0 && static_cast<std::size_t>(snap) < items.size() ? items[snap].get() : nullptr;
    switch (state) {
        case SCROLL_STATE::MOVING:
            if (moveSpeed > 0) {
                // Speed drops by 1 per second, so a starting speed of 0.5 glides for about half a
                // second.
                moveSpeed -= dt;
            } else if (selected) {
                clickPoint = {0, 0};
                const eng::Vec2 c = Flat(g->position()), s = Flat(selected->position());
                direction = {c.x - s.x, c.y - s.y};
                // Past either end the pull back to the centre is twice as fast.
                if (IsClamped()) direction = {direction.x * 2, direction.y * 2};
                moveSpeed = speed * 0.5f;
                state = SCROLL_STATE::SNAPPING;
            }
            break;
        case SCROLL_STATE::SNAPPING: {
            if (!selected) break;
            const eng::Vec2 c = Flat(g->position()), s = Flat(selected->position());
            const float o = Axis({c.x - s.x, c.y - s.y});
            const float d = Distance(c, s);
            const float a = Axis(direction);
            // direction was fixed when snapping began, while o is measured anew each frame.
            // Opposite signs mean the item has overshot the centre, which ends the snap just as
            // coming within 0.1 does.
            const bool sameSign = (a < 0 && o < 0) || (a > 0 && o > 0);
            if (!(d > 0.1f && sameSign)) {
                state = SCROLL_STATE::NONE;
                // direction is still set here, so the zero speed is what holds the items still.
                moveSpeed = 0;
            }
            break;
        }
        case SCROLL_STATE::NONE:
            break;
    }
}

}  // namespace ringside
