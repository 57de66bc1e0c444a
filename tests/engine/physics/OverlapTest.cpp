// The circle overlap test, against a layer mask, as the steering stick uses it.
#include "PhysicsFixture.h"
#include "engine/core/Layers.h"

namespace physics_test {
namespace {

// Probes two fixed colliders on separate layers with circles of chosen place, radius and mask, and
// compares the collider that comes back. The solid square ends at x 1 and the round trigger spans
// x 4 to 6, so a probe can be aimed at either, at both or at the gap. No frame is run in these
// tests, so the answers rest on the nodes as they stand when asked.
class OverlapTest : public PhysicsTest {
  protected:
    OverlapTest() {
        defineLayer("OverlapA", kA);
        defineLayer("OverlapB", kB);
        square = wall("square", {0, 0}, {2, 2});
        square->setLayer(kA);
        ring = scene().createNode("ring");
        ring->setLayer(kB);
        ring->setLocalPosition({5, 0, 0});
        auto* c = ring->add<CircleCollider>();
        c->setRadius(1);
        c->setTrigger(true);
    }
    static constexpr int kA = 22, kB = 23;
    Node* square = nullptr;
    Node* ring = nullptr;
};

TEST_F(OverlapTest, FindsWhatIsOnTheMaskedLayersAndTouchesTheCircle) {
    const auto* squareCollider = square->get<BoxCollider>();
    const auto* ringCollider = ring->get<CircleCollider>();
    struct Case {
        Vec2 at;
        float radius;
        unsigned mask;
        bool triggers;
        const Collider* expected;
    };
    // At x 1.05 a radius of 0.01 stops short of the square's edge at 1, while 0.1 reaches in to
    // 0.95. The point (5.5, 0.5) is about 0.71 from the ring's centre and inside its radius of 1;
    // (5.8, 0.8) is about 1.13 away.
    const Case cases[] = {
        {{0.95f, 0}, 0.01f, layerBit(kA), true, squareCollider},
        {{0.95f, 0}, 0.01f, layerBit(kB), true, nullptr},
        {{1.05f, 0}, 0.01f, ~0u, true, nullptr},  // just outside the box's outline
        {{1.05f, 0}, 0.1f, ~0u, true, squareCollider},
        {{5.5f, 0.5f}, 0.01f, layerBit(kB), true, ringCollider},
        {{5.5f, 0.5f}, 0.01f, layerBit(kB), false, nullptr},
        {{5.8f, 0.8f}, 0.01f, ~0u, true, nullptr},  // outside the round edge, inside its square
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.at.x << "," << c.at.y << " r " << c.radius);
        EXPECT_EQ(world->overlapCircle(c.at, c.radius, c.mask, c.triggers), c.expected);
    }
    // This circle spans x 0.5 to 4.5 and so reaches both. An empty mask matches no layer.
    EXPECT_EQ(world->overlapCircleAll({2.5f, 0}, 2.0f).size(), 2u);
    EXPECT_TRUE(world->overlapCircleAll({2.5f, 0}, 2.0f, 0u).empty());
}

TEST_F(OverlapTest, SeesANodeWhereGameCodeJustPutIt) {
    square->setPosition({-10, 0, 0});
    EXPECT_EQ(world->overlapCircle({-10, 0}, 0.01f), square->get<BoxCollider>());
    EXPECT_EQ(world->overlapCircle({0, 0}, 0.01f), nullptr);
    // A node switched off drops out of queries at once.
    square->setActive(false);
    EXPECT_EQ(world->overlapCircle({-10, 0}, 0.01f), nullptr);
}

}  // namespace
}  // namespace physics_test
