// Who touches whom (layers, masks, groups), what shape a collider has in its body, and shapes
// that cannot be made.
#include <cmath>
#include <memory>

#include "PhysicsFixture.h"
#include "engine/core/Layers.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/physics/RagdollGroup.h"
#include "engine/platform/Log.h"
#include "support/LogCapture.h"

namespace physics_test {
namespace {

// Builds small scenes through the fixture's helpers, runs them for a set number of frames and then
// judges the colliders by their effects. Filtering is read from a falling crate: it either stays
// above the floor's top at y 0 or drops past it. Shape and placement are read from tiny overlap
// circles put just inside and just outside an expected edge, backed by shape counts and body mass.
// Some queries run without a frame in between, so they also require that node and collider changes
// count at once.
constexpr int kLayerA = 20, kLayerB = 21;

class ColliderTest : public PhysicsTest {
  protected:
    ColliderTest() {
        defineLayer("PhysA", kLayerA);
        defineLayer("PhysB", kLayerB);
    }
    // A crate dropped onto a floor: true when it comes to rest on it.
    static bool landed(const Node* crate) { return crate->position().y > 0; }
};

struct MaskCase {
    const char* name;
    bool matrixAB;                  // the world's matrix lets A and B touch
    // Empty means this side has no mask of its own and the matrix answers for it. A set mask
    // replaces the matrix for that side only.
    std::optional<unsigned> crate;  // the crate's own mask
    std::optional<unsigned> floor;  // the floor's own mask
    bool lands;
};

class LayerMaskTest : public ColliderTest, public ::testing::WithParamInterface<MaskCase> {};

// The floor's top is at y 0 and the crate's centre starts at 1, so a landed crate rests near 0.5.
// In crate_ignores_floor the floor's side still agrees through the matrix, but the crate's mask
// holds only layer A, and that one refusal is enough to let it fall.
TEST_P(LayerMaskTest, BothSidesMustLetEachOtherIn) {
    const MaskCase& mc = GetParam();
    world->setLayersCollide(kLayerA, kLayerB, mc.matrixAB);
    Node* floor = wall("floor", {0, -1}, {20, 2});
    floor->setLayer(kLayerB);
    floor->get<BoxCollider>()->setCollidesWith(mc.floor);
    Node* crate = box("crate", {0, 1}, {1, 1}, BodyType::Dynamic, 1);
    crate->setLayer(kLayerA);  // changed after entering the world: the world notices
    crate->get<BoxCollider>()->setCollidesWith(mc.crate);
    driver.frames(60);
    EXPECT_EQ(landed(crate), mc.lands) << "crate at y " << crate->position().y;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayerMaskTest,
    ::testing::Values(MaskCase{"matrix_allows", true, {}, {}, true},
                      MaskCase{"matrix_forbids", false, {}, {}, false},
                      MaskCase{"crate_ignores_floor", true, layerBit(kLayerA), {}, false},
                      MaskCase{"floor_ignores_crate", true, {}, layerBit(kLayerB), false},
                      MaskCase{"both_override_the_matrix", false, layerBit(kLayerB),
                               layerBit(kLayerA), true}),
    [](const auto& p) { return std::string(p.param.name); });

// The matrix forbids A and B here, so a landing can only come from the groups. Equal positive
// groups (4, 4) touch in spite of it, while equal negative groups never touch. Unequal groups (-3,
// -4) and zero decide nothing and leave it to the layers, which say no.
TEST_F(ColliderTest, GroupsDecideBeforeLayers) {
    world->setLayersCollide(kLayerA, kLayerB, false);
    struct Case {
        int crateGroup, floorGroup;
        bool lands;
    };
    const Case cases[] = {{-3, -3, false}, {4, 4, true}, {-3, -4, false}, {0, 0, false}};
    for (const Case& c : cases) {
        // A box with a static body, because the group is set on the RigidBody.
        Node* floor = box("floor", {0, -1}, {20, 2}, BodyType::Static);
        floor->setLayer(kLayerB);
        floor->get<RigidBody>()->setGroup(c.floorGroup);
        Node* crate = box("crate", {0, 1}, {1, 1}, BodyType::Dynamic, 1);
        crate->setLayer(kLayerA);
        crate->get<RigidBody>()->setGroup(c.crateGroup);
        driver.frames(60);
        EXPECT_EQ(landed(crate), c.lands) << c.crateGroup << " on " << c.floorGroup;
        // The next case builds its pair at the same spot, and a leftover floor could hold up a
        // crate that should fall.
        destroy(floor);
        destroy(crate);
        driver.frames(1);
    }
}

TEST_F(ColliderTest, AColliderOnAChildNodeShapesItsParentsBody) {
    Node* body = box("body", {0, 10}, {1, 1}, BodyType::Dynamic, 1);
    Node* foot = scene().createNode("foot", body);
    foot->setLocalPosition({3, -2, 0});
    foot->setLocalRotation(45);
    foot->add<CircleCollider>()->setRadius(0.5f);
    auto* rb = body->get<RigidBody>();
    EXPECT_EQ(foot->get<CircleCollider>()->attachedBody(), rb);
    // The foot has no RigidBody, so its circle joins the parent's body and adds no second one.
    EXPECT_EQ(world->bodyCount(), 1);
    EXPECT_NEAR(rb->currentMass(), 1 + kPi * 0.25f, 1e-3f) << "both shapes weigh in";
    // The body at (0, 10) plus the foot's offset (3, -2) gives (3, 8). No frame has run yet.
    EXPECT_EQ(world->overlapCircle({3, 8}, 0.1f), foot->get<CircleCollider>());

    // The child node moved against its body: the shape goes with it.
    foot->setLocalPosition({-3, -2, 0});
    driver.frames(1);
    EXPECT_EQ(world->overlapCircle(foot->position().xy(), 0.1f), foot->get<CircleCollider>());
    // The body fell a little during that frame, so the old spot is lowered by the same amount. The
    // probe then looks where the circle would be had it kept its old offset.
    EXPECT_EQ(world->overlapCircle(Vec2{3, 8} + Vec2{0, body->position().y - 10}, 0.1f), nullptr);
}

TEST_F(ColliderTest, AStaticColliderFollowsItsNodeAndScale) {
    Node* n = wall("pad", {0, 0}, {2, 2});
    n->setLocalScale({3, 1, 1});
    driver.frames(1);
    // Half the width is now 1 * 3 = 3, so x 2.8 is inside. The height is not scaled and still ends
    // at y 1, which leaves 1.2 outside.
    EXPECT_NE(world->overlapCircle({2.8f, 0}, 0.01f), nullptr);
    EXPECT_EQ(world->overlapCircle({0, 1.2f}, 0.01f), nullptr);
    // The pad now spans x 7 to 13. No frame follows, so the queries themselves must see the move.
    n->setPosition({10, 0, 0});
    EXPECT_NE(world->overlapCircle({12.8f, 0}, 0.01f), nullptr);
    EXPECT_EQ(world->overlapCircle({2.8f, 0}, 0.01f), nullptr);
}

// Four ways to get no usable shape: a zero width, a zero radius, three points on one line and a
// NaN size.
TEST_F(ColliderTest, ShapesThatCannotBeMadeTouchNothingAndBreakNothing) {
    auto log = std::make_unique<testsupport::LogCapture>();
    Node* flat = box("flat", {0, 0}, {0, 2}, BodyType::Dynamic, 1);
    Node* dot = scene().createNode("dot");
    dot->add<RigidBody>();
    dot->add<CircleCollider>()->setRadius(0);
    Node* line = scene().createNode("line");
    line->add<RigidBody>();
    line->add<PolygonCollider>()->setPoints({{0, 0}, {1, 1}, {2, 2}});
    Node* nan = box("nan", {5, 0}, {std::nanf(""), 1}, BodyType::Dynamic, 1);
    driver.frames(30);
    // The warnings are copied out before the capture ends, as they are checked further down.
    const std::vector<std::string> warnings = log->AtLeast(LogLevel::Warning);
    log.reset();

    for (Node* n : {flat, dot, line, nan}) {
        SCOPED_TRACE(n->name());
        const Vec2 p = n->position().xy();
        // A NaN size must not spread into the body's place or angle, which physics writes back to
        // the node.
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        EXPECT_TRUE(std::isfinite(n->rotation()));
    }
    EXPECT_EQ(flat->get<BoxCollider>()->shapeCount(), 0);
    EXPECT_EQ(line->get<PolygonCollider>()->shapeCount(), 0);
    EXPECT_LT(flat->position().y, -1) << "a body without shape still falls";
    EXPECT_GE(warnings.size(), 4u);

    flat->get<BoxCollider>()->setSize({2, 2});  // a size given later makes the shape
    EXPECT_EQ(flat->get<BoxCollider>()->shapeCount(), 1);
}

TEST_F(ColliderTest, ARoundOutlineOfManyCornersIsOneSolidDisc) {
    std::vector<Vec2> ring;
    for (int i = 0; i < 20; ++i) ring.push_back(rotate({2, 0}, static_cast<float>(i) * 18));
    Node* disc = scene().createNode("disc");
    disc->add<RigidBody>()->setGravityScale(0);
    disc->add<PolygonCollider>()->setPoints(ring);
    // Box2D limits a polygon to eight corners. A 20-gon fans into 18 triangles and an
    // eight-cornered piece covers 6 of them, so 18 / 6 = 3 pieces.
    EXPECT_EQ(disc->get<PolygonCollider>()->shapeCount(), 3) << "20 corners in fans of eight";
    // The area of a 20-gon of radius 2, within what the pieces' skins round off.
    EXPECT_NEAR(disc->get<RigidBody>()->currentMass(), 10 * 4 * std::sin(18 * kDegToRad), 0.05f);
    EXPECT_NE(world->overlapCircle({0, 0}, 0.01f), nullptr);
    // The flat sides come as near as 2 * cos(9 degrees), about 1.98, so 1.85 is inside all the way
    // round, and 2.1 lies beyond even the corners.
    EXPECT_NE(world->overlapCircle({1.85f, 0}, 0.01f), nullptr);
    EXPECT_EQ(world->overlapCircle({2.1f, 0}, 0.01f), nullptr);
}

TEST_F(ColliderTest, AConcaveOutlineHoldsWhatFallsIntoItsNotch) {
    // A U shape 6 wide, walls 1 thick, floor at y 0..1: a ball dropped into the notch rests on
    // its floor, one dropped onto a wall rests on top of the wall.
    Node* cup = scene().createNode("cup");
    cup->add<PolygonCollider>()->setPoints(
        {{-3, 0}, {3, 0}, {3, 4}, {2, 4}, {2, 1}, {-2, 1}, {-2, 4}, {-3, 4}});
    // Box2D polygons are convex, so one piece could only cover the U with its notch filled in.
    EXPECT_GT(cup->get<PolygonCollider>()->shapeCount(), 1);
    Node* inNotch = scene().createNode("inNotch");
    inNotch->setLocalPosition({0, 3, 0});
    inNotch->add<RigidBody>();
    inNotch->add<CircleCollider>()->setRadius(0.5f);
    Node* onWall = scene().createNode("onWall");
    onWall->setLocalPosition({2.5f, 6, 0});
    // Without this the ball could roll off a wall top only 1 wide.
    onWall->add<RigidBody>()->setFixedRotation(true);
    onWall->add<CircleCollider>()->setRadius(0.4f);
    driver.frames(240);
    // Each ball rests one radius above its support: 1 + 0.5 in the notch and 4 + 0.4 on the wall.
    EXPECT_NEAR(inNotch->position().y, 1.5f, 0.1f);
    EXPECT_NEAR(onWall->position().y, 4.4f, 0.1f);
}

}  // namespace
}  // namespace physics_test
