/*
 * Lays out the canvases, collects their graphics in draw order, and delivers the pointer to the
 * nodes under it. The tree is flattened into entries_, parents before children, and that list is
 * kept until the structure or the canvas order changes; each pass walks it once, handing frames,
 * transforms, alpha and blocking down from parent to child. A frame starts with a layout-only pass
 * and the pointer, and drawing runs a full pass again, so it shows what handlers and behaviours
 * changed in between. Raycasts read the same item list as drawing, backwards, so the topmost
 * graphic wins.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"

namespace eng {
namespace {

Affine2 localOf(const Node* n) {
    return Affine2::trs(n->localPosition().xy(), n->localRotation(), n->localScale().xy());
}

// A scale of 0 on one axis gives a determinant of 0 and has no inverse; 0.001 on both gives
// 0.000001 and still passes.
bool invertible(const Affine2& m) {
    return std::fabs(m.a * m.d - m.b * m.c) > 1e-12f;
}

// The first node at or above `from` with a running behaviour that implements H.
template <class H>
Node* handlerNode(Node* from) {
    // The walk goes upwards, so a press on a button's caption finds the button above it.
    for (Node* n = from; n; n = n->parent())
        for (const auto& c : n->components()) {
            auto* b = dynamic_cast<Behaviour*>(c.get());
            if (b && b->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return n;
        }
    return nullptr;
}

// Calls every running behaviour of the node that implements H. A handler may change the
// node's components, so the list is taken first; one that throws is logged.
template <class H, class F>
void sendTo(Node* n, F call) {
    if (!n) return;
    std::vector<Ref<Component>> comps;
    for (const auto& c : n->components()) comps.emplace_back(c.get());
    for (const Ref<Component>& ref : comps) {
        Component* c = ref.get();
        auto* b = dynamic_cast<Behaviour*>(c);
        // Checked right before each call: a component that an earlier handler disabled gets
        // nothing, and a ref that reads null casts to null and is skipped.
        if (!b || !b->isActiveAndEnabled()) continue;
        if (H* h = dynamic_cast<H*>(c)) {
            try {
                call(*h);
            } catch (const std::exception& e) {
                logError("pointer handler on '" + n->path() + "' failed: " + e.what());
            }
        }
    }
}

template <class H>
bool allUseThreshold(Node* n) {
    // One running handler that declines the threshold, as UiSlider does, lifts it for the whole
    // node.
    for (const auto& c : n->components()) {
        auto* b = dynamic_cast<Behaviour*>(c.get());
        if (!b || !b->isActiveAndEnabled()) continue;
        if (const H* h = dynamic_cast<const H*>(c.get()); h && !h->usesDragThreshold())
            return false;
    }
    return true;
}

}  // namespace

UiSystem* UiSystem::current() {
    Engine* e = Engine::current();
    return e ? e->system<UiSystem>() : nullptr;
}

void UiSystem::addCanvas(Canvas* canvas) {
    if (!canvas) return;
    // A canvas may register itself and also be found by the scan; it must be listed once or it
    // would be drawn twice.
    for (const Ref<Canvas>& c : canvases_)
        if (c.get() == canvas) return;
    canvases_.emplace_back(canvas);
}

void UiSystem::removeCanvas(Canvas* canvas) {
    std::erase_if(canvases_, [canvas](const Ref<Canvas>& c) { return !c || c.get() == canvas; });
}

const std::vector<Canvas*>& UiSystem::canvasesInDrawOrder() {
    // The scan stays pending while there is no current scene, and runs once when there is one.
    if (needsScan_) {
        if (Scene* s = Scene::current()) {
            for (Canvas* c : s->findAllActive<Canvas>())
                if (c->isActiveAndEnabled()) addCanvas(c);
            needsScan_ = false;
        }
    }
    // A canvas dropped here for being disabled is not looked for again; it returns through
    // addCanvas or the scan after a scene unload.
    std::erase_if(canvases_, [](const Ref<Canvas>& c) {
        return !c || c->isDestroying() || !c->isActiveAndEnabled();
    });
    // The order only changes with the canvases, their sorting orders or the tree's shape:
    // kept until one of them does.
    bool same = orderEpoch_ == Node::hierarchyVersion() && orderFor_.size() == canvases_.size();
    for (std::size_t i = 0; same && i < canvases_.size(); ++i) {
        const Canvas* c = canvases_[i].get();
        same = orderFor_[i].first == c && orderFor_[i].second == c->sortingOrder;
    }
    if (same) return order_;
    orderEpoch_ = Node::hierarchyVersion();
    orderFor_.clear();
    for (const Ref<Canvas>& c : canvases_) orderFor_.emplace_back(c.get(), c->sortingOrder);

    // Position of each node on the way from the scene's roots: later in the scene is higher.
    // Equal keys (one canvas twice) keep the list's order, by the entry's place in it.
    std::vector<int>& keys = orderKeys_;
    std::vector<OrderEntry>& entries = orderEntries_;
    keys.clear();
    entries.clear();
    for (const Ref<Canvas>& c : canvases_) {
        const std::size_t first = keys.size();
        // Child 2 of root 1 pushes 2, 1 and is reversed to 1, 2: after its parent's 1, before its
        // sibling's 1, 3.
        for (const Node* n = c->node(); n; n = n->parent()) keys.push_back(n->siblingIndex());
        std::reverse(keys.begin() + static_cast<std::ptrdiff_t>(first), keys.end());
        // The range is kept as an offset and a count, since keys may move in memory as later
        // canvases append to it.
        entries.push_back({c.get(), first, keys.size() - first, entries.size()});
    }
    // Sorting order decides first, then the path from the root. std::sort does not keep equal
    // entries in order, hence the final test on place.
    std::sort(entries.begin(), entries.end(), [&keys](const OrderEntry& a, const OrderEntry& b) {
        if (a.canvas->sortingOrder != b.canvas->sortingOrder)
            return a.canvas->sortingOrder < b.canvas->sortingOrder;
        const auto ka = keys.begin() + static_cast<std::ptrdiff_t>(a.first);
        const auto kb = keys.begin() + static_cast<std::ptrdiff_t>(b.first);
        const auto ea = ka + static_cast<std::ptrdiff_t>(a.count);
        const auto eb = kb + static_cast<std::ptrdiff_t>(b.count);
        if (std::lexicographical_compare(ka, ea, kb, eb)) return true;
        if (std::lexicographical_compare(kb, eb, ka, ea)) return false;
        return a.place < b.place;
    });
    order_.clear();
    for (const OrderEntry& e : entries) order_.push_back(e.canvas);
    return order_;
}

// Appends the node, then its active children, depth first. A parent therefore has a lower index
// than its children, which lets the passes read its finished frame and transform in a single
// forward loop.
void UiSystem::gather(Node* node, int parent, const Node* canvasNode) {
    UiRect* rect = node->get<UiRect>();
    const std::size_t firstGraphic = entryGraphics_.size();
    const Canvas* canvas = nullptr;
    const UiGroup* group = nullptr;
    if (rect) {
        const UiParts& parts = rect->parts();
        canvas = parts.canvas;
        group = parts.group;
        entryGraphics_.insert(entryGraphics_.end(), parts.graphics.begin(), parts.graphics.end());
    } else {  // a plain node in a screen: look its components up the slow way
        canvas = node->get<Canvas>();
        group = node->get<UiGroup>();
        for (const auto& c : node->components())
            if (auto* g = dynamic_cast<UiGraphic*>(c.get())) entryGraphics_.push_back(g);
    }
    if (node != canvasNode && canvas) {  // a canvas of its own, drawn in its own turn
        // Takes back the graphics just added; the branch below is skipped too, and is gathered
        // from its own canvas.
        entryGraphics_.resize(firstGraphic);
        return;
    }
    const int self = static_cast<int>(entries_.size());
    Entry e{};
    e.node = node;
    // The canvas's own node gets no rect here, so the layout never moves it; its size comes from
    // ownCanvas instead.
    e.rect = node == canvasNode ? nullptr : rect;
    e.ownCanvas = node == canvasNode ? canvas : nullptr;
    e.group = group;
    e.parent = parent;
    // The node's graphics were added before any child's, so they lie side by side and a start and
    // a count describe them.
    e.firstGraphic = static_cast<std::uint32_t>(firstGraphic);
    e.graphicCount = static_cast<std::uint32_t>(entryGraphics_.size() - firstGraphic);
    // A stamp no node is expected to have, so the first full pass works out the local transform.
    e.localStamp = ~std::uint64_t{0};
    entries_.push_back(e);
    for (const auto& child : node->children())
        if (child->activeSelf()) gather(child.get(), self, canvasNode);
}

void UiSystem::rebuildEntries(const std::vector<Canvas*>& order) {
    entries_.clear();
    entryGraphics_.clear();
    spans_.clear();
    for (Canvas* c : order) {
        const std::size_t first = entries_.size();
        gather(c->node(), -1, c->node());
        spans_.push_back({c, first, entries_.size() - first});
    }
    // Remembered with the structure version; buildFrame rebuilds when either differs.
    entriesFor_ = order;
    entriesVersion_ = Node::structureVersion();
}

// What an entry's children are laid out in: its own canvas's size, or its rect's size inside
// its parent's frame.
UiRect::Frame UiSystem::frameFor(const Entry& e, const Entry* up) {
    if (e.ownCanvas) return {e.ownCanvas->size(), e.ownCanvas->pivot()};
    if (e.rect && up) return {e.rect->sizeIn(up->frame), e.rect->pivot};
    // A node without a rect counts as an empty frame, so rects under it are placed around its
    // origin.
    return {};
}

// With gather true, fills items_ with what to draw and hit, in draw order. With false it only
// brings the layout up to date and leaves items_ empty, so a reader of items_ must run the full
// pass first.
void UiSystem::buildFrame(bool gather) {
    items_.clear();
    const std::vector<Canvas*>& order = canvasesInDrawOrder();
    if (entriesVersion_ != Node::structureVersion() || entriesFor_ != order) rebuildEntries(order);
    for (const Span& span : spans_) {
        Canvas* c = span.canvas;
        // Comes before the layout because the canvas's size is the frame its children are laid out
        // in.
        c->applyPlacement();
        if (!gather) {
            layOut(span);
            continue;
        }
        const Affine2 canvasToScreen = c->nodeToScreen();
        for (std::size_t i = span.first; i < span.first + span.count; ++i) {
            Entry& e = entries_[i];
            const Entry* up =
                e.parent >= 0 ? &entries_[static_cast<std::size_t>(e.parent)] : nullptr;
            if (!up) {
                e.toScreen = canvasToScreen;
                e.alpha = 1;
                e.blocks = true;
            } else {
                // Laid out in its parent's frame, then placed by its (maybe new) position.
                if (e.rect) e.rect->applyLayout(up->frame);
                const Node* n = e.node;
                // Compared after applyLayout, which may have just moved the node; testing earlier
                // would keep a stale matrix for this pass.
                if (e.localStamp != n->transformStamp()) {
                    e.localStamp = n->transformStamp();
                    e.local = localOf(n);
                }
                // Multiplied out on every pass, even when the local matrix is kept, because the
                // parent may have moved.
                e.toScreen = up->toScreen * e.local;
                e.alpha = up->alpha;
                e.blocks = up->blocks;
            }
            e.frame = frameFor(e, up);
            if (const UiGroup* g = e.group) {
                // Alphas multiply down the branch: a 0.5 group inside another 0.5 group draws at
                // 0.25. Blocking can only be turned off on the way down; an inner group cannot
                // restore it.
                e.alpha *= g->alpha;
                e.blocks = e.blocks && g->blocksRaycasts;
            }
            for (std::uint32_t k = 0; k < e.graphicCount; ++k) {
                UiGraphic* g = entryGraphics_[e.firstGraphic + k];
                if (!g->isDestroying() && g->isActiveAndEnabled()) {
                    g->laidOut();
                    items_.push_back(
                        {Ref<UiGraphic>(g), e.toScreen, e.alpha, e.blocks && g->raycastTarget});
                }
            }
        }
    }
}

void UiSystem::layOut(const Span& span) {
    // The layout part of the pass in buildFrame, in the same order: each rect in its parent's
    // frame, and the graphics told they were laid out.
    for (std::size_t i = span.first; i < span.first + span.count; ++i) {
        Entry& e = entries_[i];
        const Entry* up = e.parent >= 0 ? &entries_[static_cast<std::size_t>(e.parent)] : nullptr;
        // The variant without a canvas check is enough: gather leaves out nodes with a canvas of
        // their own, and the canvas's node has no rect in its entry.
        if (up && e.rect) e.rect->applyLayoutBelowCanvas(up->frame);
        e.frame = frameFor(e, up);
        for (std::uint32_t k = 0; k < e.graphicCount; ++k) {
            UiGraphic* g = entryGraphics_[e.firstGraphic + k];
            if (!g->isDestroying() && g->isActiveAndEnabled()) g->laidOut();
        }
    }
}

// Returns the node of the topmost graphic under the point, whether or not anything handles the
// pointer there, so a plain panel still shields what lies behind it.
Node* UiSystem::raycast(Vec2 px) {
    buildFrame();
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        UiGraphic* g = it->graphic.get();
        if (!it->raycast || !g || !g->isActiveAndEnabled() || !invertible(it->toScreen)) continue;
        const UiRect* r = g->rect();
        // The point is taken into the graphic's own units, so the test also holds for rotated and
        // scaled elements.
        if (r && r->localRect().contains(it->toScreen.inverse().apply(px))) return g->node();
    }
    return nullptr;
}

PointerEvent UiSystem::eventFor(const Node* receiver, Vec2 at) const {
    PointerEvent e;
    e.position = at;
    e.pressPosition = pressAt_;
    // Measured from the last dispatched position, which is why movePress updates lastAt_ only
    // after its handlers have run.
    e.delta = at - lastAt_;
    for (const Node* n = receiver; n; n = n->parent())
        if (Canvas* c = n->get<Canvas>()) {
            e.canvas = c;
            break;
        }
    // Without a canvas above the receiver, the position stays in window pixels.
    e.canvasPosition = e.canvas ? e.canvas->screenToCanvas(at) : at;
    return e;
}

void UiSystem::beginPress(Vec2 at) {
    pressing_ = true;
    dragging_ = false;
    clickSpoiled_ = false;
    // Set before any event is made, so the down event carries a delta of zero.
    pressAt_ = lastAt_ = at;
    Node* hit = raycast(at);
    // The receivers are fixed for the whole press before any handler runs. Each kind is searched
    // on its own, so a button can take the click while a node above it takes the drag.
    upNode_ = handlerNode<PointerUpHandler>(hit);
    clickNode_ = handlerNode<PointerClickHandler>(hit);
    dragNode_ = handlerNode<DragHandler>(hit);
    if (Node* down = handlerNode<PointerDownHandler>(hit)) {
        const PointerEvent e = eventFor(down, at);
        sendTo<PointerDownHandler>(down, [&](PointerDownHandler& h) { h.onPointerDown(e); });
    }
}

void UiSystem::movePress(Vec2 at) {
    Node* d = dragNode_.get();
    if (d && !dragging_) {
        const float moved = Vec2::distance(at, pressAt_);
        const float needed = allUseThreshold<DragHandler>(d) ? dragThreshold : 0.0f;
        // A pointer at rest never starts a drag, even with no threshold. With a threshold of 10, a
        // move of 6 does nothing and one of 10 begins.
        if (moved > 0 && moved >= needed) {
            dragging_ = true;
            // A drag taken by another node cancels the click, so dragging a list by one of its
            // buttons does not press it. A node that handles both keeps its click.
            if (d != clickNode_.get()) clickSpoiled_ = true;
            const PointerEvent e = eventFor(d, at);
            sendTo<DragHandler>(d, [&](DragHandler& h) { h.onBeginDrag(e); });
            sendTo<DragHandler>(d, [&](DragHandler& h) { h.onDrag(e); });
        }
    } else if (d && dragging_ && !(at == lastAt_)) {
        const PointerEvent e = eventFor(d, at);
        sendTo<DragHandler>(d, [&](DragHandler& h) { h.onDrag(e); });
    }
    lastAt_ = at;
}

// Sends release, then click, then the end of the drag. UiButton relies on the first two coming in
// this order.
void UiSystem::endPress(Vec2 at) {
    if (Node* up = upNode_.get()) {
        const PointerEvent e = eventFor(up, at);
        sendTo<PointerUpHandler>(up, [&](PointerUpHandler& h) { h.onPointerUp(e); });
    }
    // Read after the release handlers, which may have changed the tree; the fresh raycast must
    // lead back to the node that was pressed.
    Node* click = clickNode_.get();
    if (click && !clickSpoiled_ && handlerNode<PointerClickHandler>(raycast(at)) == click) {
        const PointerEvent e = eventFor(click, at);
        sendTo<PointerClickHandler>(click, [&](PointerClickHandler& h) { h.onPointerClick(e); });
    }
    if (Node* d = dragNode_.get(); d && dragging_) {
        const PointerEvent e = eventFor(d, at);
        // Delivers the last stretch of movement before the end, so a drag finishes where the
        // pointer was let go.
        if (!(at == lastAt_)) sendTo<DragHandler>(d, [&](DragHandler& h) { h.onDrag(e); });
        sendTo<DragHandler>(d, [&](DragHandler& h) { h.onEndDrag(e); });
    }
    pressing_ = false;
    dragging_ = false;
    clickSpoiled_ = false;
    upNode_.reset();
    clickNode_.reset();
    dragNode_.reset();
}

void UiSystem::dispatchPointer() {
    const Input& in = input();
    const Vec2 at = in.pointerPosition();
    if (in.pointerDown()) {
        if (pressing_) endPress(lastAt_);  // a release we never saw
        beginPress(at);
    } else if (pressing_ && in.pointerHeld()) {
        movePress(at);
    }
    // Tested apart from the chain above, so a press and release within one frame still give a full
    // click.
    if (in.pointerUp() && pressing_) endPress(at);
}

void UiSystem::connect(Engine& engine) {
    // Called every frame; a nonzero id means the pass is already registered. Without a render
    // system it tries again next time.
    if (passId_ != 0) return;
    RenderSystem* rs = engine.system<RenderSystem>();
    if (!rs) return;
    // The pass holds a weak pointer, so it does nothing once self_ has been released.
    std::weak_ptr<UiSystem*> self = self_;
    passId_ = rs->addDrawPass(kUiPass, [self](DrawList& list) {
        if (auto s = self.lock()) (*s)->draw(list);
    });
    own_.clear();
}

void UiSystem::frameBegin(Engine& engine) {
    connect(engine);
    // Behaviours read screen nodes' positions: lay out first, then deliver the pointer.
    buildFrame(false);
    dispatchPointer();
}

void UiSystem::draw(DrawList& out) {
    // Built again because behaviours may have moved or changed elements since the frame began.
    buildFrame();
    for (const Item& item : items_)
        if (const UiGraphic* g = item.graphic.get()) g->draw(out, item.toScreen, item.alpha);
}

void UiSystem::render(Engine& engine) {
    connect(engine);
    // With a pass registered the render system calls draw itself; otherwise the commands are
    // collected in own_.
    if (passId_ != 0) return;
    own_.clear();
    draw(own_);
}

// Forgets everything that refers to the old scene's nodes. A press under way is dropped without a
// release or end-of-drag event, and the next use scans for canvases again.
void UiSystem::sceneUnloading(Engine&, Scene&) {
    canvases_.clear();
    items_.clear();
    entries_.clear();
    entryGraphics_.clear();
    spans_.clear();
    entriesFor_.clear();
    // Set to a value the structure version is not expected to have, which forces the entries to be
    // gathered anew.
    entriesVersion_ = ~std::uint64_t{0};
    pressing_ = dragging_ = clickSpoiled_ = false;
    upNode_.reset();
    clickNode_.reset();
    dragNode_.reset();
    needsScan_ = true;
}

}  // namespace eng
