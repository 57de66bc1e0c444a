// What game code does to nodes reaches Box2D in the frame it happens, however little else moves:
// places, scales and layers, set between frames, in a contact handler, or on a parent; and a
// world nobody touches leaves its bodies alone.

#include "PhysicsFixture.h"
#include "engine/core/Layers.h"

namespace physics_test {
namespace {

constexpr int kLayerA = 22, kLayerB = 23;

class NodeSyncTest : public PhysicsTest {};

// A box of 2x2 whose owner (itself or its parent) is rescaled 3 times along x: its shape then
// reaches x 2.8 and no longer y 1.2 (from the body's centre).
struct ScaleCase {
    const char* name;
    bool parent;  // the parent of the body's node is rescaled, not the node itself
    bool moving;  // the body moves, so physics writes its node every frame
};

class RescaleTest : public PhysicsTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(RescaleTest, ReshapesTheBodyAtTheNextFrame) {
    const ScaleCase& k = GetParam();
    Node* holder = scene().createNode("holder");
    Node* n = box("crate", {0, 0}, {2, 2}, BodyType::Dynamic, 0, holder);
    auto* rb = n->get<RigidBody>();
    if (k.moving) rb->setVelocity({6, 0});
    driver.frames(10);  // shapes and scales long settled
    const int shapesBefore = n->get<BoxCollider>()->shapeCount();

    (k.parent ? holder : n)->setLocalScale({3, 1, 1});
    driver.frames(1);
    const Vec2 c = rb->position();
    EXPECT_EQ(n->get<BoxCollider>()->shapeCount(), shapesBefore);
    EXPECT_NE(world->overlapCircle(c + Vec2{2.8f, 0}, 0.01f), nullptr);
    EXPECT_EQ(world->overlapCircle(c + Vec2{3.2f, 0}, 0.01f), nullptr);
    EXPECT_EQ(world->overlapCircle(c + Vec2{0, 1.2f}, 0.01f), nullptr);

    // And back, still without anything else having moved.
    (k.parent ? holder : n)->setLocalScale({1, 1, 1});
    driver.frames(1);
    EXPECT_EQ(world->overlapCircle(rb->position() + Vec2{2.8f, 0}, 0.01f), nullptr);
    EXPECT_NE(world->overlapCircle(rb->position() + Vec2{0.8f, 0}, 0.01f), nullptr);
}
INSTANTIATE_TEST_SUITE_P(Owners, RescaleTest,
                         ::testing::Values(ScaleCase{"OwnNodeAtRest", false, false},
                                           ScaleCase{"OwnNodeMoving", false, true},
                                           ScaleCase{"ParentAtRest", true, false},
                                           ScaleCase{"ParentMoving", true, true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(NodeSyncTest, ANodeMovedInAContactHandlerTakesItsBodyAlongBeforeTheFrameEnds) {
    Node* mover = box("mover", {0.25f, 0}, {2, 2});
    wall("target", {5, 0}, {2, 2});
    auto* log = mover->add<ContactLog>();
    log->react = [mover](const Contact&) { mover->setPosition({50, 40, 0}); };
    mover->get<RigidBody>()->setVelocity({30, 0});
    for (int i = 0; i < 30 && log->contacts.empty(); ++i) driver.frames(1);
    ASSERT_EQ(log->contacts.size(), 1u);
    // Read before the next frame: the body was moved at the end of this one.
    EXPECT_EQ(mover->get<RigidBody>()->position(), (Vec2{50, 40}));
}

TEST_F(NodeSyncTest, AStaticBodyBelowAMovingOneIsKeptOnItsNode) {
    Node* cart = box("cart", {0, 0}, {2, 2});
    cart->get<RigidBody>()->setVelocity({12, 0});
    Node* post = box("post", {0, 3}, {1, 1}, BodyType::Static, 0, cart);
    driver.frames(20);
    const Vec2 at = post->position().xy();
    EXPECT_NEAR(at.x, 4, 1e-3f) << "the node went along with the cart";
    EXPECT_LT(Vec2::distance(post->get<RigidBody>()->position(), at), 1e-4f);
    EXPECT_NE(world->overlapCircle(at, 0.01f), nullptr);
}

TEST_F(NodeSyncTest, AnUntouchedWorldLeavesARestingBodyAsleepUntilItsNodeMoves) {
    Node* n = box("sleeper", {0, 0}, {2, 2});
    Node* other = scene().createNode("elsewhere");
    auto* rb = n->get<RigidBody>();
    driver.frames(120);
    ASSERT_FALSE(rb->awake()) << "a body at rest falls asleep";
    for (int i = 0; i < 10; ++i) {
        other->setPosition({static_cast<float>(i), 0, 0});  // something else moves
        driver.frames(1);
    }
    EXPECT_FALSE(rb->awake());
    EXPECT_EQ(rb->position(), (Vec2{0, 0}));

    n->setPosition({3, 1, 0});
    driver.frames(1);
    EXPECT_TRUE(rb->awake());
    EXPECT_EQ(rb->position(), (Vec2{3, 1}));
}

// Physics passes over a tree none of whose nodes moved since everything was last in step;
// whatever moves in a tree, while another tree moves every frame, still reaches Box2D.
struct TreeMoveCase {
    const char* name;
    // Returns the limb's new place.
    Vec2 (*move)(TestDriver& driver, Node* fighter, Node* limb, Node* elsewhere);
};

class TreeMoveTest : public PhysicsTest, public ::testing::WithParamInterface<TreeMoveCase> {};

TEST_P(TreeMoveTest, ReachesTheBodiesWhileAnotherTreeMovesEveryFrame) {
    Node* fighter = scene().createNode("fighter");
    Node* limb = box("limb", {0, 0}, {2, 2}, BodyType::Dynamic, 0, fighter);
    Node* post = scene().createNode("post", fighter);  // a collider alone in the same tree
    post->setLocalPosition({0, 10, 0});
    post->add<BoxCollider>()->setSize({1, 1});
    Node* crowd = scene().createNode("crowd");  // the other tree
    Node* elsewhere = scene().createNode("elsewhere");
    for (int i = 0; i < 5; ++i) {
        crowd->setLocalPosition({static_cast<float>(i), 0, 0});
        driver.frames(1);
    }
    const Vec2 at = GetParam().move(driver, fighter, limb, elsewhere);
    crowd->setLocalPosition({9, 0, 0});
    driver.frames(1);
    EXPECT_LT(Vec2::distance(limb->get<RigidBody>()->position(), at), 1e-4f);
    EXPECT_LT(Vec2::distance(limb->position().xy(), at), 1e-4f);
    EXPECT_NE(world->overlapCircle(post->position().xy(), 0.01f), nullptr)
        << "the lone collider is where its node is";
}

INSTANTIATE_TEST_SUITE_P(
    Moves, TreeMoveTest,
    ::testing::Values(TreeMoveCase{"TheBodysOwnNode",
                                   [](TestDriver&, Node*, Node* limb, Node*) {
                                       limb->setPosition({3, 1, 0});
                                       return Vec2{3, 1};
                                   }},
                      TreeMoveCase{"TheTopOfItsTreeWithoutABody",
                                   [](TestDriver&, Node* fighter, Node* limb, Node*) {
                                       fighter->setLocalPosition({5, -2, 0});
                                       return limb->position().xy();
                                   }},
                      TreeMoveCase{"TheTopOfTheTreeItWasMovedInto",
                                   [](TestDriver& d, Node*, Node* limb, Node* elsewhere) {
                                       limb->setParent(elsewhere);
                                       d.frames(1);  // settled in its new tree first
                                       elsewhere->setLocalPosition({-4, 6, 0});
                                       return limb->position().xy();
                                   }}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(NodeSyncTest, ALayerChangedWhileNothingMovesStillDecidesWhatTouches) {
    defineLayer("SyncA", kLayerA);
    defineLayer("SyncB", kLayerB);
    world->setLayersCollide(kLayerA, kLayerB, false);
    Node* floor = wall("floor", {0, -1}, {20, 2});
    floor->setLayer(kLayerA);
    Node* crate = box("crate", {0, 0.6f}, {1, 1}, BodyType::Dynamic, 1);
    driver.frames(60);
    ASSERT_GT(crate->position().y, 0) << "on the floor while both are on the default layer";

    crate->setLayer(kLayerB);  // no stamp: only the layer says anything changed
    driver.frames(60);
    EXPECT_LT(crate->position().y, -2) << "it falls through a floor it no longer touches";
}

// A body or collider that leaves the world or comes back without any node changing parent:
// the pull, which passes over whole trees nothing touched, still finds every one that moved.
struct ComebackCase {
    const char* name;
    bool body;      // the crate's body (alone: its collider is off) goes, not the post's collider
    bool stayAway;  // the one switched off stays off; the other is the one moved
};

class ComebackTest : public PhysicsTest, public ::testing::WithParamInterface<ComebackCase> {};

TEST_P(ComebackTest, WhatMovesAfterwardsIsPulledWhereItsNodeIs) {
    const ComebackCase& k = GetParam();
    Node* post = wall("post", {0, 0}, {1, 1});  // a collider of its own, without a body
    Node* crate = box("crate", {0, 5}, {1, 1});
    if (k.body) crate->get<BoxCollider>()->setEnabled(false);
    // A node of no body moves in each frame, so the pull looks over the lists every time.
    Node* bystander = scene().createNode("bystander");
    const auto frame = [&] {
        bystander->setLocalPosition(bystander->localPosition() + Vec3{1, 0, 0});
        driver.frames(1);
    };
    driver.frames(1);
    frame();  // looked over with both in the world
    Behaviour* c = k.body ? static_cast<Behaviour*>(crate->get<RigidBody>())
                          : static_cast<Behaviour*>(post->get<BoxCollider>());
    c->setEnabled(false);
    frame();
    if (!k.stayAway) {
        c->setEnabled(true);
        frame();
    }

    Node* moved = k.stayAway == k.body ? post : crate;
    moved->setPosition({20, -7, 0});
    driver.frames(1);
    if (moved == crate) {
        EXPECT_EQ(crate->get<RigidBody>()->position(), (Vec2{20, -7}));
    } else {
        EXPECT_NE(world->overlapCircle({20, -7}, 0.01f), nullptr) << "found where its node went";
        EXPECT_EQ(world->overlapCircle({0, 0}, 0.01f), nullptr) << "and no longer where it was";
    }
}
INSTANTIATE_TEST_SUITE_P(Cases, ComebackTest,
                         ::testing::Values(ComebackCase{"AColliderBackOn", false, false},
                                           ComebackCase{"ABodyBackOn", true, false},
                                           ComebackCase{"TheOtherAfterAColliderWentOff", false,
                                                        true},
                                           ComebackCase{"TheOtherAfterABodyWentOff", true, true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(NodeSyncTest, AColliderWithoutAShapeLeavesTheWorldWithItsBody) {
    Node* n = box("flat", {0, 0}, {0, 2});
    auto* rb = n->get<RigidBody>();
    auto* col = n->get<BoxCollider>();
    driver.frames(1);
    ASSERT_TRUE(col->inWorld());
    ASSERT_EQ(col->shapeCount(), 0);

    rb->setEnabled(false);
    EXPECT_FALSE(col->inWorld());
    col->setSize({2, 2});  // would have made a shape on the body that is gone
    n->setLocalScale({2, 1, 1});
    driver.frames(2);
    EXPECT_FALSE(col->inWorld());
    EXPECT_EQ(world->overlapCircle({0, 0}, 0.01f), nullptr);

    rb->setEnabled(true);
    driver.frames(1);
    EXPECT_EQ(col->attachedBody(), rb);
    EXPECT_EQ(col->shapeCount(), 1);
    EXPECT_NE(world->overlapCircle({1.8f, 0}, 0.01f), nullptr);
}

}  // namespace
}  // namespace physics_test
