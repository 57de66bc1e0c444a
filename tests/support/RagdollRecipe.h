#pragma once
// A jointed figure the size of a fighter, for physics tests and benchmarks: about 10 units tall,
// 13 parts (pelvis at the root; torso and head; two arms of upper arm, forearm and glove; two
// legs of thigh and shin), each part hinged to the one it hangs on. The game's own fighters
// come from templates; this is the same kind of figure built in code.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Node;
class Scene;

struct RagdollPart {
    std::string name;
    int parent = -1;       // index of the part it hangs on; -1 for the root
    Vec2 position;         // centre, relative to the root, standing upright (game units)
    Vec2 box;              // box size; zero for a circle
    float radius = 0;      // circle radius
    Vec2 hinge;            // hinge point relative to the root
    float lowerAngle = 0;  // hinge limits, degrees
    float upperAngle = 0;
};

struct RagdollRecipe {
    std::vector<RagdollPart> parts;
    float density = 1;  // kg per square unit

    static RagdollRecipe fighter();

    // Builds the figure into the scene with its root at `position`: nodes nested like the
    // parts, each with a RigidBody and a collider, a HingeJoint to its parent part below the root,
    // and a RagdollGroup on the root so its parts never hit each other.
    Node* build(Scene& scene, Vec2 position, const std::string& name, int layer = 0) const;
};

}  // namespace eng
