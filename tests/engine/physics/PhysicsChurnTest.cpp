// Contact handlers that switch off, destroy, re-parent and re-join parts of figures while they
// keep colliding: nothing may crash, and the world holds exactly the bodies of what is active.
#include <random>

#include "PhysicsFixture.h"
#include "engine/physics/HingeJoint.h"
#include "support/RagdollRecipe.h"

namespace physics_test {
namespace {

// Each contact with a figure part draws a number from the shared generator and turns it into one
// of seven changes, made to the other node or to its own, right inside the contact callback. The
// seed is fixed, so the choices repeat as long as contacts arrive in the same order.
class Churner : public Behaviour {
  public:
    std::mt19937* rng = nullptr;
    Node* stage = nullptr;

  protected:
    void onContactBegin(const Contact& c) override {
        Node* other = c.other.get();
        // The other node can already be gone when this runs, because an earlier handler may have
        // destroyed it. The floor has a collider but no body, so contacts with it return here
        // without using up a random number.
        if (!other || !rng || !other->getInParent<RigidBody>()) return;  // the floor stays
        switch ((*rng)() % 7) {
            case 0:
                other->setActive(false);
                break;
            case 1:
                destroy(other);
                break;
            case 2:
                if (auto* j = node()->get<HingeJoint>()) j->setEnabled(!j->enabled());
                break;
            case 3:
                other->setParent(stage);
                break;
            case 4:
                node()->setLayer(static_cast<int>((*rng)() % 2));
                break;
            case 5:
                if (auto* rb = other->get<RigidBody>()) rb->setSimulated(!rb->simulated());
                break;
            default:
                if (auto* rb = node()->get<RigidBody>()) rb->setVelocity({0, 30});
                break;
        }
    }
};

TEST(PhysicsChurnTest, HandlersTearingFiguresApartLeaveAConsistentWorld) {
    TestDriver driver;
    auto* world = driver.engine().addSystem(std::make_unique<PhysicsWorld>());
    std::mt19937 rng(7);
    Node* stage = driver.scene().createNode("stage");
    Node* floor = driver.scene().createNode("floor");
    floor->setLocalPosition({0, -6, 0});
    floor->add<BoxCollider>()->setSize({80, 2});
    std::vector<Ref<Node>> figures;

    // Works out the expected count from the scene's components: bodies that are in the world, plus
    // colliders in it with no body attached, such as the floor. A collider attached to a body is
    // left out so that a part is not counted twice.
    auto countActive = [&] {
        int bodies = 0;
        for (const auto& root : driver.scene().roots()) {
            for (RigidBody* rb : root->getAllInChildren<RigidBody>())
                bodies += rb->inWorld() ? 1 : 0;
            for (Collider* c : root->getAllInChildren<Collider>())
                bodies += c->inWorld() && !c->attachedBody() ? 1 : 0;
        }
        return bodies;
    };

    for (int round = 0; round < 40; ++round) {
        if (round % 4 == 0) {
            // New figures start at x -4 and 4 in turn and head for the middle: -4 gives a velocity
            // of 20, 4 gives -20.
            const float x = static_cast<float>(round % 8 == 0 ? -4 : 4);
            Node* f = RagdollRecipe::fighter().build(driver.scene(), {x, 2}, "figure");
            f->get<RigidBody>()->setVelocity({-x * 5, 0});
            for (RigidBody* rb : f->getAllInChildren<RigidBody>()) {
                auto* ch = rb->node()->add<Churner>();
                ch->rng = &rng;
                ch->stage = stage;
            }
            figures.emplace_back(f);
        }
        for (auto& f : figures)  // some come back, somewhere else
            if (Node* n = f.get(); n && rng() % 3 == 0)
                for (const auto& child : n->children()) {
                    child->setActive(true);
                    child->setPosition({static_cast<float>(rng() % 10) - 5.0f, 0, 0});
                }
        driver.frames(15);
        ASSERT_EQ(world->bodyCount(), countActive()) << "round " << round;
    }
    for (auto& f : figures)
        if (f) destroy(f.get());
    // Parts that handlers moved under the stage no longer go with their figure, so the stage has
    // to be destroyed too before the floor can be the last body.
    destroy(stage);
    driver.frames(1);
    EXPECT_EQ(world->bodyCount(), countActive());
    EXPECT_EQ(world->bodyCount(), 1) << "the floor alone";
}

}  // namespace
}  // namespace physics_test
