#pragma once
// A headless engine with a physics world, and small builders for bodies in tests.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Contact.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "support/BuildPaths.h"
#include "support/TestDriver.h"

namespace physics_test {

using namespace eng;

inline const std::string kFixtures = testsupport::testSourceDir() + "/fixtures/assets";

// Writes down every contact its node is told about, and what the world looked like then.
class ContactLog : public Behaviour {
  public:
    std::vector<Contact> contacts;
    bool calledWhileStepping = false;
    bool nodeAwayFromBody = false;  // the node had not yet taken its body's place
    std::function<void(const Contact&)> react;

  protected:
    void onContactBegin(const Contact& c) override {
        contacts.push_back(c);
        if (PhysicsWorld* w = PhysicsWorld::current(); w && w->stepping())
            calledWhileStepping = true;
        if (const RigidBody* rb = node()->get<RigidBody>(); rb && rb->inWorld())
            nodeAwayFromBody |= Vec2::distance(node()->position().xy(), rb->position()) > 1e-3f;
        if (react) react(c);
    }
};

class PhysicsTest : public ::testing::Test {
  protected:
    explicit PhysicsTest(std::string assets = testsupport::bundledAssets())
        : driver(std::move(assets)),
          world(driver.engine().addSystem(std::make_unique<PhysicsWorld>())) {}

    Scene& scene() { return driver.scene(); }

    // A box with a body; gravityScale 0 unless asked otherwise, so motion is only what a test
    // gives.
    Node* box(const std::string& name, Vec2 at, Vec2 size, BodyType type = BodyType::Dynamic,
              float gravityScale = 0, Node* parent = nullptr) {
        auto owned = std::make_unique<Node>(name);
        Node* n = owned.get();
        n->setLocalPosition(Vec3{at});
        auto* rb = n->add<RigidBody>();
        rb->setType(type);
        rb->setGravityScale(gravityScale);
        n->add<BoxCollider>()->setSize(size);
        return scene().adopt(std::move(owned), parent);
    }
    // A static box without a body: a collider alone.
    Node* wall(const std::string& name, Vec2 at, Vec2 size) {
        Node* n = scene().createNode(name);
        n->setLocalPosition(Vec3{at});
        n->add<BoxCollider>()->setSize(size);
        return n;
    }

    TestDriver driver;
    PhysicsWorld* world;
};

}  // namespace physics_test
