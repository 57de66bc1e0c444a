// Physics components built from a template: a two-part figure that falls onto a floor in one
// piece, and two copies of it that stand on each other.
#include "PhysicsFixture.h"
#include "engine/assets/AssetStore.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/RagdollGroup.h"

namespace physics_test {
namespace {

// Points the content root at the test fixtures, where the ragdoll template is looked up.
class PhysicsTemplateTest : public PhysicsTest {
  protected:
    PhysicsTemplateTest() : PhysicsTest(kFixtures) {}
};

TEST_F(PhysicsTemplateTest, ATwoPartFigureBuildsAndFallsInOnePiece) {
    wall("floor", {0, -1}, {40, 2});
    Node* figure = assets().instantiate("Prefab/Test/ragdoll", scene());
    ASSERT_NE(figure, nullptr);
    figure->setPosition({0, 6, 0});
    Node* arm = figure->find("arm");
    ASSERT_NE(arm, nullptr);
    auto* hinge = arm->get<HingeJoint>();
    ASSERT_NE(hinge, nullptr);
    EXPECT_EQ(hinge->connectedBody.get(), figure->get<RigidBody>());
    EXPECT_TRUE(hinge->useLimits());
    EXPECT_FLOAT_EQ(figure->get<RigidBody>()->angularDamping(), 0.5f);
    EXPECT_EQ(arm->get<BoxCollider>()->size(), (Vec2{0.6f, 2}));
    // Three bodies: the figure, its arm, and the floor, whose lone collider counts as one.
    EXPECT_EQ(world->bodyCount(), 3);

    driver.frames(180);
    EXPECT_TRUE(hinge->isConnected());
    // The joint's pivot as seen from either body; a gap under 0.05 after the fall means the parts
    // did not come apart.
    EXPECT_LT(Vec2::distance(hinge->worldAnchor(), hinge->connectedWorldAnchor()), 0.05f);
    // The floor's top is at y 0 (centre -1, height 2); after starting at 6 the figure has to end
    // between 0.9 and 2.1.
    EXPECT_NEAR(figure->position().y, 1.5f, 0.6f) << "came to rest on the floor";
    EXPECT_LT(std::fabs(figure->get<RigidBody>()->velocity().y), 0.5f);
}

TEST_F(PhysicsTemplateTest, TwoCopiesOfOneFigureStillHitEachOther) {
    wall("floor", {0, -1}, {40, 2});
    Node* lower = assets().instantiate("Prefab/Test/ragdoll", scene());
    Node* upper = assets().instantiate("Prefab/Test/ragdoll", scene());
    ASSERT_NE(lower, nullptr);
    ASSERT_NE(upper, nullptr);
    EXPECT_NE(lower->get<RagdollGroup>()->group(), upper->get<RagdollGroup>()->group());
    lower->setPosition({0, 1.6f, 0});
    upper->setPosition({0, 6, 0});
    driver.frames(180);
    // Had the upper figure passed through the lower one, both would rest near the same height, so
    // a lead of over 2 units shows that they collided.
    EXPECT_GT(upper->position().y, lower->position().y + 2) << "it landed on the other, not in it";
}

}  // namespace
}  // namespace physics_test
