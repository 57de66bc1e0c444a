/*
 * Runs the engine headless, a frame at a time, and inspects the draw list the render system leaves
 * behind: which commands it holds, their order, and their vertices in window pixels. The fixture
 * sets up one camera and helpers that place sprites and find their commands by name. A typical
 * test places sprites, runs a frame and reads the list; after a change it runs another frame and
 * looks the command up again, since the list is rebuilt. Window size is shared state, set through
 * screen() before the frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "support/TestDriver.h"

using namespace eng;

namespace {

// Camera at the origin (z -10), half height 5 units on a 1280x720 window: 72 pixels per unit,
// world (0, 0) at pixel (640, 360), y up in the world and down on the screen.
class RenderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Node* cam = driver.scene().createNode("camera");
        cam->setLocalPosition({0, 0, -10});
        cam->add<Camera>()->orthographicSize = 5;
    }
    // The node's name is how drawn() and order() recognise the sprite, so it should be unique
    // within a test.
    SpriteRenderer* sprite(const std::string& name, Vec3 at, Vec2 size = {2, 1}) {
        Node* n = driver.scene().createNode(name);
        n->setLocalPosition(at);
        auto* r = n->add<SpriteRenderer>();
        r->sprite = "Sprite/Shape/square";
        r->size = size;
        return r;
    }
    // Returns the first command of that name, or null if there is none. The pointer leads into the
    // current list, so it has to be fetched anew after another frame. For a nested node the name
    // is the path, as in "parent/child".
    const DrawCommand* drawn(const std::string& name) {
        for (const DrawCommand& c : driver.drawList().commands())
            if (driver.drawList().name(c) == name) return &c;
        return nullptr;
    }
    std::span<const DrawVertex> verts(const DrawCommand& c) {
        return driver.drawList().vertices(c);
    }
    // Lists the names in drawing order, unnamed commands included, so an unexpected extra command
    // fails the comparison too.
    std::vector<std::string> order() {
        std::vector<std::string> names;
        for (const DrawCommand& c : driver.drawList().commands())
            names.emplace_back(driver.drawList().name(c));
        return names;
    }
    TestDriver driver;
};

void expectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
}

TEST_F(RenderTest, ASpriteIsAQuadThroughTheCamera) {
    SpriteRenderer* r = sprite("box", {1, 2, 0});
    r->color = {1, 0, 0, 0.5f};
    driver.frames(1);
    const DrawCommand* c = drawn("box");
    ASSERT_NE(c, nullptr);
    ASSERT_NE(c->texture, nullptr);
    EXPECT_EQ(c->texture->path, "Sprite/Shape/square");
    // Two triangles, hence six vertices for four corners; 0, 1, 2 and 5 between them cover the
    // corners.
    ASSERT_EQ(verts(*c).size(), 6u);
    // Centre (712, 216); 2x1 units are 144x72 pixels.
    expectNear(verts(*c)[0].position, {640, 180});  // top left
    expectNear(verts(*c)[1].position, {784, 180});  // top right
    expectNear(verts(*c)[2].position, {784, 252});  // bottom right
    expectNear(verts(*c)[5].position, {640, 252});  // bottom left
    EXPECT_EQ(verts(*c)[0].uv, (Vec2{0, 0}));
    EXPECT_EQ(verts(*c)[2].uv, (Vec2{1, 1}));
    EXPECT_EQ(verts(*c)[0].color, (Color{1, 0, 0, 0.5f}));

    // The camera moving right moves the sprite left on the screen.
    driver.scene().find("camera")->setLocalPosition({1, 0, -10});
    driver.frames(1);
    expectNear(verts(*drawn("box"))[0].position, {568, 180});
}

TEST_F(RenderTest, WorldRotationScaleAndTheNaturalSizeApply) {
    Node* parent = driver.scene().createNode("parent");
    parent->setLocalRotation(90);
    parent->setLocalScale({2, 2, 1});
    SpriteRenderer* r = sprite("child", {0, 0, 0});
    r->node()->setParent(parent, false);
    r->node()->setLocalPosition({1, 0, 0});  // world (0, 2) after the parent's turn and scale
    driver.frames(1);
    const DrawCommand* c = drawn("parent/child");
    ASSERT_NE(c, nullptr);
    // Local top-left (-1, 0.5) + (1, 0) -> scaled (0, 1) -> turned 90 degrees: (-1, 0).
    expectNear(verts(*c)[0].position, {640 - 72, 360});

    r->size = {0, 0};  // the picture's own size: 16 px at 100 px per unit = 0.16 units
    driver.frames(1);
    c = drawn("parent/child");
    // The distance between neighbouring corners gives the side whatever the rotation: 0.16 units,
    // doubled by the parent's scale, at 72 pixels per unit make 23.04.
    const float side = Vec2::distance(verts(*c)[0].position, verts(*c)[1].position);
    EXPECT_NEAR(side, 0.16f * 2 * 72, 1e-3f);
}

TEST_F(RenderTest, FlipMirrorsAboutTheNodeAndKeepsTheTextureCorners) {
    SpriteRenderer* r = sprite("box", {0, 0, 0});
    r->flipX = true;
    driver.frames(1);
    const DrawCommand* c = drawn("box");
    ASSERT_NE(c, nullptr);
    // The texture's left edge (u = 0) is now on the right of the screen.
    EXPECT_EQ(verts(*c)[0].uv.x, 0);
    // The 2x1 sprite spans x 568 to 712 and y 324 to 396. Vertex 0 keeps its texture corner but
    // moves to the opposite edge: x 712 under flipX, y 396 under flipY.
    expectNear(verts(*c)[0].position, {712, 324});
    r->flipX = false;
    r->flipY = true;
    driver.frames(1);
    expectNear(verts(*drawn("box"))[0].position, {568, 396});
}

// The camera sits at z -10, so z 3 is farther than z -1 and is drawn earlier. "top" is the
// farthest yet drawn last, because sortingOrder is compared before depth; "mid_a" and "mid_b" tie
// on both and keep the order in which they became active.
TEST_F(RenderTest, OrderIsSortingOrderThenFartherFirstThenActivation) {
    sprite("front", {0, 0, -1});
    sprite("back", {0, 0, 3});
    sprite("mid_a", {0, 0, 0});
    sprite("mid_b", {0, 0, 0});
    sprite("top", {0, 0, 5})->sortingOrder = 2;
    sprite("bottom", {0, 0, -5})->sortingOrder = -1;
    driver.frames(1);
    EXPECT_EQ(order(),
              (std::vector<std::string>{"bottom", "back", "mid_a", "mid_b", "front", "top"}));
}

TEST_F(RenderTest, OnlyActiveEnabledVisibleSpritesOnScreenAreDrawn) {
    sprite("shown", {0, 0, 0});
    sprite("disabled", {0, 0, 0})->setEnabled(false);
    sprite("hidden", {0, 0, 0})->node()->setActive(false);
    sprite("clear", {0, 0, 0})->color.a = 0;
    sprite("far", {100, 0, 0});
    sprite("nothing", {0, 0, 0})->sprite.clear();
    sprite("missing", {0, 0, 0})->sprite = "Sprite/none";
    driver.frames(1);
    EXPECT_EQ(order(), (std::vector<std::string>{"shown"}));

    // Brought back in the reverse of their creation order, so the result below tells the two
    // orders apart.
    driver.scene().find("hidden")->setActive(true);
    driver.scene().find("disabled")->get<SpriteRenderer>()->setEnabled(true);
    eng::destroy(driver.scene().find("shown"));
    driver.frames(1);
    EXPECT_EQ(order(), (std::vector<std::string>{"hidden", "disabled"}))
        << "in the order they came back";
    // Seven renderers were made and one destroyed. The count includes those that are registered
    // but draw nothing, such as the clear and the far one.
    EXPECT_EQ(driver.engine().system<RenderSystem>()->spriteCount(), 6u)
        << "the destroyed one left the list";
}

TEST_F(RenderTest, PassesRunInOrderAroundTheWorldAndCanBeRemoved) {
    sprite("world", {0, 0, 0});
    auto* rs = driver.engine().system<RenderSystem>();
    auto mark = [](const char* name) {
        return [name](DrawList& list) {
            list.addText(name);
            list.label(std::string_view(name));
        };
    };
    // Order -10 runs before the world's sprites and 100 after them; the two passes at 100 run in
    // the order they were added. The returned id removes just that pass, so "ui_later" stays
    // although it shares the number.
    const int ui = rs->addDrawPass(100, mark("ui"));
    rs->addDrawPass(-10, mark("backdrop"));
    rs->addDrawPass(100, mark("ui_later"));
    driver.frames(1);
    EXPECT_EQ(order(), (std::vector<std::string>{"backdrop", "world", "ui", "ui_later"}));
    rs->removeDrawPass(ui);
    driver.frames(1);
    EXPECT_EQ(order(), (std::vector<std::string>{"backdrop", "world", "ui_later"}));
    EXPECT_EQ(driver.drawList().clearColor,
              driver.scene().find("camera")->get<Camera>()->background);
}

TEST_F(RenderTest, TheWhole16By9ViewShowsAtAnyWindowShapeWithBarsAroundItAndShadesCoverAll) {
    // A screen's shade, drawn over the window.
    Node* canvas = driver.scene().createNode("screen");
    canvas->add<UiRect>();
    canvas->add<Canvas>();
    Node* shade = driver.scene().createNode("shade", canvas);
    shade->add<UiRect>()->stretchToParent();
    auto* image = shade->add<UiImage>();
    image->color = {0, 0, 0, 0.5f};
    image->coverWindow = true;
    // The corners of the 16:9 view: 5 units up and down, 5 * 16 / 9 left and right.
    const float halfW = 5 * 16.0f / 9.0f;
    // Half the width is about 8.889. The 0.1 squares are pulled in by 0.05, so their outer edges
    // lie on the view's corners and cropping would push them out of the window.
    sprite("tl", {-halfW + 0.05f, 5 - 0.05f, 0}, {0.1f, 0.1f});
    sprite("br", {halfW - 0.05f, -5 + 0.05f, 0}, {0.1f, 0.1f});
    struct Case {
        int w, h;
        float ppu;  // pixels per unit: the view's height or width fills the window
        int bars;
    };
    // The scale is the smaller of width / 17.78 and height / 10: 800x600 gives 45 against 60, so
    // the width decides, while 2560x1080 gives 144 against 108 and the height does. The three
    // shapes that are not 16:9 leave a bar on two sides.
    for (const Case& c : {Case{1280, 720, 72, 0}, Case{800, 600, 45, 2}, Case{2560, 1080, 108, 2},
                          Case{720, 1280, 40.5f, 2}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        screen().width = c.w;
        screen().height = c.h;
        driver.frames(1);
        const Camera* cam = Camera::main();
        EXPECT_FLOAT_EQ(cam->pixelsPerUnit(), c.ppu);
        for (const char* corner : {"tl", "br"}) {
            const DrawCommand* d = drawn(corner);
            ASSERT_NE(d, nullptr) << corner << " is off screen";
            for (const DrawVertex& v : verts(*d)) {
                EXPECT_GE(v.position.x, -0.01f);
                EXPECT_LE(v.position.x, c.w + 0.01f);
                EXPECT_GE(v.position.y, -0.01f);
                EXPECT_LE(v.position.y, c.h + 0.01f);
            }
        }
        // Black bars fill what lies beyond the view, and nothing of the view.
        int bars = 0;
        float x = 0, y = 0, w = 0, h = 0;
        cam->viewport(x, y, w, h);
        EXPECT_NEAR(w / h, 16.0f / 9.0f, 1e-3f);
        for (const DrawCommand& d : driver.drawList().commands()) {
            // Bars carry no name, so they are picked out as unnamed, opaque commands without red;
            // the shade is passed over for its name and its alpha.
            if (!driver.drawList().name(d).empty() || verts(d).empty() || d.color.r != 0 ||
                d.color.a != 1)
                continue;
            ++bars;
            for (const DrawVertex& v : verts(d)) {
                // A bar's corners may touch the view's edge, within half a pixel, but not lie
                // inside it. At 800x600 the view is 800x450, which leaves 150 rows to the two
                // bars.
                const bool outside = v.position.x <= x + 0.5f || v.position.x >= x + w - 0.5f ||
                                     v.position.y <= y + 0.5f || v.position.y >= y + h - 0.5f;
                EXPECT_TRUE(outside) << v.position.x << "," << v.position.y;
            }
        }
        EXPECT_EQ(bars, c.bars);
        const DrawCommand* dim = drawn("screen/shade");
        ASSERT_NE(dim, nullptr);
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        for (const DrawVertex& v : verts(*dim)) {
            minX = std::min(minX, v.position.x);
            maxX = std::max(maxX, v.position.x);
            minY = std::min(minY, v.position.y);
            maxY = std::max(maxY, v.position.y);
        }
        EXPECT_EQ(minX, 0);
        EXPECT_EQ(minY, 0);
        EXPECT_EQ(maxX, static_cast<float>(c.w)) << "the shade stops at the 16:9 band";
        EXPECT_EQ(maxY, static_cast<float>(c.h));
    }
}

TEST_F(RenderTest, TheMainCameraIsTheLiveOneOfLowestDepthInTheCurrentScene) {
    Camera* first = Camera::main();
    ASSERT_NE(first, nullptr);
    Node* near = driver.scene().createNode("near");
    auto* second = near->add<Camera>();
    second->depth = -1;
    // No frame runs in between: the choice follows depth, enabled and active state at once.
    // Destroying, in contrast, is followed by a frame before the check.
    EXPECT_EQ(Camera::main(), second);
    second->setEnabled(false);
    EXPECT_EQ(Camera::main(), first) << "a disabled camera is skipped";
    second->setEnabled(true);
    near->setActive(false);
    EXPECT_EQ(Camera::main(), first) << "so is an inactive one";
    near->setActive(true);
    EXPECT_EQ(Camera::main(), second);
    destroy(near);
    driver.frames(1);
    EXPECT_EQ(Camera::main(), first) << "a destroyed one is gone";
    ASSERT_TRUE(driver.engine().loadSceneNow("demo"));
    Camera* now = Camera::main();
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->node()->scene(), Scene::current()) << "only cameras of the current scene count";
}

TEST(RenderSystemTest, RenderersActiveBeforeTheSystemExistedAreDrawn) {
    TestDriver driver;  // content root and services
    Engine engine(std::make_unique<HeadlessBackend>());
    engine.scene().createNode("camera")->add<Camera>();
    auto* r = engine.scene().createNode("early")->add<SpriteRenderer>();
    r->sprite = "Sprite/Shape/circle";
    // The system is added after the renderer became active, so it has to pick up renderers that
    // exist already and cannot rely on seeing them activated.
    auto* rs = engine.addSystem(std::make_unique<RenderSystem>());
    engine.runFrame();
    ASSERT_EQ(rs->drawList().commands().size(), 1u);
    EXPECT_EQ(rs->drawList().name(rs->drawList().commands()[0]), "early");
    EXPECT_EQ(static_cast<HeadlessBackend&>(engine.backend()).lastFrame().commands().size(), 1u)
        << "the headless backend keeps the frame";
}

TEST_F(RenderTest, WithNoReaderTheListIsNotBuiltUntilOneIsWantedAgain) {
    sprite("box", {0, 0, 0});
    auto* rs = driver.engine().system<RenderSystem>();
    // Frames still run with the list unwanted; it stays empty, and the sprite returns in the first
    // frame after the switch back.
    rs->setListWanted(false);
    driver.frames(1);
    EXPECT_TRUE(driver.drawList().commands().empty());
    rs->setListWanted(true);
    driver.frames(1);
    EXPECT_NE(drawn("box"), nullptr);
}

}  // namespace
