/*
 * Describes a jointed figure as a flat list of parts and turns such a list into physics nodes.
 * fighter() fills the list with positions and hinge points measured from the root; build() walks
 * it once, nests each node under its parent and converts those figures to parent-relative ones.
 * Both rely on a part coming after the part it hangs on.
 */
#include "support/RagdollRecipe.h"

#include <memory>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/RagdollGroup.h"
#include "engine/physics/RigidBody.h"

namespace eng {

RagdollRecipe RagdollRecipe::fighter() {
    RagdollRecipe r;
    // Returns the new part's index, which later calls pass as their parent. A part must therefore
    // be added before anything that hangs on it.
    auto add = [&](std::string name, int parent, Vec2 pos, Vec2 box, float radius, Vec2 hinge,
                   float lo, float hi) {
        r.parts.push_back({std::move(name), parent, pos, box, radius, hinge, lo, hi});
        return static_cast<int>(r.parts.size()) - 1;
    };
    const int pelvis = add("pelvis", -1, {0, 0}, {2.0f, 1.2f}, 0, {}, 0, 0);
    const int torso = add("torso", pelvis, {0, 2.1f}, {2.4f, 3.0f}, 0, {0, 0.6f}, -20, 20);
    add("head", torso, {0, 4.5f}, {}, 0.9f, {0, 3.6f}, -30, 30);
    for (float side : {-1.0f, 1.0f}) {
        const std::string s = side < 0 ? "L" : "R";
        // Mirrors the x offsets for the left (-1) and right (+1) limbs. The hinge limits are not
        // mirrored.
        const float ax = 1.55f * side, lx = 0.55f * side;
        const int upper =
            add("upperArm" + s, torso, {ax, 2.5f}, {0.7f, 1.8f}, 0, {ax, 3.4f}, -90, 90);
        const int fore =
            add("foreArm" + s, upper, {ax, 0.8f}, {0.6f, 1.6f}, 0, {ax, 1.6f}, -120, 0);
        add("glove" + s, fore, {ax, -0.3f}, {}, 0.6f, {ax, 0.0f}, -30, 30);
        const int thigh =
            add("thigh" + s, pelvis, {lx, -1.6f}, {0.9f, 2.0f}, 0, {lx, -0.6f}, -60, 60);
        add("shin" + s, thigh, {lx, -3.6f}, {0.8f, 2.0f}, 0, {lx, -2.6f}, -120, 0);
    }
    return r;
}

Node* RagdollRecipe::build(Scene& scene, Vec2 position, const std::string& name, int layer) const {
    if (parts.empty()) return nullptr;
    // Built outside the scene and put in at once, the way a template instance arrives.
    auto root = std::make_unique<Node>(name);
    // Runs parallel to parts, so a part's parent index also finds its parent's node.
    std::vector<Node*> nodes;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const RagdollPart& p = parts[i];
        // A parent index that is not below i also counts as none, since nodes holds only the parts
        // already built.
        const bool isRoot = p.parent < 0 || static_cast<std::size_t>(p.parent) >= i;
        Node* n =
            isRoot ? root.get() : nodes[static_cast<std::size_t>(p.parent)]->createChild(p.name);
        const Vec2 parentPos = isRoot ? Vec2{} : parts[static_cast<std::size_t>(p.parent)].position;
        n->setLayer(layer);
        n->setLocalPosition(isRoot ? Vec3{position} : Vec3{p.position - parentPos});
        if (isRoot) n->add<RagdollGroup>();
        n->add<RigidBody>();
        if (p.radius > 0) {
            auto* c = n->add<CircleCollider>();
            c->setRadius(p.radius);
            c->setDensity(density);
        } else {
            auto* c = n->add<BoxCollider>();
            c->setSize(p.box);
            c->setDensity(density);
        }
        if (!isRoot) {
            auto* j = n->add<HingeJoint>();
            j->connectedBody = nodes[static_cast<std::size_t>(p.parent)]->get<RigidBody>();
            // Both anchors mark the same hinge point, each seen from its own body. For the left
            // forearm at (-1.55, 0.8), hinged at (-1.55, 1.6), the anchor is (0, 0.8). From the
            // upper arm at (-1.55, 2.5) it is (0, -0.9), that arm's lower end.
            j->anchor = p.hinge - p.position;
            j->connectedAnchor = p.hinge - parentPos;
            // Keeps the connected anchor set above instead of one worked out by the joint.
            j->autoConnectedAnchor = false;
            j->setLimits(true, p.lowerAngle, p.upperAngle);
        }
        nodes.push_back(n);
    }
    // Ownership passes to the scene; the returned pointer only refers to the node.
    return scene.adopt(std::move(root));
}

}  // namespace eng
