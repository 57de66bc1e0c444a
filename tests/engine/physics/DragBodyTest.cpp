// Grabbing a body with the pointer and pulling it.
#include "PhysicsFixture.h"
#include "engine/input/Input.h"
#include "engine/physics/DragBody.h"
#include "engine/render/Camera.h"

namespace physics_test {
namespace {

class DragBodyTest : public PhysicsTest {
  protected:
    DragBodyTest() {
        Node* cam = scene().createNode("camera");
        camera = cam->add<Camera>();
        camera->orthographicSize = 10;
        scene().createNode("dragger")->add<DragBody>();
    }
    // One frame with the pointer as given; the edges of this frame are cleared for the next.
    void frameWith(void (Input::*act)(Vec2), Vec2 world) {
        (input().*act)(camera->worldToScreen(world));
        driver.frames(1);
        input().beginFrame();
    }
    Camera* camera = nullptr;
};

TEST_F(DragBodyTest, PressingOverABodyPullsItTowardThePointer) {
    Node* crate = box("crate", {0, 0}, {2, 2});
    wall("post", {-6, 0}, {1, 1});            // not dynamic: never grabbed
    frameWith(&Input::pressPointer, {0, 0});  // grabbed at its centre, so it does not turn
    EXPECT_EQ(world->dragged(), crate->get<RigidBody>());
    for (int i = 0; i < 90; ++i) frameWith(&Input::movePointer, {6, 4});
    EXPECT_NEAR(crate->position().x, 6, 0.2f);
    EXPECT_NEAR(crate->position().y, 4, 0.2f);

    frameWith(&Input::releasePointer, {6, 4});
    EXPECT_EQ(world->dragged(), nullptr);
    EXPECT_EQ(world->jointCount(), 0);

    frameWith(&Input::pressPointer, {-6, 0});
    EXPECT_EQ(world->dragged(), nullptr);
    frameWith(&Input::releasePointer, {-6, 0});
}

TEST_F(DragBodyTest, ABodyLeavingTheWorldEndsTheDrag) {
    Node* crate = box("crate", {0, 0}, {2, 2});
    frameWith(&Input::pressPointer, {0, 0});
    ASSERT_NE(world->dragged(), nullptr);
    crate->setActive(false);
    EXPECT_EQ(world->dragged(), nullptr);
    frameWith(&Input::movePointer, {3, 0});
    EXPECT_EQ(world->jointCount(), 0);
    frameWith(&Input::releasePointer, {3, 0});
}

}  // namespace
}  // namespace physics_test
