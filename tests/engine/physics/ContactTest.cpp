// Contacts that begin reach the behaviours of both nodes after the step, with world points; a
// figure's own parts never touch each other while another figure's do.
#include <map>

#include "PhysicsFixture.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/physics/RagdollGroup.h"
#include "support/RagdollRecipe.h"

namespace physics_test {
namespace {

class ContactTest : public PhysicsTest {
  protected:
    // A 2x2 box sliding right at 30 units/s into a 2x2 wall centred at x 5: the faces meet at x 4,
    // in the middle of a step.
    void collide() {
        mover = box("mover", {0.25f, 0}, {2, 2});
        target = wall("target", {5, 0}, {2, 2});
        moverLog = mover->add<ContactLog>();
        targetLog = target->add<ContactLog>();
        mover->get<RigidBody>()->setVelocity({30, 0});
    }
    Node* mover = nullptr;
    Node* target = nullptr;
    ContactLog* moverLog = nullptr;
    ContactLog* targetLog = nullptr;
};

TEST_F(ContactTest, BothSidesHearOfItOnceWithWorldPointsAfterTheStep) {
    collide();
    driver.frames(10);
    ASSERT_EQ(moverLog->contacts.size(), 1u);
    ASSERT_EQ(targetLog->contacts.size(), 1u);
    const Contact& m = moverLog->contacts[0];
    const Contact& t = targetLog->contacts[0];

    EXPECT_EQ(m.other.get(), target);
    EXPECT_EQ(m.otherCollider.get(), target->get<BoxCollider>());
    EXPECT_EQ(m.ownCollider.get(), mover->get<BoxCollider>());
    EXPECT_EQ(t.other.get(), mover);
    ASSERT_FALSE(m.points.empty());
    EXPECT_EQ(m.points.size(), t.points.size());
    for (Vec2 p : m.points) {
        EXPECT_NEAR(p.x, 4, 0.3f) << "where the faces meet, in game units";
        EXPECT_LE(std::fabs(p.y), 1.01f);
    }
    EXPECT_NEAR(m.normal.x, 1, 1e-3f) << "from the mover toward the wall";
    EXPECT_NEAR(t.normal.x, -1, 1e-3f);
    EXPECT_NEAR(m.relativeVelocity.x, -30, 0.5f) << "the wall's velocity minus the mover's";
    EXPECT_NEAR(t.relativeVelocity.x, 30, 0.5f);

    EXPECT_FALSE(moverLog->calledWhileStepping);
    EXPECT_FALSE(moverLog->nodeAwayFromBody) << "nodes are in place before contacts go out";

    driver.frames(30);  // pressed against the wall all the while
    EXPECT_EQ(moverLog->contacts.size(), 1u) << "a lasting contact begins once";
}

TEST_F(ContactTest, AHandlerMayChangeTheWorldAtOnce) {
    collide();
    // The way a punch handler knocks a fighter back and takes a limb out of play.
    moverLog->react = [this](const Contact& c) {
        mover->get<RigidBody>()->setVelocity({-50, 0});
        c.other->setActive(false);
        Node* spawned = box("spark", {0, 20}, {1, 1});
        spawned->get<RigidBody>()->setVelocity({0, 5});
    };
    driver.frames(10);
    EXPECT_EQ(moverLog->contacts.size(), 1u);
    EXPECT_TRUE(targetLog->contacts.empty()) << "its node was switched off before its turn";
    EXPECT_EQ(world->bodyCount(), 2);
    const float x = mover->position().x;
    driver.frames(6);
    EXPECT_NEAR(mover->position().x, x - 5, 0.05f);
}

TEST_F(ContactTest, ACollidersSeveralShapesBeginOneContact) {
    // A fork whose two prongs reach the wall together: two shapes, one collider, one contact.
    mover = scene().createNode("fork");
    mover->add<RigidBody>()->setGravityScale(0);
    auto* fork = mover->add<PolygonCollider>();
    fork->setPoints({{-1, -2}, {1, -2}, {1, -1}, {0, -1}, {0, 1}, {1, 1}, {1, 2}, {-1, 2}});
    EXPECT_GT(fork->shapeCount(), 1);
    moverLog = mover->add<ContactLog>();
    target = wall("target", {5, 0}, {2, 6});
    targetLog = target->add<ContactLog>();
    mover->get<RigidBody>()->setVelocity({30, 0});
    driver.frames(10);
    EXPECT_EQ(moverLog->contacts.size(), 1u);
    EXPECT_EQ(targetLog->contacts.size(), 1u);
}

TEST_F(ContactTest, ATriggerReportsTheOthersPlaceAndPushesNothing) {
    mover = box("mover", {0, 0}, {2, 2});
    target = wall("zone", {5, 0}, {2, 2});
    target->get<BoxCollider>()->setTrigger(true);
    moverLog = mover->add<ContactLog>();
    targetLog = target->add<ContactLog>();
    mover->get<RigidBody>()->setVelocity({30, 0});
    driver.frames(30);
    ASSERT_EQ(moverLog->contacts.size(), 1u);
    ASSERT_EQ(targetLog->contacts.size(), 1u);
    ASSERT_EQ(moverLog->contacts[0].points.size(), 1u);
    EXPECT_NEAR(moverLog->contacts[0].points[0].x, 5, 1e-3f) << "the zone's place";
    ASSERT_EQ(targetLog->contacts[0].points.size(), 1u);
    EXPECT_NEAR(targetLog->contacts[0].points[0].x, 3, 0.6f) << "the mover's place as it came in";
    EXPECT_NEAR(mover->position().x, 15, 0.01f) << "it went straight through";
}

TEST_F(ContactTest, AFiguresOwnPartsNeverTouchAnotherFiguresDo) {
    world->setGravity({0, 0});
    // a and b stand in each other's arms; c is a figure without its group, as a control.
    Node* a = RagdollRecipe::fighter().build(scene(), {0, 0}, "a");
    Node* b = RagdollRecipe::fighter().build(scene(), {3, 0}, "b");
    Node* c = RagdollRecipe::fighter().build(scene(), {30, 0}, "c");
    c->get<RagdollGroup>()->setEnabled(false);
    EXPECT_NE(a->get<RagdollGroup>()->group(), b->get<RagdollGroup>()->group());
    std::map<Node*, std::vector<ContactLog*>> logs;
    for (Node* figure : {a, b, c}) {
        for (RigidBody* rb : figure->getAllInChildren<RigidBody>())
            logs[figure].push_back(rb->node()->add<ContactLog>());
        // A glove punched into its own chest, where no joint keeps the two apart.
        Node* glove = figure->find("torso/upperArmR/foreArmR/gloveR");
        glove->setPosition(Vec3{figure->find("torso")->position().xy()});
    }
    driver.frames(5);

    auto count = [&](Node* figure, Node* others) {
        int n = 0;
        for (ContactLog* log : logs[figure])
            for (const Contact& contact : log->contacts)
                n += contact.other->isChildOf(others) ? 1 : 0;
        return n;
    };
    EXPECT_EQ(count(a, a), 0);
    EXPECT_EQ(count(b, b), 0);
    EXPECT_GT(count(a, b), 0) << "the right arm of a is inside the left arm of b";
    EXPECT_GT(count(c, c), 0) << "without the group a figure hits itself";
}

}  // namespace
}  // namespace physics_test
