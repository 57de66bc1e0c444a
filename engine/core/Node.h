#pragma once
// A scene node: name, tag, layer, active flag, a 2D transform (position with a depth z,
// rotation in degrees, scale), a parent, children and components. Nodes and their
// components are owned by the scene; everybody else keeps a Ref.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/compat/BitCast.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {

class Scene;

// 2D affine map: world = M * local.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1;  // columns (a,b) and (c,d)
    float tx = 0, ty = 0;
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2 operator*(const Affine2& o) const {
        Affine2 r;
        r.a = a * o.a + c * o.b;
        r.b = b * o.a + d * o.b;
        r.c = a * o.c + c * o.d;
        r.d = b * o.c + d * o.d;
        r.tx = a * o.tx + c * o.ty + tx;
        r.ty = b * o.tx + d * o.ty + ty;
        return r;
    }
    Affine2 inverse() const;
    static Affine2 trs(Vec2 t, float degrees, Vec2 s);
    // trs with the cosine and sine of its angle already known (as trs works them out).
    static Affine2 trs(Vec2 t, float cs, float sn, Vec2 s) {
        return Affine2{cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
    }
    static void cosSin(float degrees, float& cs, float& sn);
};

class Node final : public Object {
  public:
    explicit Node(std::string name = "Node");
    ~Node() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    int layer() const { return layer_; }
    void setLayer(int layer) {
        if (layer == layer_) return;
        layer_ = layer;
        ++layerEpoch_;
    }
    // Changes whenever any node anywhere is put on another layer.
    static std::uint64_t layerVersion() { return layerEpoch_; }

    // --- activation -------------------------------------------------------------
    bool activeSelf() const { return activeSelf_; }
    // Active itself and every parent active, and part of a scene.
    bool activeInHierarchy() const;
    void setActive(bool active);
    // Sets the flag without activation calls; only for trees not yet in a scene.
    void setActiveSelfUnchecked(bool active) {
        if (activeSelf_ != active) ++shapeEpoch_;
        activeSelf_ = active;
    }

    // --- hierarchy --------------------------------------------------------------
    Scene* scene() const { return scene_; }
    Node* parent() const { return parent_; }
    // Moves this node under parent (nullptr: a root of its scene). keepWorld keeps the world
    // position, rotation and scale; otherwise the local values stay.
    void setParent(Node* parent, bool keepWorld = true);
    std::size_t childCount() const { return children_.size(); }
    Node* child(std::size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    // Room for n children without growing (a pool that parks its instances here keeps room for
    // all of them, so parking one never allocates).
    void reserveChildren(std::size_t n) { children_.reserve(n); }
    Node* findChild(std::string_view name) const;
    // Relative path: "a/b" below this node, ".." the parent, "." or "" this node.
    Node* find(std::string_view path) const;
    // Path from the scene root, for messages.
    std::string path() const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling() { setSiblingIndex(1 << 30); }
    void setAsFirstSibling() { setSiblingIndex(0); }
    bool isChildOf(const Node* other) const;  // true for other itself too

    // Creates a child node (active, at the parent's origin).
    Node* createChild(std::string name);
    // Appends a node tree built outside any scene as the last child.
    Node* addChild(std::unique_ptr<Node> child);

    // --- transform (game units, degrees) ----------------------------------------
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) {
        if (compat::bitCast<std::uint32_t>(p.z) != compat::bitCast<std::uint32_t>(localPosition_.z))
            ++depthEpoch_;
        localPosition_ = p;
        touchTransform();
    }
    float localRotation() const { return localRotation_; }
    void setLocalRotation(float degrees) {
        localRotation_ = degrees;
        touchTransform();
    }
    // Both at once, stamped once (physics writes each body's node so every step).
    void setLocalPositionRotation(Vec3 p, float degrees) {
        if (compat::bitCast<std::uint32_t>(p.z) != compat::bitCast<std::uint32_t>(localPosition_.z))
            ++depthEpoch_;
        localPosition_ = p;
        localRotation_ = degrees;
        touchTransform();
    }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) {
        localScale_ = s;
        touchTransform();
    }

    Vec3 position() const;
    void setPosition(Vec3 world);
    float rotation() const;
    void setRotation(float degrees);
    Vec2 lossyScale() const;
    // The node's local y axis in world space (unit length).
    Vec2 up() const;
    void setUp(Vec2 direction);
    Vec2 right() const;
    // Kept between calls and worked out again only when this node or a parent has moved.
    Affine2 localToWorld() const { return worldMatrix(); }
    const Affine2& worldMatrix() const {
        // No node anywhere has moved since the cache was last checked: it holds without walking
        // up the chain.
        if (cacheValid_ && cacheCounter_ == transformCounter_ && cacheEpoch_ == hierarchyEpoch_)
            return world_;
        return checkWorld();
    }
    Vec2 transformPoint(Vec2 local) const { return localToWorld().apply(local); }
    Vec2 inverseTransformPoint(Vec2 world) const { return worldInverse().apply(world); }
    // worldMatrix().inverse(), kept along with it.
    const Affine2& worldInverse() const;
    // Taken from one counter for the whole program each time this node's local transform or its
    // parent changes, so a later change always has a larger stamp. The largest stamp of a node
    // and its parents tells cheaply whether its world transform may have changed since then.
    std::uint64_t transformStamp() const { return transformStamp_; }
    // The stamp handed out last, to any node: while it stays the same, no node anywhere has
    // moved, turned or been rescaled.
    static std::uint64_t lastTransformStamp() { return transformCounter_; }
    // Changes whenever any node anywhere changes parent or place among its siblings, so
    // orders worked out from the tree's shape can be kept until it changes.
    static std::uint64_t hierarchyVersion() { return hierarchyEpoch_; }
    // Changes whenever the tree's shape changes as above, or anywhere a node is switched on or
    // off, a component is added, removed or marked for destruction, or a behaviour enabled or
    // disabled: what a walk over the tree would find. Lists gathered by such a walk can be
    // kept until it changes.
    static std::uint64_t structureVersion() { return hierarchyEpoch_ + shapeEpoch_; }
    std::uint64_t worldTransformStamp() const {
        std::uint64_t s = 0;
        for (const Node* n = this; n; n = n->parent_)
            s = n->transformStamp_ > s ? n->transformStamp_ : s;
        return s;
    }
    // The largest stamp handed out to any node of this node's tree (its root and everything
    // below it): a whole tree untouched since some stamp is known without walking it.
    std::uint64_t treeStamp() const { return root()->subtreeStamp_; }
    // The top of this node's tree (the node itself for a root), kept until the tree's shape
    // changes.
    const Node* root() const {
        if (rootEpoch_ != hierarchyEpoch_) refreshRoot();
        return root_;
    }

    // --- components -------------------------------------------------------------
    template <class T, class... Args>
    T* add(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        addComponent(std::move(c));
        return raw;
    }
    Component* addComponent(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Changes whenever a component is added or removed, so callers can cache lookups.
    std::uint32_t componentVersion() const { return componentVersion_; }

    template <class T>
    T* get() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroying()) return t;
        return nullptr;
    }
    template <class T>
    T* getInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = get<T>()) return t;
        for (const auto& ch : children_)
            if (T* t = ch->getInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroying()) out.push_back(t);
        for (const auto& ch : children_) ch->collectInChildren(out, includeInactive);
    }
    template <class T>
    std::vector<T*> getAllInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* getInParent() const {
        for (const Node* n = this; n; n = n->parent_)
            if (T* t = n->get<T>()) return t;
        return nullptr;
    }

    // Delivers a contact to every active behaviour of this node.
    void sendContactBegin(const Contact& contact);

  private:
    friend class Scene;
    friend class Behaviour;
    void attach(Scene* scene);
    void propagateActive(bool active);
    void propagateDestroy();
    std::unique_ptr<Node> detach();
    void removeComponentNow(Component* c);
    void touchTransform() {
        transformStamp_ = ++transformCounter_;
        root()->subtreeStamp_ = transformStamp_;
    }

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    Scene* scene_ = nullptr;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::uint32_t componentVersion_ = 0;
    Vec3 localPosition_;
    float localRotation_ = 0;
    Vec3 localScale_ = Vec3::one();
    std::uint64_t transformStamp_ = 0;
    // The world transform and depth as last worked out, valid while worldTransformStamp()
    // still equals cacheStamp_ and no node has changed parent since (a parent change does not
    // always raise the largest stamp of the chain).
    void refreshWorld() const;
    const Affine2& checkWorld() const;  // worldMatrix() past its quick return
    void refreshRoot() const;
    // Called on a former root just put under a parent.
    void carryTreeStamp();
    static std::uint64_t hierarchyEpoch_;  // counts parent changes anywhere
    static std::uint64_t shapeEpoch_;      // counts the other changes structureVersion() sees
    static std::uint64_t depthEpoch_;      // counts changes of any node's local z
    static std::uint64_t layerEpoch_;      // counts layer changes anywhere
    mutable Affine2 world_;
    mutable float worldZ_ = 0;
    mutable std::uint64_t cacheStamp_ = 0;
    mutable std::uint64_t cacheEpoch_ = 0;
    mutable std::uint64_t cacheCounter_ = 0;  // transformCounter_ when last checked
    static std::uint64_t transformCounter_;   // the last stamp handed out
    mutable bool cacheValid_ = false;
    mutable bool inverseValid_ = false;  // inverse_ is world_'s
    mutable Affine2 inverse_;
    mutable const Node* root_ = nullptr;  // root() as of hierarchyEpoch_ == rootEpoch_
    mutable std::uint64_t rootEpoch_ = ~std::uint64_t{0};
    mutable std::uint64_t subtreeStamp_ = 0;  // on a root: treeStamp()
    // The cosine and sine of localRotation_ as last worked out, for the angle of those bits.
    mutable float trigDegrees_ = 0, trigCos_ = 1, trigSin_ = 0;
    mutable bool trigValid_ = false;
    // worldZ_ holds while no local z anywhere and no parent changed (depthEpoch_ and
    // hierarchyEpoch_ then).
    mutable std::uint64_t zDepthEpoch_ = ~std::uint64_t{0};
    mutable std::uint64_t zTreeEpoch_ = ~std::uint64_t{0};
};

template <class T>
T* Component::get() const {
    return node_ ? node_->get<T>() : nullptr;
}

}  // namespace eng
