/*
 * Checks where canvases and their elements end up, in window pixels, canvas units and world units.
 * Each test builds a small scene under a WindowSize and reads places back, either directly through
 * screenRect and the canvas conversions or after driver.frames has run the layout. The earlier
 * tests pin down the arithmetic of letterbox, anchors, pivots and canvas modes. The later ones are
 * about the layout between frames: a changed screen must match a freshly built one, and an
 * unchanged one must cost no layout.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiTestScene.h"
#include "support/TestDriver.h"
#include "support/UiDriver.h"

using namespace eng;
using uitest::makeCanvas;
using uitest::makeElement;
using uitest::makeImage;
using uitest::WindowSize;

namespace {

// Compares each axis on its own and without stopping the test, so a failure names the axis and the
// other one is still reported.
void expectNear(Vec2 actual, Vec2 expected, float eps = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, eps) << "x";
    EXPECT_NEAR(actual.y, expected.y, eps) << "y";
}

TEST(UiLayoutTest, LetterboxMapsTheReferenceIntoTheWindowAndBack) {
    struct Case {
        int w, h;
        Vec2 canvasPoint, screenPoint;
    };
    // Canvas y grows upwards and window y downwards, so the canvas origin is the bottom left
    // corner. On the square window the area is 1080 * 1000 / 1920 = 562.5 px high, the bars are
    // (1000 - 562.5) / 2 = 218.75, and the origin lands at y = 1000 - 218.75 = 781.25.
    const Case cases[] = {
        // 16:9 fills the window exactly: 2/3 px per reference px, no bars.
        {1280, 720, {0, 0}, {0, 720}},
        {1280, 720, {1920, 1080}, {1280, 0}},
        {1280, 720, {960, 540}, {640, 360}},
        // Square window: 1000/1920 px per reference px, bars of 218.75 px above and below.
        {1000, 1000, {0, 0}, {0, 781.25f}},
        {1000, 1000, {1920, 1080}, {1000, 218.75f}},
        {1000, 1000, {960, 540}, {500, 500}},
        // Tall window: 0.5625 px per reference px, bars of 656.25 px above and below.
        {1080, 1920, {0, 1080}, {0, 656.25f}},
    };
    TestDriver driver;
    Canvas* canvas = makeCanvas(driver.scene(), "ui");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        // One canvas serves all the sizes and no frame runs in between, so the conversions have to
        // follow the window as it is when they are called.
        WindowSize size(c.w, c.h);
        if (c.w == 1080) {
            const Letterbox box = CanvasScaler::current();
            expectNear(box.offset, {0, (1920 - 1080 * 0.5625f) * 0.5f});
        }
        expectNear(canvas->canvasToScreen(c.canvasPoint), c.screenPoint);
        expectNear(CanvasScaler::referenceToScreen(c.canvasPoint), c.screenPoint);
        // The way back divides by the scale, which enlarges rounding errors: on the square window
        // one pixel is 1.92 canvas units. Hence the wider tolerance.
        expectNear(canvas->screenToCanvas(c.screenPoint), c.canvasPoint, 2e-3f);
        // Round trip of arbitrary points, inside and outside the reference area.
        for (Vec2 p : {Vec2{13.5f, 977.25f}, Vec2{-40, 1200}, Vec2{1919, 1}}) {
            expectNear(canvas->screenToCanvas(canvas->canvasToScreen(p)), p, 2e-3f);
            expectNear(CanvasScaler::screenToReference(CanvasScaler::referenceToScreen(p)), p,
                       2e-3f);
        }
    }
}

TEST(UiLayoutTest, ElementsAnchoredToCornersStayInsideTheLetterbox) {
    TestDriver driver;
    WindowSize size(1000, 1000);
    Canvas* canvas = makeCanvas(driver.scene(), "ui");
    Node* corner = makeElement(canvas->node(), "corner", {0, 0}, {192, 108});
    auto* r = corner->get<UiRect>();
    // With anchors and pivot all at (1, 1) and no offset, the element's top right corner lies on
    // the canvas's top right corner.
    r->setAnchors({1, 1}, {1, 1});
    r->pivot = {1, 1};
    // Window rects have their y at the top edge. 192 x 108 is a tenth of the reference each way,
    // so it shows as 100 x 56.25 px.
    const Rect px = r->screenRect();
    const float s = 1000.0f / 1920.0f;
    EXPECT_NEAR(px.max().x, 1000, 1e-3);
    EXPECT_NEAR(px.y, 218.75f, 1e-3) << "the top edge of the reference area, not of the window";
    EXPECT_NEAR(px.width, 192 * s, 1e-3);
    EXPECT_NEAR(px.height, 108 * s, 1e-3);
}

TEST(UiLayoutTest, AnchorsPivotAndSizeDeltaPlaceChildrenInTheParentRect) {
    TestDriver driver;
    WindowSize size(1920, 1080);  // one window pixel per canvas unit
    Canvas* canvas = makeCanvas(driver.scene(), "ui");
    Node* panel = makeElement(canvas->node(), "panel", {100, 50}, {400, 200});
    Node* fill = makeElement(panel, "fill", {}, {-20, -20});
    fill->get<UiRect>()->setAnchors({0, 0}, {1, 1});
    Node* badge = makeElement(panel, "badge", {10, -10}, {50, 40});
    badge->get<UiRect>()->setAnchors({0, 1}, {0, 1});
    badge->get<UiRect>()->pivot = {0, 1};

    // The panel's centre is 100 right of and 50 above the screen centre (960, 540).
    EXPECT_EQ(panel->get<UiRect>()->screenRect(), (Rect{860, 390, 400, 200}));
    // Between spread anchors sizeDelta is added to the parent's size: 400 - 20 = 380 and 200 - 20
    // = 180. Centred, that leaves 10 on each side, hence 870 and 400 for a panel starting at 860
    // and 390.
    EXPECT_EQ(fill->get<UiRect>()->size(), (Vec2{380, 180}));
    EXPECT_EQ(fill->get<UiRect>()->screenRect(), (Rect{870, 400, 380, 180}));
    EXPECT_EQ(badge->get<UiRect>()->screenRect(), (Rect{870, 400, 50, 40}))
        << "top-left anchored, 10 in and 10 down";

    // A resized parent carries stretched and anchored children with it.
    panel->get<UiRect>()->sizeDelta = {600, 300};
    // The panel grows around its centre at window point (1060, 490), so its top left corner moves
    // to (760, 340). The badge keeps its 10 in and 10 down from there.
    EXPECT_EQ(fill->get<UiRect>()->size(), (Vec2{580, 280}));
    EXPECT_EQ(badge->get<UiRect>()->screenRect(), (Rect{770, 350, 50, 40}));

    // The node's scale turns around the pivot (the badge's top-left corner).
    badge->setLocalScale({2, 2, 1});
    EXPECT_EQ(badge->get<UiRect>()->screenRect(), (Rect{770, 350, 100, 80}));
}

TEST(UiLayoutTest, MovingTheNodeDirectlyIsKeptByTheLayout) {
    TestDriver driver;
    WindowSize size(1920, 1080);
    Canvas* canvas = makeCanvas(driver.scene(), "ui");
    Node* a = makeElement(canvas->node(), "a", {-300, 0}, {100, 100});
    Node* b = makeElement(canvas->node(), "b", {300, 0}, {100, 100});
    Node* item = makeElement(a, "item", {0, 0}, {20, 20});
    UiRect* r = item->get<UiRect>();
    UiDriver ui(driver);
    driver.frames(1);  // the frame lays every screen node out
    EXPECT_EQ(r->screenRect().center(), (Vec2{660, 540}));

    item->setLocalPosition({5, 7, 0});  // as a list that scrolls its items would
    // Seven up in the canvas is seven less in the window: 540 - 7 = 533.
    EXPECT_EQ(r->screenRect().center(), (Vec2{665, 533}));
    // The move has to be taken over into anchoredPosition. If it lived in the transform alone, the
    // next layout would put the item back at its old offset.
    EXPECT_EQ(r->anchoredPosition, (Vec2{5, 7}));

    // A screen at rest is not rewritten: its nodes' transforms read as unchanged.
    driver.frames(1);
    // Stamps are taken only after a frame has followed the move, so that frame's own work is not
    // counted as a change.
    const auto stamps = [&] {
        return std::vector<std::uint64_t>{canvas->node()->transformStamp(), a->transformStamp(),
                                          item->transformStamp()};
    };
    const auto before = stamps();
    driver.frames(3);
    EXPECT_EQ(stamps(), before);

    item->setParent(b, true);  // keeps where it is on screen
    EXPECT_EQ(r->screenRect().center(), (Vec2{665, 533}));
    // The item stays at -300 + 5 = -295 from the canvas centre. Measured from its new parent at
    // 300 that is -295 - 300 = -595.
    EXPECT_EQ(r->anchoredPosition, (Vec2{-595, 7}));
    // Further frames lay out from the rewritten offset and must not shift the item.
    driver.frames(2);
    EXPECT_EQ(r->screenRect().center(), (Vec2{665, 533}));
}

TEST(UiLayoutTest, CameraCanvasesStandInTheWorldWhereTheyAreSeen) {
    TestDriver driver;
    WindowSize size(1920, 1080);
    Node* camNode = driver.scene().createNode("camera");
    camNode->setPosition({10, 0, -10});
    auto* cam = camNode->add<Camera>();
    cam->orthographicSize = 5;  // 108 px per unit on a 1080 px window

    Canvas* canvas = makeCanvas(driver.scene(), "hud");
    canvas->renderMode = CanvasMode::Camera;
    Node* knob = makeElement(canvas->node(), "knob", {108, 0}, {10, 10});
    // The returned rect is not used. The call has the knob laid out, as no frame runs before its
    // position is read.
    knob->get<UiRect>()->screenRect();

    expectNear(canvas->canvasToWorld({960, 540}), {10, 0});
    // Half the window is 960 px, or 960 / 108 units to the right of the camera at x = 10, and
    // orthographicSize is the half height, 5.
    expectNear(canvas->canvasToWorld({1920, 1080}), {10 + 960.0f / 108, 5});
    expectNear(knob->position().xy(), {11, 0});  // 108 canvas units are one world unit
    expectNear(canvas->canvasToScreen({960 + 108, 540}), cam->worldToScreen({11, 0}));

    // Moving a screen node to a world point (as the stick does) puts it there on screen.
    knob->setPosition({12, -1, 0});
    // Two units right of the camera and one below it: window point (960 + 216, 540 + 108). The
    // position is read again after screenRect, so a layout that moved the knob back would be
    // noticed.
    expectNear(knob->get<UiRect>()->screenRect().center(), cam->worldToScreen({12, -1}));
    expectNear(knob->position().xy(), {12, -1});

    // A world canvas is placed by its own node: canvas units times its scale.
    Canvas* sign = makeCanvas(driver.scene(), "sign");
    sign->renderMode = CanvasMode::World;
    sign->node()->setPosition({2, 3, 0});
    sign->node()->setLocalScale({0.01f, 0.01f, 1});
    // 400 x 200 units at 0.01 make a sign of 4 x 2 world units. Its middle is the node at (2, 3),
    // so its top right corner is at (4, 4).
    sign->node()->get<UiRect>()->sizeDelta = {400, 200};
    expectNear(sign->canvasToWorld({200, 100}), {2, 3});
    expectNear(sign->canvasToWorld({400, 200}), {4, 4});
    expectNear(sign->worldToCanvas({4, 4}), {400, 200});
    expectNear(sign->canvasToScreen({400, 200}), cam->worldToScreen({4, 4}));
}

// The frame's layout redoes only what changed. Whatever changes between frames, the screen
// after the next frame must be what a layout from scratch gives for the changed screen.
struct LayoutScreen {
    // Plain pointers into the driver's scene: use them only while that driver is alive.
    Canvas* canvas;
    Node *panel, *corner, *fill, *hidden;
};

// Builds a chain of three levels, panel, corner and fill, so that a change can be made at the top,
// in the middle or at the leaf. The corner is pinned 10 units inside the panel's top right corner,
// and the fill stretches over the corner with a margin of 10, which makes it 180 x 80.
LayoutScreen BuildLayoutScreen(Scene& scene) {
    LayoutScreen s{};
    s.canvas = makeCanvas(scene, "ui");
    s.panel = makeElement(s.canvas->node(), "panel", {100, 50}, {800, 400});
    s.corner = makeElement(s.panel, "corner", {-10, -10}, {200, 100});
    UiRect* corner = s.corner->get<UiRect>();
    corner->setAnchors({1, 1}, {1, 1});
    corner->pivot = {1, 1};
    s.fill = makeImage(s.corner, "fill", {}, {-20, -20})->node();
    s.fill->get<UiRect>()->setAnchors({0, 0}, {1, 1});
    s.hidden = makeImage(s.panel, "hidden", {0, -100}, {60, 60})->node();
    // Switched off before the first frame, so a case that shows it later finds an element that no
    // earlier frame has drawn.
    s.hidden->setActive(false);
    return s;
}

// Every node's world place and every vertex drawn, after one more frame.
std::vector<float> ScreenAfterAFrame(TestDriver& driver, const LayoutScreen& s) {
    driver.frames(1);
    std::vector<float> out;
    for (const Node* n : {s.panel, s.corner, s.fill, s.hidden})
        out.insert(out.end(), {n->position().x, n->position().y});
    // Positions alone would miss some changes: a fill resized around its centre keeps its place,
    // and only its vertices move.
    const DrawList& list = driver.drawList();
    for (const DrawCommand& c : list.commands())
        for (const DrawVertex& v : list.vertices(c))
            out.insert(out.end(), {v.position.x, v.position.y});
    return out;
}

TEST(UiLayoutTest, AChangeBetweenFramesLaysOutAsAFreshScreenWould) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas below may capture nothing and reach the nodes
        // through their argument.
        void (*change)(const LayoutScreen&);
    };
    const Case cases[] = {
        {"the leaf's offsets",
         [](const LayoutScreen& s) {
             s.fill->get<UiRect>()->sizeDelta = {-40, -4};
         }},
        {"the middle's anchors",
         [](const LayoutScreen& s) {
             s.corner->get<UiRect>()->setAnchors({0, 0}, {0.5f, 1});
         }},
        {"the middle's pivot",
         [](const LayoutScreen& s) {
             s.corner->get<UiRect>()->pivot = {0, 0};
         }},
        {"the middle's position",
         [](const LayoutScreen& s) {
             s.corner->get<UiRect>()->anchoredPosition = {-30, -5};
         }},
        {"the parent's size",
         [](const LayoutScreen& s) {
             s.panel->get<UiRect>()->sizeDelta = {500, 700};
         }},
        {"the parent's pivot",
         [](const LayoutScreen& s) {
             s.panel->get<UiRect>()->pivot = {0, 1};
         }},
        {"a hidden element shown", [](const LayoutScreen& s) { s.hidden->setActive(true); }},
        {"the window's size",
         [](const LayoutScreen&) {
             eng::screen().width = 1000;
             eng::screen().height = 1000;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<float> fresh, changed;
        {
            // Each driver has a scope of its own, so the first engine is gone before the second is
            // built.
            TestDriver driver;
            WindowSize size(1280, 720);
            const LayoutScreen s = BuildLayoutScreen(driver.scene());
            // Changed before any frame has run: the first layout already sees the final values,
            // and its result is the reference for the second half.
            c.change(s);
            fresh = ScreenAfterAFrame(driver, s);
        }
        {
            TestDriver driver;
            WindowSize size(1280, 720);
            const LayoutScreen s = BuildLayoutScreen(driver.scene());
            // This frame does the first layout. The next one records the settled screen, so a
            // difference found later comes from the change and not from a screen still finding its
            // place.
            ScreenAfterAFrame(driver, s);
            const std::vector<float> before = ScreenAfterAFrame(driver, s);
            c.change(s);
            changed = ScreenAfterAFrame(driver, s);
            // Without this check a change with no visible effect would pass the comparison below
            // and prove nothing.
            EXPECT_NE(changed, before) << "the change shows";
        }
        // Compared exactly, without a tolerance: the partial layout must end in the same floats as
        // the full one.
        EXPECT_EQ(changed, fresh);
    }
}

TEST(UiLayoutTest, AScreenCanvasMovedByHandOrUnderAMovedParentIsPutBackAtTheNextFrame) {
    struct Case {
        const char* what;
        void (*change)(Node* canvasNode, Node* holder);
    };
    const Case cases[] = {
        {"its own node moved", [](Node* c, Node*) { c->setLocalPosition({5, 7, 0}); }},
        {"its own node turned and scaled",
         [](Node* c, Node*) {
             c->setLocalRotation(30);
             c->setLocalScale({2, 2, 1});
         }},
        {"the node it hangs under moved and turned",
         [](Node*, Node* h) {
             h->setLocalPosition({40, -20, 0});
             h->setLocalRotation(15);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestDriver driver;
        WindowSize size(1280, 720);
        Node* holder = driver.scene().createNode("holder");
        // The canvas hangs under the holder, so a move of the holder reaches it through the parent
        // transform although its own local values stay the same.
        Node* canvas = makeCanvas(driver.scene(), "ui", 0, holder)->node();
        driver.frames(2);
        // The place, turn and scale the layout itself has chosen. A single frame after the change
        // must restore all three.
        const Vec3 at = canvas->position();
        const float turned = canvas->rotation();
        const Vec2 scale = canvas->lossyScale();
        c.change(canvas, holder);
        driver.frames(1);
        expectNear(canvas->position().xy(), at.xy());
        EXPECT_NEAR(canvas->rotation(), turned, 1e-3f);
        // Scale multiplies canvas units, so its tolerance is tighter: an error of 1e-5 across 1920
        // units is still only about 0.02.
        expectNear(canvas->lossyScale(), scale, 1e-5f);
    }
}

TEST(UiLayoutTest, AnUntouchedScreenIsNotLaidOutAgain) {
    TestDriver driver;
    WindowSize size(1280, 720);
    const LayoutScreen s = BuildLayoutScreen(driver.scene());
    driver.frames(2);
    // The counter belongs to the class and not to this screen, so only differences from this value
    // mean anything.
    const std::uint64_t settled = UiRect::layoutsDone();
    driver.frames(5);
    EXPECT_EQ(UiRect::layoutsDone(), settled);
    // A changed leaf is laid out once; a changed parent takes its children along.
    s.fill->get<UiRect>()->anchoredPosition = {3, 4};
    driver.frames(3);
    // One layout for the first of the three frames and none for the other two.
    EXPECT_EQ(UiRect::layoutsDone(), settled + 1);
    // The panel's right edge moves by 50, which shifts the corner but leaves it 200 x 100. The
    // work therefore stops there: the fill is not redone, and the inactive child is not counted
    // either.
    s.panel->get<UiRect>()->sizeDelta = {900, 400};
    driver.frames(3);
    EXPECT_EQ(UiRect::layoutsDone(), settled + 1 + 2)
        << "the panel and the corner; the fill's frame, the corner's own size, stays";
    // A new window size moves the screen without laying it out again (canvas units stay).
    const std::vector<float> before = ScreenAfterAFrame(driver, s);
    WindowSize wide(1000, 1000);
    EXPECT_NE(ScreenAfterAFrame(driver, s), before);
    // Still the 1 + 2 from the two changes above, although the places and vertices have moved.
    EXPECT_EQ(UiRect::layoutsDone(), settled + 3);
}

}  // namespace
