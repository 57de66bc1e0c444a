/*
 * Keeps a tree of nodes in which each parent owns its children, and works out world transforms
 * lazily from local values. A change to a local value takes a new stamp from one program-wide
 * counter; a read compares stamps along the parent chain and recomputes on a mismatch. Static
 * epoch counters cover what the stamps miss, such as a change of parent, so code that edits the
 * tree or a local z directly must raise the matching one. Activation and contact callbacks run
 * over snapshots of Refs, since a callback may alter the node it came from.
 */
#include "engine/core/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/Scratch.h"
#include "engine/platform/Log.h"

namespace eng {

Affine2 Affine2::inverse() const {
    const float det = a * d - b * c;
    // A determinant this small, as from a zero scale, cannot be divided by, so only the
    // translation is undone.
    if (std::fabs(det) < 1e-12f) return Affine2{1, 0, 0, 1, -tx, -ty};
    const float inv = 1.0f / det;
    Affine2 r;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

void Affine2::cosSin(float degrees, float& cs, float& sn) {
    const float rad = degrees * kDegToRad;
    cs = std::cos(rad);
    sn = std::sin(rad);
}

Affine2 Affine2::trs(Vec2 t, float degrees, Vec2 s) {
    float cs, sn;
    cosSin(degrees, cs, sn);
    return trs(t, cs, sn, s);
}

Node::Node(std::string name) : name_(std::move(name)) {}

// Raised before use, so the first stamp handed out is 1 and 0 means a node that was never touched.
std::uint64_t Node::transformCounter_ = 0;

Node::~Node() = default;

bool Node::activeInHierarchy() const {
    if (!scene_) return false;
    for (const Node* n = this; n; n = n->parent_)
        if (!n->activeSelf_) return false;
    return true;
}

void Node::setActive(bool active) {
    if (activeSelf_ == active) return;
    ++shapeEpoch_;
    // Compared before and after the flag changes: under an inactive parent, or outside a scene,
    // both are false and no callback runs.
    const bool was = activeInHierarchy();
    activeSelf_ = active;
    const bool now = activeInHierarchy();
    if (was != now) propagateActive(now);
}

void Node::propagateActive(bool active) {
    // Snapshots: a callback may add or remove components and children.
    Scratch<Ref<Component>> comps;
    for (auto& c : components_) comps->emplace_back(c.get());
    for (auto& ref : *comps) {
        auto* b = dynamic_cast<Behaviour*>(ref.get());
        if (!b || b->node() != this) continue;
        if (active) {
            // Asked again for each component, because an earlier callback may have switched this
            // node or a parent back.
            if (activeInHierarchy()) b->handleNodeActive();
        } else {
            if (!activeInHierarchy()) b->handleNodeInactive();
        }
    }
    Scratch<Ref<Node>> kids;
    for (auto& ch : children_) kids->emplace_back(ch.get());
    for (auto& ref : *kids) {
        Node* ch = ref.get();
        // A child switched off itself was inactive before and stays so, which means its whole
        // branch has nothing to be told.
        if (!ch || ch->parent_ != this || !ch->activeSelf_) continue;
        if (active == ch->activeInHierarchy()) ch->propagateActive(active);
    }
}

// Goes depth first, so children are told before their parent. Each component is marked before its
// handler runs, so get() no longer returns it from there.
void Node::propagateDestroy() {
    for (auto& ch : children_) ch->propagateDestroy();
    for (auto& c : components_) {
        c->destroying_ = true;
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) b->handleDestroy();
    }
    destroying_ = true;
}

void Node::attach(Scene* scene) {
    scene_ = scene;
    for (auto& ch : children_) ch->attach(scene);
}

// Hands ownership of the node to the caller and leaves scene_ as it was. The result is null for a
// node with neither parent nor scene, since nothing in the tree owns it.
std::unique_ptr<Node> Node::detach() {
    if (parent_) {
        auto& v = parent_->children_;
        auto it = std::find_if(v.begin(), v.end(), [this](auto& p) { return p.get() == this; });
        std::unique_ptr<Node> self = std::move(*it);
        v.erase(it);
        parent_ = nullptr;
        ++hierarchyEpoch_;
        // A root of its own now: nothing below it is newer than the last stamp handed out.
        subtreeStamp_ = transformCounter_;
        return self;
    }
    if (scene_) return scene_->takeRoot(this);
    return nullptr;
}

bool Node::isChildOf(const Node* other) const {
    for (const Node* n = this; n; n = n->parent_)
        if (n == other) return true;
    return false;
}

void Node::setParent(Node* parent, bool keepWorld) {
    if (parent == parent_) return;
    // Without this the node would end up owning itself through its descendant, cut off from the
    // scene. isChildOf also counts the node itself as a match.
    if (parent && parent->isChildOf(this)) {
        logError("Node::setParent: '" + name_ + "' cannot become a child of its own descendant");
        return;
    }
    Scene* targetScene = parent ? parent->scene_ : scene_;
    if (!targetScene) {
        logError("Node::setParent: '" + name_ + "' is not part of a scene");
        return;
    }
    const bool was = activeInHierarchy();
    // World values have to be read before detach(), while the old parent chain still exists.
    const Affine2 world = localToWorld();
    const float worldRot = rotation();
    const float worldZ = position().z;

    std::unique_ptr<Node> self = detach();
    if (!self) return;
    if (parent) {
        parent_ = parent;
        ++hierarchyEpoch_;
        parent->children_.push_back(std::move(self));
    } else {
        targetScene->roots_.push_back(std::move(self));
    }
    attach(targetScene);

    if (keepWorld) {
        const Affine2 parentWorld = parent ? parent->localToWorld() : Affine2{};
        const Affine2 local = parentWorld.inverse() * world;
        const float parentZ = parent ? parent->position().z : 0.0f;
        const float parentRot = parent ? parent->rotation() : 0.0f;
        // Angles are plain sums along the chain, so a world angle of 90 under a parent at 30
        // leaves 60 here.
        localRotation_ = worldRot - parentRot;
        // Scale along the local axes once the rotation is taken out.
        const Vec2 ax = rotate({local.a, local.b}, -localRotation_);
        const Vec2 ay = rotate({local.c, local.d}, -localRotation_);
        localScale_ = Vec3{ax.x, ay.y, localScale_.z};
        localPosition_ = Vec3{local.tx, local.ty, worldZ - parentZ};
        // localPosition_ was written without its setter, so the depth change is counted here.
        ++depthEpoch_;
    }
    // Comes after the relinking so that the new stamp reaches the new root's subtreeStamp_, which
    // is why carryTreeStamp() isn't needed here.
    touchTransform();
    const bool now = activeInHierarchy();
    if (was != now) propagateActive(now);
}

// Looks at direct children only; among equal names the first in sibling order wins.
Node* Node::findChild(std::string_view name) const {
    for (auto& ch : children_)
        if (ch->name_ == name) return ch.get();
    return nullptr;
}

// Walks one path part at a time. Empty parts are skipped, so "a//b" and "/a/b" both lead to the
// same node as "a/b". A missing child, or ".." above a root, makes cur null and ends the walk.
Node* Node::find(std::string_view path) const {
    const Node* cur = this;
    std::size_t pos = 0;
    while (cur && pos <= path.size()) {
        std::size_t slash = path.find('/', pos);
        if (slash == std::string_view::npos) slash = path.size();
        const std::string_view part = path.substr(pos, slash - pos);
        if (part == "..") {
            cur = cur->parent_;
        } else if (!part.empty() && part != ".") {
            cur = cur->findChild(part);
        }
        pos = slash + 1;
        if (slash == path.size()) break;
    }
    return const_cast<Node*>(cur);  // the tree is ours; constness is about the query
}

std::string Node::path() const {
    std::string p = name_;
    for (const Node* n = parent_; n; n = n->parent_) p = n->name_ + "/" + p;
    return p;
}

int Node::siblingIndex() const {
    // With no parent and no scene this falls back to the node's own children, where it is never
    // found, so the result is 0.
    const auto& v = parent_ ? parent_->children_ : (scene_ ? scene_->roots_ : children_);
    for (std::size_t i = 0; i < v.size(); ++i)
        if (v[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Node::setSiblingIndex(int index) {
    auto* v = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
    if (!v) return;
    auto it = std::find_if(v->begin(), v->end(), [this](auto& p) { return p.get() == this; });
    if (it == v->end()) return;
    std::unique_ptr<Node> self = std::move(*it);
    v->erase(it);
    ++hierarchyEpoch_;
    // The index counts places after the node was taken out: moving A to 2 in A, B, C leaves B, C
    // and gives B, C, A. Larger values clamp to the end, which setAsLastSibling() relies on.
    const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(v->size())));
    v->insert(v->begin() + static_cast<std::ptrdiff_t>(at), std::move(self));
}

Node* Node::createChild(std::string name) {
    auto node = std::make_unique<Node>(std::move(name));
    Node* raw = node.get();
    if (scene_) {
        scene_->adopt(std::move(node), this);
    } else {
        raw->parent_ = this;
        ++hierarchyEpoch_;
        children_.push_back(std::move(node));
    }
    return raw;
}

Node* Node::addChild(std::unique_ptr<Node> child) {
    Node* raw = child.get();
    if (scene_) {
        scene_->adopt(std::move(child), this);
    } else {
        raw->parent_ = this;
        ++hierarchyEpoch_;
        children_.push_back(std::move(child));
        // A tree built elsewhere may already carry stamps, unlike the fresh node in createChild().
        raw->carryTreeStamp();
    }
    return raw;
}

void Node::carryTreeStamp() {
    // This node was the root of its own tree until now: its newest stamp joins the new tree's.
    const Node* r = root();
    if (r->subtreeStamp_ < subtreeStamp_) r->subtreeStamp_ = subtreeStamp_;
}

void Node::refreshWorld() const {
    // The angle's cosine and sine are kept for its bits: a node that moves without turning
    // (or hangs under one that moved) needs them again unchanged.
    if (!trigValid_ || compat::bitCast<std::uint32_t>(localRotation_) !=
                           compat::bitCast<std::uint32_t>(trigDegrees_)) {
        Affine2::cosSin(localRotation_, trigCos_, trigSin_);
        trigDegrees_ = localRotation_;
        trigValid_ = true;
    }
    const Affine2 local = Affine2::trs(localPosition_.xy(), trigCos_, trigSin_, localScale_.xy());
    // The parent's matrix goes on the left, so local is applied first. worldMatrix() may in turn
    // refresh the parent, and so on up the chain.
    world_ = parent_ ? parent_->worldMatrix() * local : local;
    // Summed from this node up, as the depth always was (the order fixes the rounding); the
    // sum holds until a local z or a parent changes somewhere.
    if (zDepthEpoch_ != depthEpoch_ || zTreeEpoch_ != hierarchyEpoch_) {
        float z = 0;
        for (const Node* n = this; n; n = n->parent_) z += n->localPosition_.z;
        worldZ_ = z;
        zDepthEpoch_ = depthEpoch_;
        zTreeEpoch_ = hierarchyEpoch_;
    }
}

// These start at 0 while the epochs kept for depth and root in each node start at the largest
// value, so the first comparison fails and fills the cache.
std::uint64_t Node::hierarchyEpoch_ = 0;
std::uint64_t Node::shapeEpoch_ = 0;
std::uint64_t Node::depthEpoch_ = 0;
std::uint64_t Node::layerEpoch_ = 0;

const Affine2& Node::checkWorld() const {
    // The newest stamp above this node, then with its own (worldTransformStamp()).
    std::uint64_t above = 0;
    for (const Node* n = parent_; n; n = n->parent_)
        above = n->transformStamp_ > above ? n->transformStamp_ : above;
    // With a parent stamped 7 and this node stamped 5, the stamp is 7; moving either one takes a
    // number above 7 and makes the cache stale.
    const std::uint64_t stamp = transformStamp_ > above ? transformStamp_ : above;
    if (!cacheValid_ || stamp != cacheStamp_ || cacheEpoch_ != hierarchyEpoch_) {
        // The walk just made is the parent's own check: when its kept transform holds, it is
        // marked checked, and refreshWorld takes it without walking the chain again.
        const Node* p = parent_;
        if (p && p->cacheValid_ && p->cacheStamp_ == above && p->cacheEpoch_ == hierarchyEpoch_)
            p->cacheCounter_ = transformCounter_;
        refreshWorld();
        // The inverse is only marked stale here, and worldInverse() works it out when somebody
        // asks.
        inverseValid_ = false;
        cacheStamp_ = stamp;
        cacheEpoch_ = hierarchyEpoch_;
        cacheValid_ = true;
    }
    cacheCounter_ = transformCounter_;
    return world_;
}

const Affine2& Node::worldInverse() const {
    // Must come before the flag is tested, because refreshing the world matrix may clear
    // inverseValid_.
    const Affine2& world = worldMatrix();
    if (!inverseValid_) {
        inverse_ = world.inverse();
        inverseValid_ = true;
    }
    return inverse_;
}

void Node::refreshRoot() const {
    const Node* r = this;
    while (r->parent_) r = r->parent_;
    root_ = r;
    rootEpoch_ = hierarchyEpoch_;
}

Vec3 Node::position() const {
    // This call also brings worldZ_ up to date, so it has to precede the read below.
    const Vec2 p = worldMatrix().apply({0, 0});
    return {p.x, p.y, worldZ_};
}

void Node::setPosition(Vec3 world) {
    if (!parent_) {
        setLocalPosition(world);
        return;
    }
    // Under a parent at (10, 0) with scale 2, a world point (14, 0) becomes local (2, 0). Depth is
    // not scaled and is found by subtraction.
    const Vec2 local = parent_->worldInverse().apply(world.xy());
    setLocalPosition(Vec3{local.x, local.y, world.z - parent_->position().z});
}

// The sum is not wrapped, so 350 under 20 reads as 370.
float Node::rotation() const {
    float r = 0;
    for (const Node* n = this; n; n = n->parent_) r += n->localRotation_;
    return r;
}

void Node::setRotation(float degrees) {
    localRotation_ = degrees - (parent_ ? parent_->rotation() : 0.0f);
    touchTransform();
}

// Multiplies scales axis by axis and ignores rotation: a child turned by 90 degrees under a parent
// scaled (2, 1) still reports (2, 1).
Vec2 Node::lossyScale() const {
    Vec2 s{1, 1};
    for (const Node* n = this; n; n = n->parent_) {
        s.x *= n->localScale_.x;
        s.y *= n->localScale_.y;
    }
    return s;
}

Vec2 Node::up() const {
    return rotate({0, 1}, rotation());
}
Vec2 Node::right() const {
    return rotate({1, 0}, rotation());
}

void Node::setUp(Vec2 direction) {
    // A direction of almost no length has no angle, so the rotation stays as it is.
    if (direction.lengthSquared() < 1e-12f) return;
    // Angles are measured from the y axis, counterclockwise: (0, 1) gives 0 and (1, 0) gives -90.
    setRotation(std::atan2(-direction.x, direction.y) * kRadToDeg);
}

Component* Node::addComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->node_ = this;
    components_.push_back(std::move(component));
    ++componentVersion_;
    ++shapeEpoch_;
    // Runs last, so the behaviour already has its node and can be found among the components when
    // it is called.
    if (auto* b = dynamic_cast<Behaviour*>(raw); b && activeInHierarchy()) b->handleNodeActive();
    return raw;
}

void Node::removeComponentNow(Component* c) {
    auto it =
        std::find_if(components_.begin(), components_.end(), [c](auto& p) { return p.get() == c; });
    if (it != components_.end()) {
        // Erasing destroys the component, so c must not be used afterwards; a pointer that isn't
        // in this node is ignored.
        components_.erase(it);
        ++componentVersion_;
        ++shapeEpoch_;
    }
}

void Node::sendContactBegin(const Contact& contact) {
    Scratch<Ref<Component>> comps;
    for (auto& c : components_) comps->emplace_back(c.get());
    for (auto& ref : *comps) {
        Component* c = ref.get();
        if (!c || !c->isBehaviour()) continue;
        auto* b = static_cast<Behaviour*>(c);
        // Tested just before each call, so a behaviour disabled by an earlier handler gets no
        // contact.
        if (b->isActiveAndEnabled()) b->onContactBegin(contact);
    }
}

}  // namespace eng
