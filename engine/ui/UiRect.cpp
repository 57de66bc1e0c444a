#include "engine/ui/UiRect.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiGroup.h"

namespace eng {
namespace {

Vec2 mul(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

Affine2 localOf(const Node* n) {
    return Affine2::trs(n->localPosition().xy(), n->localRotation(), n->localScale().xy());
}

}  // namespace

// The rect an element is laid out in. A parent without a rect counts as an empty one at its
// origin, so a screen element under a plain node stays where its anchored position puts it.
UiRect::Frame UiRect::parentFrame() const {
    const Node* n = node();
    const Node* parent = n ? n->parent() : nullptr;
    if (!parent) return {};
    // The parent's rect and canvas are looked up once per change of parent or of its
    // components (the geometry queries ask along the whole chain).
    const UiRect* r = parentRect_.get();
    const Canvas* c = parentCanvas_.get();
    // A component being destroyed may still be reachable through its Ref, so that too forces a new
    // lookup.
    if (!(parent->id() == parentId_) || parent->componentVersion() != parentVersion_ ||
        (r && r->isDestroying()) || (c && c->isDestroying())) {
        parentId_ = parent->id();
        parentVersion_ = parent->componentVersion();
        r = parent->get<UiRect>();
        c = r ? nullptr : parent->get<Canvas>();
        parentRect_ = const_cast<UiRect*>(r);
        parentCanvas_ = const_cast<Canvas*>(c);
    }
    if (r) {
        // Only the pointers are cached: r->size() asks for its own parent's frame in turn, so a
        // resized ancestor shows at once.
        if (const Canvas* own = r->parts().canvas) return {own->size(), own->pivot()};
        return {r->size(), r->pivot};
    }
    if (c) return {c->size(), c->pivot()};
    return {};
}

void UiRect::describe(Fields<UiRect>& f) {
    f.add("anchorMin", &UiRect::anchorMin);
    f.add("anchorMax", &UiRect::anchorMax);
    f.add("pivot", &UiRect::pivot);
    f.add("anchoredPosition", &UiRect::anchoredPosition);
    f.add("sizeDelta", &UiRect::sizeDelta);
}
ENG_REGISTER_COMPONENT(UiRect);

const UiParts& UiRect::parts() const {
    const Node* n = node();
    // The raw pointers hold only while the node's component version stays the same, so ask parts()
    // again instead of keeping them. The first canvas and the first group win.
    if (n && n->componentVersion() != partsVersion_) {
        partsVersion_ = n->componentVersion();
        parts_ = {};
        for (const auto& c : n->components()) {
            Component* raw = c.get();
            if (auto* g = dynamic_cast<UiGraphic*>(raw))
                parts_.graphics.push_back(g);
            else if (auto* canvas = dynamic_cast<Canvas*>(raw); canvas && !parts_.canvas)
                parts_.canvas = canvas;
            else if (auto* group = dynamic_cast<UiGroup*>(raw); group && !parts_.group)
                parts_.group = group;
        }
    }
    return parts_;
}

Vec2 UiRect::size() const {
    if (const Canvas* c = parts().canvas) return c->size();
    return sizeIn(parentFrame());
}

Vec2 UiRect::sizeIn(const Frame& parent) const {
    const Vec2 s = mul(anchorMax - anchorMin, parent.size) + sizeDelta;
    // A negative sizeDelta can outweigh the stretch: a parent 100 wide with anchors 0..1 and
    // sizeDelta -120 gives -20, which becomes 0.
    return {std::max(0.0f, s.x), std::max(0.0f, s.y)};
}

Rect UiRect::localRect() const {
    const Vec2 s = size();
    const Canvas* c = parts().canvas;
    const Vec2 p = c ? c->pivot() : pivot;
    return {-p.x * s.x, -p.y * s.y, s.x, s.y};
}

Canvas* UiRect::canvas() const {
    for (const Node* n = node(); n; n = n->parent())
        if (Canvas* c = n->get<Canvas>()) return c;
    return nullptr;
}

Vec2 UiRect::anchorReference(const Frame& parent) const {
    // The parent's origin is its pivot, so its lower corner is negative. For a parent 400 wide
    // with pivot 0.5, anchors 0..1 and an own pivot of 0.25, the box runs from -200 to 200 and the
    // reference is -100.
    const Vec2 parentMin = -mul(parent.pivot, parent.size);
    const Vec2 boxMin = parentMin + mul(anchorMin, parent.size);
    const Vec2 boxMax = parentMin + mul(anchorMax, parent.size);
    return boxMin + mul(boxMax - boxMin, pivot);
}

std::uint64_t UiRect::layoutsDone_ = 0;

void UiRect::applyLayout() {
    if (!node() || parts().canvas) return;
    applyLayout(parentFrame());
}

void UiRect::applyLayout(const Frame& parent) {
    if (!node() || parts().canvas) return;
    applyLayoutBelowCanvas(parent);
}

void UiRect::applyLayoutBelowCanvas(const Frame& parent) {
    Node* n = node();
    const Vec3 local = n->localPosition();
    const ObjectId parentId = n->parent() ? n->parent()->id() : ObjectId{};
    // Field by field, what moves most often first (no copy of the inputs to compare with).
    if (hasWritten_ && local.xy() == written_ && laidFrom_.anchoredPosition == anchoredPosition &&
        laidFrom_.parent == parent && laidFrom_.sizeDelta == sizeDelta &&
        laidFrom_.anchorMin == anchorMin && laidFrom_.anchorMax == anchorMax &&
        laidFrom_.pivot == pivot && parentId == writtenParent_)
        return;  // it would write the same place again
    ++layoutsDone_;
    const Vec2 ref = anchorReference(parent);
    if (hasWritten_) {
        if (!(parentId == writtenParent_))
            anchoredPosition = local.xy() - ref;  // reparented: stay where the move put it
        else if (!(local.xy() == written_))
            anchoredPosition += local.xy() - written_;  // moved by hand since the last layout
    }
    const Vec2 target = ref + anchoredPosition;
    // Only a real move is written: a write marks the node's transform as changed.
    if (!(target == local.xy())) n->setLocalPosition({target.x, target.y, local.z});
    written_ = target;
    writtenParent_ = parentId;
    hasWritten_ = true;
    laidFrom_ = {anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta, parent};
}

Affine2 UiRect::localToScreen() {
    Node* self = node();
    Canvas* c = canvas();
    if (!c) {
        const float h = static_cast<float>(screen().height);
        // Without a canvas, world units count as pixels; y is flipped, so world y 0 lands on the
        // window's bottom edge.
        return Affine2{1, 0, 0, -1, 0, h} * self->localToWorld();
    }
    std::vector<Node*> chain;  // from this node up to, not including, the canvas's node
    for (Node* n = self; n && n != c->node(); n = n->parent()) chain.push_back(n);
    Affine2 m = c->nodeToScreen();
    // Goes from the canvas down, as each local matrix multiplies onto its parent's. applyLayout()
    // has to come before localOf(), which reads the position it may write.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (UiRect* r = (*it)->get<UiRect>()) r->applyLayout();
        m = m * localOf(*it);
    }
    return m;
}

std::array<Vec2, 4> UiRect::screenCorners() {
    const Affine2 m = localToScreen();
    const Rect r = localRect();
    return {m.apply({r.x, r.y}), m.apply({r.x, r.y + r.height}),
            m.apply({r.x + r.width, r.y + r.height}), m.apply({r.x + r.width, r.y})};
}

Rect UiRect::screenRect() {
    const auto c = screenCorners();
    Vec2 lo = c[0], hi = c[0];
    for (const Vec2& p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect::fromMinMax(lo, hi);
}

Vec2 UiRect::screenToLocal(Vec2 px) {
    return localToScreen().inverse().apply(px);
}

bool UiRect::containsScreenPoint(Vec2 px) {
    const Affine2 m = localToScreen();
    if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) return false;  // scaled to nothing
    return localRect().contains(m.inverse().apply(px));
}

void UiRect::stretchToParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {};
    sizeDelta = {};
}

}  // namespace eng
