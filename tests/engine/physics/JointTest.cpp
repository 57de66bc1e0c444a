// Joints hold limbs where they belong, and a joint switched off and on again puts its limb back on
// its anchor before holding it.
#include <algorithm>

#include "PhysicsFixture.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "support/RagdollRecipe.h"

namespace physics_test {
namespace {

enum class Kind { Hinge, Fixed };

class JointTest : public PhysicsTest, public ::testing::WithParamInterface<Kind> {
  protected:
    // A limb 1x3 (3 kg) hanging from a weightless-floating shoulder (1 kg) at (0, 10), jointed
    // at its top end. The shoulder is free, so a limb pulled back onto it would drag it along.
    void hang(Kind kind) {
        shoulder = box("shoulder", {0, 10}, {1, 1}, BodyType::Dynamic, 0);
        shoulder->get<RigidBody>()->setFixedRotation(true);
        limb = box("limb", {0, 8.5f}, {1, 3}, BodyType::Dynamic, 1);
        if (kind == Kind::Hinge)
            joint = limb->add<HingeJoint>();
        else
            joint = limb->add<FixedJoint>();
        joint->connectedBody = shoulder->get<RigidBody>();
        joint->anchor = {0, 1.5f};
    }
    float gap() const {
        return Vec2::distance(joint->worldAnchor(), joint->connectedWorldAnchor());
    }

    Node* shoulder = nullptr;
    Node* limb = nullptr;
    Joint* joint = nullptr;
};

TEST_P(JointTest, ALimbSwitchedOffAndOnComesBackOntoItsAnchor) {
    hang(GetParam());
    driver.frames(1);
    ASSERT_TRUE(joint->isConnected());
    limb->get<RigidBody>()->setAngularVelocity(90);
    driver.frames(30);
    EXPECT_LT(gap(), 0.05f);

    joint->setEnabled(false);
    EXPECT_FALSE(joint->isConnected());
    driver.frames(60);  // it falls away meanwhile
    EXPECT_GT(gap(), 3);

    joint->setEnabled(true);
    const RigidBody* s = shoulder->get<RigidBody>();
    const Vec2 coasting = s->position() + s->velocity() / 60.0f;
    driver.frames(1);
    EXPECT_TRUE(joint->isConnected());
    EXPECT_LT(gap(), 0.05f) << "put back on the anchor";
    // The limb's fall is shared with the shoulder (3:1 by weight), a small pull; dragging the
    // shoulder to where the limb fell would be units.
    EXPECT_LT(Vec2::distance(s->position(), coasting), 0.3f)
        << "the shoulder was not dragged to it";
    if (GetParam() == Kind::Fixed) {
        EXPECT_NEAR(limb->rotation(), 0, 0.5f);
    }
    driver.frames(60);
    EXPECT_LT(gap(), 0.05f);
}

TEST_P(JointTest, OffAndOnInOneFrameLeavesTheLimbWhereItIs) {
    hang(GetParam());
    driver.frames(20);
    const Vec2 before = limb->position().xy();
    joint->setEnabled(false);
    joint->setEnabled(true);
    driver.frames(1);
    EXPECT_LT(Vec2::distance(limb->position().xy(), before), 0.05f);
    EXPECT_LT(gap(), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, JointTest, ::testing::Values(Kind::Hinge, Kind::Fixed),
                         [](const auto& p) { return p.param == Kind::Hinge ? "Hinge" : "Fixed"; });

class HingeTest : public JointTest {};

TEST_F(HingeTest, ALimbOutsideItsLimitsRejoinsAtTheNearestLimit) {
    hang(Kind::Hinge);
    auto* hinge = static_cast<HingeJoint*>(joint);
    hinge->setLimits(true, -30, 30);
    driver.frames(1);
    joint->setEnabled(false);
    limb->setRotation(100);
    driver.frames(1);
    joint->setEnabled(true);
    driver.frames(1);
    EXPECT_NEAR(hinge->angle(), 30, 1);
    EXPECT_LT(gap(), 0.05f);
}

TEST_F(HingeTest, AJointWithoutABodyHoldsToTheWorld) {
    limb = box("limb", {3, 5}, {1, 3}, BodyType::Dynamic, 1);
    joint = limb->add<HingeJoint>();
    joint->anchor = {0, 1.5f};
    limb->get<RigidBody>()->setVelocity({20, 0});
    driver.frames(120);
    EXPECT_NEAR(joint->connectedAnchor.x, 3, 1e-4f);
    EXPECT_NEAR(joint->connectedAnchor.y, 6.5f, 1e-4f);
    EXPECT_LT(Vec2::distance(joint->worldAnchor(), {3, 6.5f}), 0.05f);
}

TEST_F(HingeTest, AJointWhoseBodyIsGoneWaitsInsteadOfHoldingToTheWorld) {
    hang(Kind::Hinge);
    driver.frames(1);
    destroy(shoulder);
    driver.frames(60);
    EXPECT_FALSE(joint->isConnected());
    EXPECT_LT(limb->get<RigidBody>()->velocity().y, -5) << "the limb falls free";
}

TEST_F(HingeTest, AChainRejoinsFromItsRootOutward) {
    // Links side by side in the node tree, so putting one link back does not carry the next one.
    Node* base = box("base", {0, 10}, {1, 1}, BodyType::Static);
    Node* link1 = box("link1", {0, 8.5f}, {1, 3}, BodyType::Dynamic, 1);
    Node* link2 = box("link2", {0, 5.5f}, {1, 3}, BodyType::Dynamic, 1);
    auto* j1 = link1->add<HingeJoint>();
    j1->connectedBody = base->get<RigidBody>();
    j1->anchor = {0, 1.5f};
    auto* j2 = link2->add<HingeJoint>();
    j2->connectedBody = link1->get<RigidBody>();
    j2->anchor = {0, 1.5f};
    driver.frames(1);
    j1->setEnabled(false);
    j2->setEnabled(false);
    link1->setPosition({6, 0, 0});
    link2->setPosition({-6, -4, 0});
    driver.frames(1);
    j2->setEnabled(true);  // the outer link first
    j1->setEnabled(true);
    driver.frames(1);
    for (Joint* j : {static_cast<Joint*>(j1), static_cast<Joint*>(j2)}) {
        SCOPED_TRACE(j->node()->name());
        EXPECT_LT(Vec2::distance(j->worldAnchor(), j->connectedWorldAnchor()), 0.05f);
        EXPECT_LT(j->node()->get<RigidBody>()->velocity().length(), 5);
    }
}

TEST_F(HingeTest, AWholeFigureFallenApartComesBackTogether) {
    Node* fighter = RagdollRecipe::fighter().build(scene(), {0, 0}, "fighter");
    driver.frames(1);
    std::vector<HingeJoint*> joints = fighter->getAllInChildren<HingeJoint>();
    ASSERT_EQ(joints.size(), 12u);
    // Off in an order that is not the chain's, so the chain's order must come from the world.
    std::reverse(joints.begin(), joints.end());
    for (HingeJoint* j : joints) j->setEnabled(false);
    int i = 0;
    for (RigidBody* rb : fighter->getAllInChildren<RigidBody>()) {  // flung every which way
        rb->setVelocity({static_cast<float>(i % 3 - 1) * 20, static_cast<float>(i % 2) * 15});
        rb->setAngularVelocity(static_cast<float>(i) * 30);
        ++i;
    }
    driver.frames(30);
    EXPECT_GT(Vec2::distance(joints.back()->worldAnchor(), joints.back()->connectedWorldAnchor()),
              1);
    for (HingeJoint* j : joints) j->setEnabled(true);
    driver.frames(1);
    for (HingeJoint* j : joints) {
        SCOPED_TRACE(j->node()->name());
        EXPECT_TRUE(j->isConnected());
        EXPECT_LT(Vec2::distance(j->worldAnchor(), j->connectedWorldAnchor()), 0.05f);
        EXPECT_LT(j->node()->get<RigidBody>()->velocity().length(), 60) << "no limb yanked across";
    }
}

}  // namespace
}  // namespace physics_test
