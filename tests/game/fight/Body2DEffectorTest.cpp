// The small body operations, each as a table over its kinds, on a body in a running world.
#include "game/fight/Body2DEffector.h"

#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "support/TestDriver.h"

namespace ringside {
namespace {

// Drives the static Body2DEffector operations against one real dynamic body and reads the result
// straight back. SetUp builds a weightless one-unit box and steps a frame so that it joins the
// world. Most tests then loop over a table: Moving restores the same start state, one operation
// runs, and Near compares the velocity. No frame passes between operation and check, so the
// simulation cannot alter the numbers. The tables share one body, so a case that skips the reset
// starts from whatever the previous case left.
class Body2DEffectorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        node = driver->scene().createNode("body");
        node->setPosition({1, 2, 0});
        body = node->add<eng::RigidBody>();
        // Without this, gravity would add to the y velocity whenever a frame runs.
        body->setGravityScale(0);
        node->add<eng::BoxCollider>()->setSize({1, 1});
        driver->frames(1);
        // A fatal failure here makes the framework skip the test body, so no case runs on a body
        // outside the world.
        ASSERT_TRUE(body->inWorld());
    }
    // The body moving at (3, -4) units/s and turned 30 degrees.
    void Moving() {
        // The type comes first because the static pass leaves the body Static, and a static body
        // reads back zero velocity.
        body->setType(eng::BodyType::Dynamic);
        // Only the angle changes; a Z or ALL constraint in the case before has turned it to 0.
        body->moveTo(body->position(), 30);
        body->setVelocity({3, -4});
    }
    // Non-fatal checks let the remaining table rows run after a mismatch, and the label tells
    // which one failed.
    static void Near(eng::Vec2 got, eng::Vec2 want, const char* what) {
        EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
        EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
    }

    std::unique_ptr<eng::TestDriver> driver = eng::TestDriver::withPhysics();
    eng::Node* node = nullptr;
    eng::RigidBody* body = nullptr;
};

TEST_F(Body2DEffectorTest, ReflectSetsOneAxisToThePowerTowardsItsSide) {
    struct Case {
        REFELCT_KIND kind;
        eng::Vec2 velocity;
    };
    // Each row starts from (3, -4). With power 5, TOP_TO_BOTTOM replaces y with -5 and keeps x at
    // 3, while NONE changes nothing.
    for (const Case c : {Case{REFELCT_KIND::TOP_TO_BOTTOM, {3, -5}},
                         {REFELCT_KIND::BOTTOM_TO_TOP, {3, 5}},
                         {REFELCT_KIND::LEFT_TO_RIGHT, {5, -4}},
                         {REFELCT_KIND::RIGHT_TO_LEFT, {-5, -4}},
                         {REFELCT_KIND::NONE, {3, -4}}}) {
        Moving();
        Body2DEffector::Reflect(body, c.kind, 5);
        Near(body->velocity(), c.velocity, "reflect");
    }
}

TEST_F(Body2DEffectorTest, ConstraintsStopAnAxisOrTheTurn) {
    struct Case {
        VECTOR vector;
        eng::Vec2 velocity;
        float rotation;  // degrees
    };
    // Z resets the turn from 30 to 0 degrees rather than holding it at 30, and leaves the velocity
    // alone.
    for (const Case c : {Case{VECTOR::X, {0, -4}, 30},
                         {VECTOR::Y, {3, 0}, 30},
                         {VECTOR::Z, {3, -4}, 0},
                         {VECTOR::ALL, {0, 0}, 0}}) {
        Moving();
        Body2DEffector::Constraints(body, c.vector);
        Near(body->velocity(), c.velocity, "constraints");
        EXPECT_NEAR(body->rotation(), c.rotation, 1e-3f);
        Near(body->position(), {1, 2}, "the body stays where it is");
    }
}

TEST_F(Body2DEffectorTest, VelocityByAxisByDirectionAndByPowersLeavesStaticBodiesAlone) {
    struct Case {
        const char* what;
        void (*apply)(eng::RigidBody*);
        eng::Vec2 velocity;
    };
    const Case cases[] = {
        {"ALL", [](eng::RigidBody* b) { Body2DEffector::Velocity(b, VECTOR::ALL, 7); }, {7, 7}},
        {"X", [](eng::RigidBody* b) { Body2DEffector::Velocity(b, VECTOR::X, 7); }, {7, -4}},
        {"Y", [](eng::RigidBody* b) { Body2DEffector::Velocity(b, VECTOR::Y, 7); }, {3, 7}},
        {"Z", [](eng::RigidBody* b) { Body2DEffector::Velocity(b, VECTOR::Z, 7); }, {3, -4}},
        {"direction",
         [](eng::RigidBody* b) {
             // The direction is multiplied as given, not normalised: (1, -2) times 3 gives (3,
             // -6).
             Body2DEffector::Velocity(b, {1, -2}, 3);
         },
         {3, -6}},
        {"powers", [](eng::RigidBody* b) { Body2DEffector::Velocity(b, -2.0f, 6.0f); }, {-2, 6}},
    };
    for (const Case& c : cases) {
        Moving();
        c.apply(body);
        Near(body->velocity(), c.velocity, c.what);
    }
    for (const Case& c : cases) {
        Moving();
        Body2DEffector::ChangeType(body, BODY_KIND::STATIC);
        c.apply(body);
        Near(body->velocity(), {0, 0}, c.what);
        // The operation must not turn the body dynamic again in order to move it.
        EXPECT_EQ(body->type(), eng::BodyType::Static);
    }
}

TEST_F(Body2DEffectorTest, ClampVelocityLimitsEachAxisOnItsOwn) {
    struct Case {
        eng::Vec2 from, to;
    };
    // Clamping is per axis, not by length: (3, -4) with limit 2 becomes (2, -2), whereas scaling
    // the length to 2 would give (1.2, -1.6). Values on the limit stay unchanged.
    for (const Case c : {Case{{3, -4}, {2, -2}},
                         {{-3, 4}, {-2, 2}},
                         {{1, -1.5f}, {1, -1.5f}},
                         {{2, -2}, {2, -2}},
                         {{0, 9}, {0, 2}},
                         {{-9, 0}, {-2, 0}}}) {
        body->setVelocity(c.from);
        Body2DEffector::ClampVelocity(body, 2);
        Near(body->velocity(), c.to, "clamp");
    }
}

TEST_F(Body2DEffectorTest, KindGravityLookupAndDestroy) {
    struct Case {
        BODY_KIND kind;
        eng::BodyType type;
    };
    for (const Case c : {Case{BODY_KIND::KINEMATIC, eng::BodyType::Kinematic},
                         {BODY_KIND::STATIC, eng::BodyType::Static},
                         {BODY_KIND::DYNAMIC, eng::BodyType::Dynamic}}) {
        Body2DEffector::ChangeType(body, c.kind);
        EXPECT_EQ(body->type(), c.type);
    }
    Body2DEffector::ChangeGravity(body, 0.5f);
    EXPECT_FLOAT_EQ(body->gravityScale(), 0.5f);
    EXPECT_EQ(Body2DEffector::GetBody(node), body);
    EXPECT_EQ(Body2DEffector::GetBody(nullptr), nullptr);
    EXPECT_EQ(Body2DEffector::GetBody(driver->scene().createNode("bare")), nullptr);

    // An empty body is left alone by every operation.
    Body2DEffector::ChangeType(nullptr, BODY_KIND::STATIC);
    Body2DEffector::ChangeGravity(nullptr, 1);
    Body2DEffector::Reflect(nullptr, REFELCT_KIND::TOP_TO_BOTTOM, 1);
    Body2DEffector::Constraints(nullptr, VECTOR::ALL);
    Body2DEffector::Velocity(nullptr, VECTOR::X, 1);
    Body2DEffector::Velocity(nullptr, {1, 0}, 1);
    Body2DEffector::Velocity(nullptr, 1.0f, 1.0f);
    Body2DEffector::ClampVelocity(nullptr, 1);
    Body2DEffector::Destroy(nullptr);

    Body2DEffector::Destroy(body);
    driver->frames(1);
    // Looked up through the node, since the body pointer may no longer be used once the frame has
    // removed the component.
    EXPECT_EQ(node->get<eng::RigidBody>(), nullptr) << "the body goes at the frame's end";
    EXPECT_NE(node->get<eng::BoxCollider>(), nullptr) << "the rest of the node stays";
}

}  // namespace
}  // namespace ringside
