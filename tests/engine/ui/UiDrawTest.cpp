/*
 * Builds small UI scenes and checks the geometry and draw commands that come out of them. Mesh
 * tests ask an image for its vertices directly, in units around the rect's centre with y up. The
 * other tests set properties, run a frame through the test driver and then read the resulting draw
 * list, where positions are window pixels with y down. A property changed after a frame shows in
 * the draw list only once another frame has run, while a direct mesh request sees it at once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/UiGroup.h"
#include "engine/ui/UiTestScene.h"
#include "engine/ui/UiText.h"
#include "support/TestDriver.h"
#include "support/UiDriver.h"

using namespace eng;
using uitest::CountingButton;
using uitest::makeButton;
using uitest::makeCanvas;
using uitest::makeElement;
using uitest::makeImage;
using uitest::WindowSize;

namespace {

// Sums half the absolute cross product of each triangle, so winding does not matter. Overlapping
// triangles count twice, which lets an exact total expose a doubled patch as well as a gap.
float area(const std::vector<DrawVertex>& tris) {
    float sum = 0;
    // Written as i + 2 < size() because size() - 2 would wrap around for an empty mesh.
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
        const Vec2 a = tris[i].position, b = tris[i + 1].position, c = tris[i + 2].position;
        sum += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return sum;
}

// Returns the first command whose node path matches, or null when the node drew nothing. The
// pointer leads into the list itself, so the tests look it up again after running a frame.
const DrawCommand* commandOf(const DrawList& list, const std::string& node) {
    for (const DrawCommand& c : list.commands())
        if (list.name(c) == node) return &c;
    return nullptr;
}

class UiDrawTest : public ::testing::Test {
  protected:
    // Members are built in declaration order, and both the UI driver and the canvas take this one,
    // so it has to stay first.
    TestDriver driver;
    // At this size one canvas unit is one window pixel, which lets expected pixel values be read
    // straight off the canvas layout.
    WindowSize window{1920, 1080};
    UiDriver ui{driver};
    Canvas* canvas = makeCanvas(driver.scene(), "ui");
};

TEST_F(UiDrawTest, HorizontalFillCutsTheQuadAndItsTextureFromEitherSide) {
    UiImage* bar = makeImage(canvas->node(), "bar", {0, 0}, {200, 100});
    bar->fillMethod = FillMethod::Horizontal;
    bar->fillAmount = 0.25f;
    // Captures the image by reference and rebuilds the mesh on each call, so every check sees the
    // properties set just before it.
    auto bounds = [&] {
        const auto mesh = bar->localMesh(nullptr, Color::white());
        // The limits start inverted so that the first vertex replaces them. An empty mesh would
        // leave them as they are, which is why the zero fill below is checked with empty()
        // instead.
        float lo = 1e9f, hi = -1e9f, ulo = 1e9f, uhi = -1e9f;
        for (const DrawVertex& v : mesh) {
            lo = std::min(lo, v.position.x), hi = std::max(hi, v.position.x);
            ulo = std::min(ulo, v.uv.x), uhi = std::max(uhi, v.uv.x);
        }
        return std::vector<float>{lo, hi, ulo, uhi, area(mesh)};
    };
    // The rect spans x -100 to 100, so a quarter is 50 units wide: -100 to -50, u from 0 to 0.25,
    // and 50 * 100 = 5000 in area.
    EXPECT_EQ(bounds(), (std::vector<float>{-100, -50, 0, 0.25f, 5000}));
    bar->horizontalOrigin = HorizontalOrigin::Right;
    // The same quarter measured from the right edge also takes the right quarter of the texture,
    // so the picture is cut and not squeezed.
    EXPECT_EQ(bounds(), (std::vector<float>{50, 100, 0.75f, 1, 5000}));
    bar->fillAmount = 1.7f;  // a value past full shows the whole bar
    EXPECT_EQ(bounds(), (std::vector<float>{-100, 100, 0, 1, 20000}));
    bar->fillAmount = 0;
    EXPECT_TRUE(bar->localMesh(nullptr, Color::white()).empty());

    // In window pixels: the left quarter of the rect centred on the screen.
    bar->horizontalOrigin = HorizontalOrigin::Left;
    bar->fillAmount = 0.5f;
    driver.frames(1);
    const DrawCommand* cmd = commandOf(ui.drawn(), "ui/bar");
    ASSERT_NE(cmd, nullptr);
    float lo = 1e9f, hi = -1e9f;
    for (const DrawVertex& v : ui.drawn().vertices(*cmd))
        lo = std::min(lo, v.position.x), hi = std::max(hi, v.position.x);
    // The 200 px rect is centred on x = 960 and starts at 860; half of it filled from the left
    // ends at 960.
    EXPECT_FLOAT_EQ(lo, 860);
    EXPECT_FLOAT_EQ(hi, 960);
}

TEST_F(UiDrawTest, RadialFillIsAFanFromTheCentreSweptFromTheTop) {
    UiImage* pie = makeImage(canvas->node(), "pie", {0, 0}, {100, 100});
    pie->fillMethod = FillMethod::Radial360;
    // Every eighth of a turn of a square covers an eighth of it.
    for (float fill : {0.125f, 0.25f, 0.5f, 0.625f, 0.875f, 1.0f}) {
        pie->fillAmount = fill;
        const auto mesh = pie->localMesh(nullptr, Color::white());
        // The square covers 100 * 100 = 10000, so a fill of 0.125 must cover 1250. The tolerance
        // absorbs float rounding in the swept edge.
        EXPECT_NEAR(area(mesh), fill * 10000, 0.05f) << "fill " << fill;
        for (std::size_t i = 0; i < mesh.size(); i += 3)
            EXPECT_EQ(mesh[i].position, (Vec2{0, 0})) << "every triangle starts at the centre";
    }
    // A quarter clockwise from the top is the top-right quadrant; anticlockwise the top-left.
    pie->fillAmount = 0.25f;
    for (bool clockwise : {true, false}) {
        pie->fillClockwise = clockwise;
        for (const DrawVertex& v : pie->localMesh(nullptr, Color::white())) {
            // The swept edges lie on the axes only up to rounding, so a vertex may sit slightly
            // across zero.
            EXPECT_GE(v.position.y, -1e-3f);
            EXPECT_TRUE(clockwise ? v.position.x >= -1e-3f : v.position.x <= 1e-3f);
            // Texture coordinates follow the position in the full rect, not in the slice: x = -50
            // maps to u = 0, and v is flipped, so the top edge y = 50 maps to v = 0.
            EXPECT_NEAR(v.uv.x, (v.position.x + 50) / 100, 1e-5);
            EXPECT_NEAR(v.uv.y, 1 - (v.position.y + 50) / 100, 1e-5);
        }
    }
    // On a wide rect a quarter turn is still a quadrant; an eighth is not an eighth of it.
    pie->node()->get<UiRect>()->sizeDelta = {200, 100};
    pie->fillClockwise = true;
    // The full rect is now 200 * 100 = 20000, and the top-right quadrant is 100 * 50 = 5000.
    EXPECT_NEAR(area(pie->localMesh(nullptr, Color::white())), 5000, 0.05f);
    pie->fillAmount = 0.75f;
    EXPECT_NEAR(area(pie->localMesh(nullptr, Color::white())), 15000, 0.05f);
    pie->fillAmount = 0.125f;
    // The triangle from the centre has legs of 50 and 50, giving 1250, while an eighth of the
    // whole rect would be 2500. The fill is an angle and not a share of the area.
    EXPECT_NEAR(area(pie->localMesh(nullptr, Color::white())), 50 * 50 * 0.5f, 0.05f)
        << "45 degrees reach the top edge at x = 50";
}

TEST_F(UiDrawTest, SlicedImagesKeepTheBorderAndStretchTheMiddle) {
    UiImage* panel = makeImage(canvas->node(), "panel", {0, 0}, {200, 100});
    panel->imageType = ImageType::Sliced;
    SpriteInfo info;
    info.width = info.height = 64;
    const float border[4] = {16, 8, 16, 24};  // left, bottom, right, top
    std::copy(std::begin(border), std::end(border), info.border);
    const auto mesh = panel->localMesh(&info, Color::white());
    // Three columns by three rows, each patch two triangles of three vertices: 54 in all.
    ASSERT_EQ(mesh.size(), 9u * 6u);
    EXPECT_NEAR(area(mesh), 20000, 1e-2);
    // The bottom-left patch: 16 x 8 units showing the picture's bottom-left 16 x 8 pixels.
    const DrawVertex* corner = nullptr;
    for (const DrawVertex& v : mesh)
        if (v.position == Vec2{-100, -50}) corner = &v;
    ASSERT_NE(corner, nullptr);
    // The picture's v axis runs downwards, so its bottom-left pixel corner is at v = 1.
    EXPECT_EQ(corner->uv, (Vec2{0, 1}));
    bool innerCorner = false;
    // The patch's inner corner is at -100 + 16 = -84 and -50 + 8 = -42. In the 64-pixel picture
    // that is u = 16 / 64 = 0.25 and v = 1 - 8 / 64 = 0.875.
    for (const DrawVertex& v : mesh)
        if (v.position == Vec2{-84, -42}) innerCorner = (v.uv == Vec2{0.25f, 1 - 8.0f / 64});
    EXPECT_TRUE(innerCorner);
    // The top-right patch keeps 16 x 24 units.
    bool topRight = false;
    // Here the inner corner is at 100 - 16 = 84 and 50 - 24 = 26, with u = 48 / 64 = 0.75 and v =
    // 24 / 64 counted from the top.
    for (const DrawVertex& v : mesh)
        if (v.position == Vec2{84, 26}) topRight = (v.uv == Vec2{0.75f, 24.0f / 64});
    EXPECT_TRUE(topRight);

    // Borders wider than the rect shrink together and the middle disappears.
    panel->node()->get<UiRect>()->sizeDelta = {16, 100};
    // The left and right borders ask for 16 + 16 = 32 units and the rect has only 16, so no width
    // is left for the middle column.
    const auto narrow = panel->localMesh(&info, Color::white());
    EXPECT_EQ(narrow.size(), 6u * 6u) << "two columns of three";
    EXPECT_NEAR(area(narrow), 1600, 1e-2);
    // Without the picture's facts (no picture yet) it is a plain panel.
    EXPECT_EQ(panel->localMesh(nullptr, Color::white()).size(), 6u);
}

TEST_F(UiDrawTest, ABundledPanelIsDrawnSlicedWithItsPictureAndAMissingOneIsPlain) {
    UiImage* button = makeImage(canvas->node(), "button", {0, 0}, {400, 160});
    button->sprite = "Sprite/UI/button_blue";  // 128 x 128 with a 44/52/44/44 border
    button->imageType = ImageType::Sliced;
    UiImage* missing = makeImage(canvas->node(), "missing", {0, 300}, {100, 100});
    missing->sprite = "Sprite/UI/no_such_picture";
    driver.frames(1);
    const DrawCommand* cmd = commandOf(ui.drawn(), "ui/button");
    ASSERT_NE(cmd, nullptr);
    ASSERT_NE(cmd->texture, nullptr);
    EXPECT_EQ(cmd->texture->path, "Sprite/UI/button_blue");
    // Two opposite borders add up to at most 96 units, less than both 400 and 160, so none of the
    // nine patches disappears.
    EXPECT_EQ(cmd->vertexCount, 9u * 6u);
    const DrawCommand* plain = commandOf(ui.drawn(), "ui/missing");
    ASSERT_NE(plain, nullptr);
    // An element whose picture cannot be found still gets a command: an untextured quad of two
    // triangles.
    EXPECT_EQ(plain->texture, nullptr);
    EXPECT_EQ(plain->vertexCount, 6u);
}

TEST_F(UiDrawTest, CanvasesDrawBySortingOrderAndChildrenAboveTheirParent) {
    Canvas* back = makeCanvas(driver.scene(), "back", -1);
    Canvas* front = makeCanvas(driver.scene(), "front", 3);
    makeImage(front->node(), "f", {}, {10, 10});
    UiImage* parent = makeImage(canvas->node(), "p", {}, {10, 10});
    makeImage(parent->node(), "child", {}, {10, 10});
    makeImage(canvas->node(), "q", {}, {10, 10});
    makeImage(back->node(), "b", {}, {10, 10});
    auto* hidden = makeImage(canvas->node(), "hidden", {}, {10, 10});
    // An inactive node must leave no command at all, so its name is absent from the expected
    // order.
    hidden->node()->setActive(false);
    driver.frames(1);
    std::vector<std::string> order;
    for (const DrawCommand& c : ui.drawn().commands()) order.emplace_back(ui.drawn().name(c));
    // Canvases sort by their order first. Within one canvas the walk goes depth first, so p's
    // child comes before p's later sibling q.
    EXPECT_EQ(order, (std::vector<std::string>{"back/b", "ui/p", "ui/p/child", "ui/q", "front/f"}));

    // A canvas inside another is drawn in its own turn.
    Canvas* inner = makeCanvas(driver.scene(), "inner", 10, parent->node());
    makeImage(inner->node(), "top", {}, {10, 10});
    driver.frames(1);
    // Order 10 beats the front canvas's 3 although the inner canvas hangs below p, so its image is
    // the last command and lies on top.
    EXPECT_EQ(ui.drawn().name(ui.drawn().commands().back()), "ui/p/inner/top");
}

TEST_F(UiDrawTest, ButtonLooksTintTheirGraphicAndGroupsFadeTheirBranch) {
    CountingButton b;
    makeButton(b, canvas->node(), "button", {0, 0});
    b.image->color = {1, 0.5f, 1, 1};
    driver.frames(1);
    EXPECT_EQ(commandOf(ui.drawn(), "ui/button")->color, (Color{1, 0.5f, 1, 1}));
    ui.press({960, 540});
    // The colour is copied, so it can still be compared after later frames. Reading it here relies
    // on the press having already been carried through a drawn frame.
    const Color held = commandOf(ui.drawn(), "ui/button")->color;
    EXPECT_LT(held.r, 1);
    EXPECT_FLOAT_EQ(held.a, 1);
    ui.release({960, 540});
    b.button->interactable = false;
    driver.frames(1);
    const Color off = commandOf(ui.drawn(), "ui/button")->color;
    EXPECT_LT(off.r, held.r) << "the disabled look is greyer than the pressed one";

    auto* group = canvas->node()->add<UiGroup>();
    group->alpha = 0.5f;
    b.button->interactable = true;
    driver.frames(1);
    // The group sits on the canvas node, above the button, and its 0.5 multiplies the button's
    // alpha of 1.
    EXPECT_FLOAT_EQ(commandOf(ui.drawn(), "ui/button")->color.a, 0.5f);
    // The group switching interaction off and on again greys the button and lifts it.
    for (bool on : {false, true, false}) {
        group->interactable = on;
        driver.frames(1);
        // The image's own red is 1, so any red below 1 shows that the disabled tint is applied.
        EXPECT_EQ(commandOf(ui.drawn(), "ui/button")->color.r < 1, !on) << on;
    }
}

TEST_F(UiDrawTest, TextIsPlacedInItsRectAndScaledWithTheWindow) {
    // Replaces the fixture's window size for this test; 1280 / 1920 gives 2/3 px per canvas unit.
    WindowSize small(1280, 720);
    auto* label = makeElement(canvas->node(), "title", {0, 270}, {960, 108})->add<UiText>();
    label->text = "RINGSIDE";
    label->fontSize = 60;
    label->bold = true;
    label->align = TextAlign::UpperLeft;
    driver.frames(1);
    const DrawCommand* cmd = commandOf(ui.drawn(), "ui/title");
    ASSERT_NE(cmd, nullptr);
    EXPECT_EQ(cmd->kind, DrawCommand::Kind::Text);
    EXPECT_EQ(ui.drawn().text(*cmd), "RINGSIDE");
    // The font scales with the canvas: 60 * 2/3 = 40.
    EXPECT_NEAR(cmd->fontSize, 40, 1e-3);
    // The element's centre is 960 units from the left and 540 - 270 = 270 from the top, or (640,
    // 180) in pixels. Its size becomes 640 x 72, so the top-left corner is (320, 144).
    EXPECT_NEAR(cmd->rectX, 320, 1e-3);
    EXPECT_NEAR(cmd->rectY, 144, 1e-3);
    EXPECT_NEAR(cmd->rectW, 640, 1e-3);
    EXPECT_NEAR(cmd->rectH, 72, 1e-3);
    EXPECT_TRUE(cmd->bold);
    EXPECT_EQ(cmd->align, TextAlign::UpperLeft);
    EXPECT_EQ(ui.text("ui/title"), "RINGSIDE");
    // An unknown path yields a readable placeholder, so a failed comparison names the label that
    // was not found.
    EXPECT_EQ(ui.text("ui/nothing"), "<no label at ui/nothing>");
}

}  // namespace
