// Bodies move by their velocity and by gravity, follow their nodes when game code moves them,
// stop while time stands still, and leave the world with their nodes.
#include <cmath>

#include "PhysicsFixture.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Time.h"
#include "support/RagdollRecipe.h"

namespace physics_test {
namespace {

class BodyMotionTest : public PhysicsTest {};

// Runs the same test once for each speed listed in the instantiation below.
class SpeedTest : public PhysicsTest, public ::testing::WithParamInterface<float> {};

// The player steers at 35 units/s, a lunge is 350 and a knock-back can reach several hundred:
// none of them may be cut down by Box2D's per-step travel limit.
TEST_P(SpeedTest, BodyTravelsItsVelocityTimesTime) {
    const float speed = GetParam();
    Node* n = box("mover", {0, 0}, {1, 1});
    auto* rb = n->get<RigidBody>();
    // 0.6 and 0.8 are the sides of a right triangle with hypotenuse 1, so the velocity has exactly
    // the wanted length: 35 gives (21, 28).
    rb->setVelocity({speed * 0.6f, speed * 0.8f});
    driver.frames(60);  // one second
    // After one second the distance equals the velocity. The tolerance has a part that grows with
    // speed, for rounding: 0.036 at 350. At 775 a single step covers almost 13 units.
    EXPECT_NEAR(n->position().x, speed * 0.6f, speed * 1e-4f + 1e-3f);
    EXPECT_NEAR(n->position().y, speed * 0.8f, speed * 1e-4f + 1e-3f);
    EXPECT_NEAR(rb->velocity().length(), speed, speed * 1e-4f);
    EXPECT_EQ(world->stepCount(), 60);
}
INSTANTIATE_TEST_SUITE_P(GameSpeeds, SpeedTest, ::testing::Values(35.0f, 350.0f, 775.0f));

TEST_F(BodyMotionTest, GravityPullsInGameUnitsAndScalesPerBody) {
    Node* falling = box("falling", {0, 0}, {1, 1}, BodyType::Dynamic, 1);
    Node* floating = box("floating", {10, 0}, {1, 1}, BodyType::Dynamic, 0);
    Node* heavy = box("heavy", {20, 0}, {1, 1}, BodyType::Dynamic, 2);
    driver.frames(60);
    // Semi-implicit Euler over n steps of h: y = -g h² n(n+1)/2.
    const float h = 1.0f / 60, fallen = 9.81f * h * h * 60 * 61 / 2;
    // The velocity is updated before the position, so the fall is 4.987 and not the 4.905 of the
    // continuous formula. The tolerance of 0.01 is tight enough to tell them apart.
    EXPECT_NEAR(falling->position().y, -fallen, 0.01f);
    EXPECT_FLOAT_EQ(floating->position().y, 0);
    EXPECT_NEAR(heavy->position().y, -2 * fallen, 0.02f);

    world->setGravity({0, 0});
    // Without gravity the body does not stop; it keeps the speed it has gained.
    const float vy = falling->get<RigidBody>()->velocity().y;
    driver.frames(10);
    EXPECT_NEAR(falling->get<RigidBody>()->velocity().y, vy, 1e-4f);
}

TEST_F(BodyMotionTest, NothingStepsWhileTimeStandsStill) {
    Node* n = box("mover", {0, 0}, {1, 1}, BodyType::Dynamic, 1);
    n->get<RigidBody>()->setVelocity({10, 0});
    time().timeScale = 0;
    driver.frames(10);
    EXPECT_EQ(world->stepCount(), 0);
    EXPECT_EQ(n->position().xy(), (Vec2{0, 0}));

    // Game code may still move things while paused; the body is where its node is.
    n->setPosition({5, 5, 0});
    // No step is taken in this frame, yet the node's new position still has to reach the body.
    driver.frames(1);
    EXPECT_EQ(n->get<RigidBody>()->position(), (Vec2{5, 5}));
    time().timeScale = 1;
    driver.frames(1);
    // The velocity set before the pause is still there: one step adds 10 / 60, about 0.17.
    EXPECT_NEAR(n->position().x, 5 + 10.0f / 60, 1e-3f);
}

TEST_F(BodyMotionTest, MovingANodeFromCodeMovesItsBody) {
    Node* n = box("mover", {0, 0}, {1, 1});
    auto* rb = n->get<RigidBody>();
    rb->setVelocity({10, 0});
    driver.frames(1);
    // The new pose must reach the body before the step, which then starts from 50 and ends near
    // 50.17. If the body's pose were written to the node first, this move would be lost.
    n->setPosition({50, 5, 2});
    n->setRotation(30);
    driver.frames(1);
    EXPECT_NEAR(rb->position().x, 50 + 10.0f / 60, 1e-3f);
    EXPECT_NEAR(rb->position().y, 5, 1e-4f);
    EXPECT_NEAR(rb->rotation(), 30, 1e-3f);
    EXPECT_NEAR(rb->velocity().x, 10, 1e-4f) << "a moved body keeps its velocity";
    EXPECT_FLOAT_EQ(n->position().z, 2) << "physics leaves the depth alone";
}

TEST_F(BodyMotionTest, MovingAFigureMovesEveryPartAlong) {
    // Without gravity the figure does not fall, so a change in the glove's offset can only come
    // from the move.
    world->setGravity({0, 0});
    Node* fighter = RagdollRecipe::fighter().build(scene(), {0, 0}, "fighter");
    Node* glove = fighter->find("torso/upperArmL/foreArmL/gloveL");
    ASSERT_NE(glove, nullptr);
    driver.frames(2);
    // Measured from the root, because the glove has a body of its own. If it stayed behind when
    // the root jumps by 40, the offset would change by about that much.
    const Vec2 before = glove->get<RigidBody>()->position() - fighter->position().xy();
    fighter->setPosition({40, 0, 0});
    driver.frames(2);
    const Vec2 after = glove->get<RigidBody>()->position() - fighter->position().xy();
    EXPECT_NEAR(fighter->position().x, 40, 1e-3f);
    EXPECT_NEAR(after.x, before.x, 1e-2f);
    EXPECT_NEAR(after.y, before.y, 1e-2f);
}

TEST_F(BodyMotionTest, ADeactivatedBodyLeavesTheWorldAndComesBackWhereItsNodeIs) {
    Node* n = box("mover", {0, 0}, {1, 1});
    auto* rb = n->get<RigidBody>();
    rb->setVelocity({10, 0});
    EXPECT_EQ(world->bodyCount(), 1);
    // The body leaves at once, without waiting for a frame.
    n->setActive(false);
    EXPECT_EQ(world->bodyCount(), 0);
    EXPECT_FALSE(rb->inWorld());
    driver.frames(5);
    // Moved while there is no body in the world to follow it; activation has to place the body by
    // the node's current position.
    n->setPosition({-20, 3, 0});
    n->setActive(true);
    EXPECT_EQ(world->bodyCount(), 1);
    EXPECT_EQ(rb->position(), (Vec2{-20, 3}));
    EXPECT_EQ(rb->velocity(), (Vec2{0, 0})) << "it comes back at rest";
    driver.frames(1);
    EXPECT_EQ(n->position().xy(), (Vec2{-20, 3}));

    destroy(n);
    // Destruction waits for the end of the frame, so the count is checked only after one has run.
    driver.frames(1);
    EXPECT_EQ(world->bodyCount(), 0);
}

TEST_F(BodyMotionTest, SimulationOffFreezesTheBodyAndTheNodeStillMovesIt) {
    Node* n = box("mover", {0, 0}, {1, 1}, BodyType::Dynamic, 1);
    auto* rb = n->get<RigidBody>();
    rb->setVelocity({10, 0});
    rb->setSimulated(false);
    driver.frames(10);
    EXPECT_EQ(n->position().xy(), (Vec2{0, 0}));
    n->setPosition({3, 0, 0});
    driver.frames(1);
    EXPECT_EQ(rb->position(), (Vec2{3, 0}));
    rb->setSimulated(true);
    driver.frames(6);
    // The velocity outlasts the time without simulation: six steps of 10 / 60 add 1 to the 3 set
    // above. Gravity pulls this body down again, so only x is checked.
    EXPECT_NEAR(n->position().x, 4, 1e-2f);
}

TEST_F(BodyMotionTest, RemovingTheBodyLeavesItsCollidersStandingAlone) {
    Node* n = box("mover", {0, 0}, {1, 1});
    auto* collider = n->get<BoxCollider>();
    EXPECT_EQ(collider->attachedBody(), n->get<RigidBody>());
    // Destroys the component alone; the node and its collider stay.
    destroy(n->get<RigidBody>());
    driver.frames(1);
    EXPECT_EQ(n->get<RigidBody>(), nullptr);
    EXPECT_TRUE(collider->inWorld());
    EXPECT_EQ(collider->attachedBody(), nullptr);
    EXPECT_EQ(world->bodyCount(), 1) << "a static body of its own";
    // The point lies near a corner of the unit box, whose half size is 0.5, so the query also
    // shows that the collider kept its size and place.
    EXPECT_EQ(world->overlapCircle({0.4f, 0.4f}, 0.01f), collider);
}

class SceneUnloadTest : public PhysicsTest {
  protected:
    SceneUnloadTest() : PhysicsTest(kFixtures) {}
};

TEST_F(SceneUnloadTest, LoadingASceneClearsTheWorldOfTheLastOne) {
    // Would make the count below 3 if loading a scene left old bodies behind.
    box("leftover", {0, 0}, {1, 1});
    ASSERT_TRUE(driver.engine().loadSceneNow("PhysicsArena"));
    const int count = world->bodyCount();
    EXPECT_EQ(count, 2) << "the arena's floor and crate";
    driver.frames(30);
    ASSERT_TRUE(driver.engine().loadSceneNow("PhysicsArena"));
    // The first arena has been running for 30 frames; had its bodies stayed, the count would have
    // doubled to 4.
    EXPECT_EQ(world->bodyCount(), count);
    driver.frames(60);
    // Looked up after the second load, since that load replaced the nodes of the first.
    Node* crate = driver.find("crate");
    ASSERT_NE(crate, nullptr);
    EXPECT_NEAR(crate->position().y, 0.5f, 0.08f)
        << "the crate rests on the floor, not on a skin above it";
}

}  // namespace
}  // namespace physics_test
