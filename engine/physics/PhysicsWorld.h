#pragma once
// The physics of the running scene, on Box2D. Add it once to the engine
// (`engine.addSystem(std::make_unique<PhysicsWorld>())`) before the scene is loaded; physics
// components find it through PhysicsWorld::current().
//
// Everything here is in game units, seconds, kilograms and degrees; one game unit is 0.1 m
// inside Box2D (see PhysicsUnits.h for why). Defaults: gravity (0, -9.81) units/s², the figure
// the game's speeds were tuned against; 8 velocity and 3 position iterations; one Box2D step per
// fixed step; every layer collides with every layer.
//
// Each fixed step: nodes that game code moved take their bodies along, joints waiting for their
// bodies join, Box2D steps, every node takes its body's place (parents first), and then the
// contacts that began are handed to the behaviours of both nodes (Node::sendContactBegin) —
// never from inside Box2D, so a contact handler may create, move or destroy anything.
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/System.h"
#include "engine/physics/ContactBegan.h"

class b2Body;
class b2Fixture;
class b2Joint;
class b2MouseJoint;
class b2World;

namespace eng {

class Collider;
class Joint;
class Node;
class PhysicsEvents;
class RigidBody;
struct ShapeList;

class PhysicsWorld final : public System {
  public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The physics world of the running engine, or nullptr.
    static PhysicsWorld* current();

    // --- settings ---------------------------------------------------------------
    Vec2 gravity() const { return gravity_; }
    void setGravity(Vec2 unitsPerSecondSquared);
    int velocityIterations() const { return velocityIterations_; }
    int positionIterations() const { return positionIterations_; }
    void setIterations(int velocity, int position);
    // Box2D steps per fixed step (1-8): more is steadier for fast, small things.
    int subSteps() const { return subSteps_; }
    void setSubSteps(int steps);

    // Bodies at rest for a while stop being simulated until something touches them (on by
    // default; a match keeps its fighters moving anyway).
    bool allowSleeping() const;
    void setAllowSleeping(bool allow);

    // The layer matrix: whether colliders of layers a and b touch (both ways).
    bool layersCollide(int a, int b) const;
    void setLayersCollide(int a, int b, bool collide);
    // The layers a collider of `layer` touches, one bit per layer.
    unsigned layerMask(int layer) const;

    // --- queries (game units) ---------------------------------------------------
    // A collider on a layer of layerMask that overlaps the circle, or nullptr.
    Collider* overlapCircle(Vec2 center, float radius, unsigned layerMask = ~0u,
                            bool includeTriggers = true);
    std::vector<Collider*> overlapCircleAll(Vec2 center, float radius, unsigned layerMask = ~0u,
                                            bool includeTriggers = true);

    // --- dragging with the pointer ----------------------------------------------
    // Grabs the dynamic body under a world point and pulls that point of it toward the target
    // with a spring (frequency Hz, damping ratio), with at most forcePerMass units/s² times its
    // mass. Returns the grabbed body or nullptr.
    RigidBody* beginDrag(Vec2 worldPoint, float forcePerMass = 1000, float frequency = 5,
                         float dampingRatio = 0.7f);
    void dragTo(Vec2 worldPoint);
    void endDrag();
    RigidBody* dragged() const;

    // --- facts --------------------------------------------------------------------
    // Bodies in the world (static bodies of colliders included) and joints.
    int bodyCount() const;
    int jointCount() const;
    long long stepCount() const { return steps_; }
    // Wall-clock seconds spent inside Box2D's own step so far (what the engine's frame is
    // measured against).
    double box2dStepSeconds() const { return stepSeconds_; }
    // Inside a Box2D step (when nothing may be created or destroyed).
    bool stepping() const;
    // The Box2D world (metres, radians), for engine code and benchmarks.
    b2World& box2d() { return *world_; }

    // --- System -----------------------------------------------------------------
    void fixedStep(Engine& engine, float dt) override;
    void afterPhysics(Engine& engine) override;
    void sceneUnloading(Engine& engine, Scene& scene) override;

  private:
    friend class RigidBody;
    friend class Collider;
    friend class Joint;
    friend class RagdollGroup;
    friend class PhysicsEvents;

    // Component entry points (activation, deactivation, changes).
    void addBody(RigidBody& body);
    void removeBody(RigidBody& body);
    void addCollider(Collider& collider);
    void removeCollider(Collider& collider);
    void rebuildCollider(Collider& collider);
    void refilter(Collider& collider);
    void refilterBelow(Node& node);
    void addJoint(Joint& joint);
    void removeJoint(Joint& joint);
    void forgetJoint(b2Joint* joint);  // Box2D destroyed it along with a body

    void createWorld();
    void detachEverything();
    // Before a step and at the end of each frame: queued work, nodes moved by game code,
    // colliders whose node changed, joints that can join.
    void prepare();
    void runQueued();
    void pullMovedNodes();
    void pushBodiesToNodes();
    void deliverContacts();
    void joinWaitingJoints();
    bool join(Joint& joint);
    void attach(Collider& collider, b2Body* body, RigidBody* owner, const Node& frameNode);
    void destroyShapes(Collider& collider);
    void detach(Collider& collider);
    void destroyBodyLater(b2Body* body);
    void updateFilterData(Collider& collider);
    static Affine2 shapeFrame(const Node& frameNode, const Node& colliderNode);
    // The largest transform stamp from the collider's node up to (not including) the body's
    // node; `under` tells whether the body's node was met on the way.
    static std::uint64_t frameStamp(const Node& frameNode, const Node& colliderNode, bool* under);
    // Into `all` when given, otherwise only the first found (returned).
    Collider* collect(Vec2 center, float radius, unsigned layerMask, bool includeTriggers,
                      std::vector<Collider*>* all);

    std::unique_ptr<b2World> world_;
    std::unique_ptr<PhysicsEvents> events_;
    std::vector<ContactBegan> delivering_;  // this step's contacts, storage kept
    double stepSeconds_ = 0;
    b2Body* ground_ = nullptr;  // static anchor for joints held to the world and for dragging
    Vec2 gravity_{0, -9.81f};
    int velocityIterations_ = 8;
    int positionIterations_ = 3;
    int subSteps_ = 1;
    bool allowSleeping_ = true;
    std::array<unsigned, 32> layerMasks_;
    long long steps_ = 0;

    // Plain pointers: a body or collider leaves these lists (removeBody, removeCollider, or
    // with its body) before it is destroyed, so they never hold one that is gone. Whatever
    // changes either list sets listsChanged_.
    std::vector<RigidBody*> bodies_;
    std::vector<Collider*> colliders_;  // with shapes in the world
    bool listsChanged_ = true;
    // The lists cut where the tree changes: entries before `end` (and after the run before) are
    // all in the tree of `root`. A pull passes over a run in a tree nothing touched at once.
    struct TreeRun {
        const Node* root;
        std::size_t end;
    };
    std::vector<TreeRun> bodyRuns_, colliderRuns_;
    std::uint64_t runsTree_ = ~std::uint64_t{0};  // the tree's shape the runs were cut for
    void refreshRuns(std::uint64_t tree);
    // What the last pull saw: the last transform stamp handed out and the tree's shape. While
    // both stay, no node moved or changed parent and the pull has nothing to compare.
    std::uint64_t pulledStamp_ = 0;
    std::uint64_t pulledTree_ = 0;
    // Node::layerVersion() as of the last pull: a layer change leaves no transform stamp, and
    // until one is made no collider's layer can differ from the one its filter was made for.
    std::uint64_t pulledLayers_ = ~std::uint64_t{0};
    bool pulledOnce_ = false;
    // The tree's shape when the bodies' depths were last worked out; ~0 after a body was
    // added, whose place in the parents-first order is not known yet.
    std::uint64_t depthsTree_ = ~std::uint64_t{0};
    std::vector<Ref<Joint>> joints_;  // active and enabled, joined or waiting
    bool jointsWaiting_ = false;
    // Work that came while Box2D was stepping (when the world cannot change), done after it.
    struct Deferred {
        std::vector<Ref<RigidBody>> addBodies;
        std::vector<Ref<Collider>> addColliders;
        std::vector<std::pair<b2Body*, b2Fixture*>> fixtures;  // to destroy
        std::vector<b2Body*> bodies;                           // to destroy
    };
    Deferred deferred_;

    b2MouseJoint* drag_ = nullptr;
    Ref<RigidBody> dragged_;
};

}  // namespace eng
