/*
 * Builds each frame's draw list by running passes in ascending order, with the sprites and the
 * letterbox bars as two built-in ones. Sprite renderers are held in a tracked list; the sprite
 * pass filters them, sorts them back to front, turns their corners into window pixels and skips
 * those off screen. A claimed node's subtree is left out of that pass. Claims last only until the
 * next render() ends, so they have to be made again for each frame.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"

namespace eng {

RenderSystem::RenderSystem() {
    addDrawPass(kWorldPass, [this](DrawList& list) { drawSprites(list); });
    addDrawPass(kLetterboxPass, [](DrawList& list) { drawLetterbox(list); });
}

RenderSystem::~RenderSystem() {
    // A renderer that outlives this system must not keep its flag, or the track() of another
    // system would ignore it.
    for (auto& r : sprites_)
        if (SpriteRenderer* s = r.get()) s->tracked_ = false;
}

RenderSystem* RenderSystem::current() {
    Engine* e = Engine::current();
    return e ? e->system<RenderSystem>() : nullptr;
}

int RenderSystem::addDrawPass(int order, DrawPass pass) {
    // Ids are not reused, so the id of a removed pass can't match a newer one.
    const int id = nextPassId_++;
    // Keep passes sorted by order; a new pass goes after those of the same order.
    auto at = std::upper_bound(passes_.begin(), passes_.end(), order,
                               [](int o, const Pass& p) { return o < p.order; });
    passes_.insert(at, Pass{order, id, std::make_shared<DrawPass>(std::move(pass))});
    return id;
}

void RenderSystem::removeDrawPass(int id) {
    std::erase_if(passes_, [id](const Pass& p) { return p.id == id; });
}

// The flag on the renderer answers whether it is listed without a search, so the flag and the list
// have to change together here and in untrack().
void RenderSystem::track(SpriteRenderer* r) {
    if (r->tracked_) return;
    r->tracked_ = true;
    sprites_.emplace_back(r);
}

void RenderSystem::untrack(SpriteRenderer* r) {
    if (!r->tracked_) return;
    r->tracked_ = false;
    std::erase_if(sprites_, [r](const Ref<SpriteRenderer>& s) { return s.get() == r; });
}

void RenderSystem::render(Engine& engine) {
    if (rescan_) {
        rescan_ = false;
        // Picks up renderers that are active but not yet listed; track() skips the others, so none
        // is drawn twice.
        for (SpriteRenderer* r : engine.scene().findAllActive<SpriteRenderer>())
            if (r->isActiveAndEnabled()) track(r);
    }
    list_.clear();
    // Done before the early return below, so text requests are passed on even in a frame whose
    // drawing isn't wanted.
    list_.takePreparations(toPrepare_);
    const Camera* cam = Camera::main();
    // Clearing the list leaves its colour alone, so without a camera the default is taken from a
    // fresh list rather than kept from the last frame.
    list_.clearColor = cam ? cam->background : DrawList{}.clearColor;
    if (!listWanted_) {
        // Claims are dropped here too, or they would hide sprites in a later frame that is drawn.
        claimed_.clear();
        return;
    }
    // A pass may add or remove passes; run over a snapshot of the ids.
    passIds_.clear();
    for (const Pass& p : passes_) passIds_.push_back(p.id);
    for (std::size_t i = 0; i < passIds_.size(); ++i) {
        const int id = passIds_[i];
        // Looked up afresh each time, because an earlier pass may have removed this one or shifted
        // the vector. A pass added during the loop first runs in the next frame.
        auto it = std::find_if(passes_.begin(), passes_.end(),
                               [id](const Pass& p) { return p.id == id; });
        if (it == passes_.end()) continue;
        const std::shared_ptr<DrawPass> draw = it->draw;  // the pass may remove itself
        (*draw)(list_);
    }
    claimed_.clear();
}

void RenderSystem::prepareText(std::string_view text, float fromPixels, float toPixels,
                               bool bold) {
    // The negated comparison also turns away NaN sizes. Equal sizes are accepted as a range of
    // one.
    if (text.empty() || !(fromPixels <= toPixels)) return;
    toPrepare_.push_back({std::string(text), fromPixels, toPixels, bold});
}

// In a 1600x1200 window the 16:9 view is 1600x900 at y = 150, so the bars cover 0 to 150 and 1050
// to 1200.
void RenderSystem::drawLetterbox(DrawList& list) {
    const Camera* cam = Camera::main();
    if (!cam) return;
    float x = 0, y = 0, w = 0, h = 0;
    cam->viewport(x, y, w, h);
    const float sw = static_cast<float>(screen().width), sh = static_cast<float>(screen().height);
    const Color black{0, 0, 0, 1};
    // Less than a pixel either side is rounding, not a bar.
    if (x >= 1) {
        const Vec2 left[4] = {{0, 0}, {x, 0}, {x, sh}, {0, sh}};
        const Vec2 right[4] = {{x + w, 0}, {sw, 0}, {sw, sh}, {x + w, sh}};
        list.addQuad({}, left, black);
        list.addQuad({}, right, black);
    }
    if (y >= 1) {
        const Vec2 top[4] = {{0, 0}, {sw, 0}, {sw, y}, {0, y}};
        const Vec2 bottom[4] = {{0, y + h}, {sw, y + h}, {sw, sh}, {0, sh}};
        list.addQuad({}, top, black);
        list.addQuad({}, bottom, black);
    }
}

void RenderSystem::claimSprites(Node* root) {
    if (!root) return;
    for (const Ref<Node>& n : claimed_)
        if (n.get() == root) return;
    claimed_.emplace_back(root);
}

// Walks from the node up to the root, so a claim covers the claimed node itself and all its
// descendants.
bool RenderSystem::isClaimed(const Node* n) const {
    for (; n; n = n->parent())
        for (const Ref<Node>& c : claimed_)
            if (c.get() == n) return true;
    return false;
}

namespace {

// The four corners of a sprite in its node's units, top-left, top-right, bottom-right,
// bottom-left (y up). Flipping mirrors them about the node's axes; each corner keeps its
// texture corner. False when the renderer has no picture.
bool localCorners(const SpriteRenderer& r, const SpriteInfo*& info, Vec2 out[4]) {
    info = r.info();
    if (!info) return false;
    const Vec2 natural = info->worldSize();
    // Each axis falls back to the picture's own size separately, so a renderer can set just its
    // width.
    const Vec2 size{r.size.x > 0 ? r.size.x : natural.x, r.size.y > 0 ? r.size.y : natural.y};
    // The pivot is a fraction of the size and lands on the node's origin: a 2x4 sprite with pivot
    // (0.5, 0) spans x -1 to 1 and y 0 to 4.
    const float left = -info->pivot.x * size.x;
    const float bottom = -info->pivot.y * size.y;
    out[0] = {left, bottom + size.y};
    out[1] = {left + size.x, bottom + size.y};
    out[2] = {left + size.x, bottom};
    out[3] = {left, bottom};
    for (int i = 0; i < 4; ++i) {
        if (r.flipX) out[i].x = -out[i].x;
        if (r.flipY) out[i].y = -out[i].y;
    }
    return true;
}

}  // namespace

// Draws one sprite through the caller's transform and colour, without the claim and off-screen
// checks of drawSprites(). The renderer's own colour is not applied. False means nothing was added
// to the list.
bool RenderSystem::appendSprite(DrawList& list, const SpriteRenderer& r,
                                const Affine2& localToScreen, Color color) {
    if (r.sprite.empty() || color.a <= 0) return false;
    const SpriteInfo* info = nullptr;
    Vec2 corners[4];
    if (!localCorners(r, info, corners)) return false;
    for (Vec2& p : corners) p = localToScreen.apply(p);
    list.addQuad(info, corners, color);
    list.label(r.node());
    return true;
}

void RenderSystem::sortSprites(std::vector<SortItem>& items) {
    // Equal keys keep the order the renderers became active (the sequence number), as a
    // stable sort would, without the stable sort's scratch allocation.
    std::sort(items.begin(), items.end(), [](const SortItem& a, const SortItem& b) {
        // The sorting order outranks depth: order 0 at z 1 is drawn before order 1 at z 9.
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;  // farther first
        return a.seq < b.seq;
    });
}

void RenderSystem::drawSprites(DrawList& list) {
    // Renderers that no longer exist leave the list first, because the loop below uses each
    // reference without a null check.
    std::erase_if(sprites_, [](const Ref<SpriteRenderer>& s) { return !s; });
    const Camera* cam = Camera::main();
    if (!cam) return;

    items_.clear();
    std::uint32_t seq = 0;
    for (auto& ref : sprites_) {
        SpriteRenderer* r = ref.get();
        // Counted before the filters, so the number is the renderer's place in the tracked list.
        ++seq;
        if (!r->isActiveAndEnabled() || r->sprite.empty() || r->color.a <= 0) continue;
        // The empty test spares each sprite the walk up its parents in frames without claims.
        if (!claimed_.empty() && isClaimed(r->node())) continue;
        items_.push_back({r, r->node()->position().z, r->sortingOrder, seq});
    }
    sortSprites(items_);

    // The camera's place and scale, once for every corner of the frame.
    const float w = static_cast<float>(screen().width);
    const float h = static_cast<float>(screen().height);
    const Vec2 eye = cam->node()->position().xy();
    const float ppu = cam->pixelsPerUnit();
    const float halfW = screen().width * 0.5f, halfH = screen().height * 0.5f;
    for (const SortItem& item : items_) {
        const SpriteRenderer* r = item.r;
        const SpriteInfo* info = nullptr;
        Vec2 corners[4];
        if (!localCorners(*r, info, corners)) continue;
        const Affine2& m = r->node()->worldMatrix();
        float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f;
        for (Vec2& c : corners) {
            const Vec2 world = m.apply(c);
            // The eye maps to the window's centre and y turns over. At 72 pixels per unit in a
            // 1280x720 window, a point one unit right of and above the eye lands at (712, 288).
            c = {halfW + (world.x - eye.x) * ppu, halfH - (world.y - eye.y) * ppu};
            minX = std::min(minX, c.x);
            maxX = std::max(maxX, c.x);
            minY = std::min(minY, c.y);
            maxY = std::max(maxY, c.y);
        }
        // Tests the box around the four corners, so a rotated sprite may be kept though none of it
        // shows, but a visible one is not dropped.
        if (maxX < 0 || minX > w || maxY < 0 || minY > h) continue;  // off screen
        list.addQuad(info, corners, r->color);
        list.label(r->node());
    }
}

}  // namespace eng
