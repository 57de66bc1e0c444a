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
    for (auto& r : sprites_)
        if (SpriteRenderer* s = r.get()) s->tracked_ = false;
}

RenderSystem* RenderSystem::current() {
    Engine* e = Engine::current();
    return e ? e->system<RenderSystem>() : nullptr;
}

int RenderSystem::addDrawPass(int order, DrawPass pass) {
    const int id = nextPassId_++;
    // Keep passes sorted by order; a new pass goes after those of the same order.
    auto at = std::upper_bound(passes_.begin(), passes_.end(), order,
                               [](int o, const Pass& p) { return o < p.order; });
    passes_.insert(at, Pass{order, id, std::move(pass)});
    return id;
}

void RenderSystem::removeDrawPass(int id) {
    std::erase_if(passes_, [id](const Pass& p) { return p.id == id; });
}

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
        for (SpriteRenderer* r : engine.scene().findAllActive<SpriteRenderer>())
            if (r->isActiveAndEnabled()) track(r);
    }
    list_.clear();
    const Camera* cam = Camera::main();
    list_.clearColor = cam ? cam->background : DrawList{}.clearColor;
    // A pass may add or remove passes; run over a snapshot of the ids.
    std::vector<int> ids;
    ids.reserve(passes_.size());
    for (const Pass& p : passes_) ids.push_back(p.id);
    for (int id : ids) {
        auto it = std::find_if(passes_.begin(), passes_.end(),
                               [id](const Pass& p) { return p.id == id; });
        if (it == passes_.end()) continue;
        DrawPass draw = it->draw;  // the pass may remove itself while it runs
        draw(list_);
    }
    claimed_.clear();
}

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

bool RenderSystem::isClaimed(const Node* n) const {
    for (; n; n = n->parent())
        for (const Ref<Node>& c : claimed_)
            if (c.get() == n) return true;
    return false;
}

bool RenderSystem::appendSprite(DrawList& list, const SpriteRenderer& r, const Affine2& localToScreen,
                                Color color) {
    if (r.sprite.empty() || color.a <= 0) return false;
    const SpriteInfo* info = r.info();
    if (!info) return false;
    const Vec2 size = r.drawSize();
    const float left = -info->pivot.x * size.x;
    const float bottom = -info->pivot.y * size.y;
    Vec2 local[4] = {{left, bottom + size.y},
                     {left + size.x, bottom + size.y},
                     {left + size.x, bottom},
                     {left, bottom}};
    Vec2 corners[4];
    for (int i = 0; i < 4; ++i) {
        Vec2 p = local[i];
        if (r.flipX) p.x = -p.x;
        if (r.flipY) p.y = -p.y;
        corners[i] = localToScreen.apply(p);
    }
    list.addQuad(info->path, corners, color, 0, 0, 1, 1, DrawList::sourceName(r.node()));
    return true;
}

void RenderSystem::drawSprites(DrawList& list) {
    std::erase_if(sprites_, [](const Ref<SpriteRenderer>& s) { return !s; });
    const Camera* cam = Camera::main();
    if (!cam) return;

    struct Item {
        SpriteRenderer* r;
        float z;
    };
    std::vector<Item> items;
    items.reserve(sprites_.size());
    for (auto& ref : sprites_) {
        SpriteRenderer* r = ref.get();
        if (!r->isActiveAndEnabled() || r->sprite.empty() || r->color.a <= 0) continue;
        if (!claimed_.empty() && isClaimed(r->node())) continue;
        items.push_back({r, r->node()->position().z});
    }
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.r->sortingOrder != b.r->sortingOrder) return a.r->sortingOrder < b.r->sortingOrder;
        return a.z > b.z;  // farther first
    });

    const float w = static_cast<float>(screen().width);
    const float h = static_cast<float>(screen().height);
    for (const Item& item : items) {
        SpriteRenderer* r = item.r;
        const SpriteInfo* info = r->info();
        if (!info) continue;
        const Vec2 size = r->drawSize();
        const float left = -info->pivot.x * size.x;
        const float bottom = -info->pivot.y * size.y;
        // Top-left, top-right, bottom-right, bottom-left, in local units (y up). Flipping
        // mirrors the corners about the node's axes; each corner keeps its texture corner.
        Vec2 local[4] = {{left, bottom + size.y},
                         {left + size.x, bottom + size.y},
                         {left + size.x, bottom},
                         {left, bottom}};
        const Affine2 m = r->node()->localToWorld();
        Vec2 corners[4];
        float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f;
        for (int i = 0; i < 4; ++i) {
            Vec2 p = local[i];
            if (r->flipX) p.x = -p.x;
            if (r->flipY) p.y = -p.y;
            corners[i] = cam->worldToScreen(m.apply(p));
            minX = std::min(minX, corners[i].x);
            maxX = std::max(maxX, corners[i].x);
            minY = std::min(minY, corners[i].y);
            maxY = std::max(maxY, corners[i].y);
        }
        if (maxX < 0 || minX > w || maxY < 0 || minY > h) continue;  // off screen
        list.addQuad(info->path, corners, r->color, 0, 0, 1, 1, DrawList::sourceName(r->node()));
    }
}

}  // namespace eng
