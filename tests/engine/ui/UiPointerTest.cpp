/*
 * Sends presses, moves and releases through the pointer system and checks who hears of them. Tests
 * build buttons that count their clicks, run a frame so that the elements have places to be hit,
 * and then act through UiDriver, which takes window pixels or an element's path. Hits are decided
 * first by canvas order and then by scene order, and the event goes to the nearest handler at or
 * above the element hit. Groups, interactable flags and drags then change who gets it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiSlider.h"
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

// Records every pointer call it gets, with the canvas position of each.
class PointerLog : public Behaviour,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerClickHandler,
                   public DragHandler {
  public:
    // Both lists grow together in note, so entry i of one belongs to entry i of the other, as long
    // as a test does not clear just one of them.
    std::vector<std::string> calls;
    std::vector<Vec2> canvasPositions;
    void onPointerDown(const PointerEvent& e) override { note("down", e); }
    void onPointerUp(const PointerEvent& e) override { note("up", e); }
    void onPointerClick(const PointerEvent& e) override { note("click", e); }
    void onBeginDrag(const PointerEvent& e) override { note("begin", e); }
    void onDrag(const PointerEvent& e) override { note("drag", e); }
    void onEndDrag(const PointerEvent& e) override { note("end", e); }

  private:
    void note(const char* what, const PointerEvent& e) {
        calls.emplace_back(what);
        canvasPositions.push_back(e.canvasPosition);
    }
};

class UiPointerTest : public ::testing::Test {
  protected:
    // Members are built in this order and destroyed in reverse: ui takes the driver, so it has to
    // come after it.
    TestDriver driver;
    WindowSize window{1920, 1080};  // one window pixel per canvas unit, y flipped
    UiDriver ui{driver};
    // Canvas units from the centre to window pixels.
    static Vec2 px(Vec2 fromCentre) { return {960 + fromCentre.x, 540 - fromCentre.y}; }
};

TEST_F(UiPointerTest, TheTopmostElementGetsThePress) {
    // The later canvas in the scene has the lower order: order decides, not scene order.
    Canvas* top = makeCanvas(driver.scene(), "top", 2);
    Canvas* low = makeCanvas(driver.scene(), "low", 1);
    CountingButton onTop, below, first, second;
    makeButton(onTop, top->node(), "a", {0, 0});
    makeButton(below, low->node(), "b", {0, 0});
    // Siblings on one canvas: the later one lies above.
    makeButton(first, low->node(), "first", {500, 0});
    makeButton(second, low->node(), "second", {520, 0});
    driver.frames(1);

    ASSERT_TRUE(ui.tap("top/a"));
    EXPECT_EQ(onTop.clicks, 1);
    EXPECT_EQ(below.clicks, 0);
    // Ten units right of the middle of "first" and ten left of the middle of "second", a point
    // that both cover.
    ui.press(px({510, 0}));
    ui.release(px({510, 0}));
    EXPECT_EQ(second.clicks, 1);
    EXPECT_EQ(first.clicks, 0);

    // Equal orders: scene order decides.
    low->sortingOrder = 2;
    ui.press(px({0, 0}));
    ui.release(px({0, 0}));
    // Both canvases now have order 2, and "low" was created later, so it lies above and its button
    // gets the click.
    EXPECT_EQ(below.clicks, 1);

    EXPECT_EQ(ui.system().raycast(px({900, 500})), nullptr) << "nothing there";
}

TEST_F(UiPointerTest, PressesReachTheHandlerAboveTheHitElementUnlessAGroupLetsThemThrough) {
    Canvas* canvas = makeCanvas(driver.scene(), "ui");
    CountingButton back, button;
    makeButton(back, canvas->node(), "back", {0, 0}, {600, 600});
    makeButton(button, canvas->node(), "button", {0, 0});
    auto* label = makeElement(button.image->node(), "label", {}, {200, 100})->add<UiText>();
    label->raycastTarget = true;  // the label itself is hit
    label->text = "OK";
    driver.frames(1);

    // The label has no button of its own, so the click has to be found further up the branch.
    ASSERT_TRUE(ui.tap("ui/button/label"));
    EXPECT_EQ(button.clicks, 1) << "the press bubbles up to the button";

    button.image->node()->add<UiGroup>()->blocksRaycasts = false;
    // The path names the button, yet the click lands on "back" behind it: a true result from tap
    // does not tell who was hit.
    ASSERT_TRUE(ui.tap("ui/button"));
    EXPECT_EQ(button.clicks, 1);
    EXPECT_EQ(back.clicks, 1) << "the button's branch lets the pointer through";
}

TEST_F(UiPointerTest, ANonInteractableButtonIgnoresThePressButStillCoversWhatIsUnder) {
    Canvas* canvas = makeCanvas(driver.scene(), "ui");
    CountingButton under, button;
    makeButton(under, canvas->node(), "under", {0, 0});
    makeButton(button, canvas->node(), "button", {0, 0});
    button.button->interactable = false;
    driver.frames(1);

    ui.press(px({0, 0}));
    // The button refuses the press but is still the element hit, so the click does not fall
    // through to "under" either.
    EXPECT_FALSE(button.button->isPressed());
    ui.release(px({0, 0}));
    EXPECT_EQ(button.clicks, 0);
    EXPECT_EQ(under.clicks, 0);

    // Turned interactable between press and release: that press still does not click.
    ui.press(px({0, 0}));
    // What counts is the state when the press arrives. The button did not take this press, so the
    // release finds nothing to complete.
    button.button->interactable = true;
    ui.release(px({0, 0}));
    EXPECT_EQ(button.clicks, 0);

    // A group above switches interaction off the same way.
    canvas->node()->add<UiGroup>()->interactable = false;
    ASSERT_TRUE(ui.tap("ui/button"));
    EXPECT_EQ(button.clicks, 0);
}

TEST_F(UiPointerTest, ADisabledButtonFadesItsWholeBranchThroughItsOwnGroup) {
    Canvas* canvas = makeCanvas(driver.scene(), "ui");
    CountingButton button;
    makeButton(button, canvas->node(), "button", {0, 0});
    auto* group = button.image->node()->add<UiGroup>();
    button.button->disabledAlpha = 0.4f;
    // Off, on and off again: the fade has to be undone and then come back. It is applied by a
    // frame, hence the one run after each switch.
    for (bool live : {false, true, false}) {
        SCOPED_TRACE(live);
        button.button->interactable = live;
        driver.frames(1);
        EXPECT_FLOAT_EQ(group->alpha, live ? 1.0f : 0.4f);
    }
    // Without disabledAlpha the group's alpha is left to its owner.
    button.button->disabledAlpha = 1;
    // The button is still non-interactable from the last round, so a fade that went on running
    // would overwrite the 0.7.
    group->alpha = 0.7f;
    driver.frames(1);
    EXPECT_FLOAT_EQ(group->alpha, 0.7f);
}

TEST_F(UiPointerTest, AClickNeedsTheReleaseOverTheButtonThatTookThePress) {
    Canvas* canvas = makeCanvas(driver.scene(), "ui");
    CountingButton a, b;
    makeButton(a, canvas->node(), "a", {-300, 0});
    makeButton(b, canvas->node(), "b", {300, 0});
    driver.frames(1);

    ui.press(px({-300, 0}));
    EXPECT_TRUE(a.button->isPressed());
    ui.release(px({300, 0}));
    EXPECT_FALSE(a.button->isPressed()) << "the press ends wherever it is released";
    EXPECT_EQ(a.clicks + b.clicks, 0);

    ui.press(px({-300, 0}));
    // Leaving the button does not give up the press. Only the place of the release decides, and
    // (-310, 5) is on the button again.
    ui.moveTo(px({0, 300}));  // off the button and back
    ui.moveTo(px({-310, 5}));
    ui.release(px({-310, 5}));
    EXPECT_EQ(a.clicks, 1);

    // The press began on nothing, so the release over "b" has no press to complete.
    ui.press(px({0, 0}));  // on nothing
    ui.release(px({300, 0}));
    EXPECT_EQ(b.clicks, 0);

    // Press and release within one frame still clicks.
    input().pressPointer(px({300, 0}));
    input().releasePointer(px({300, 0}));
    driver.frames(1);
    EXPECT_EQ(b.clicks, 1);
}

TEST_F(UiPointerTest, DragsBeginPastTheThresholdAndTakeTheClickFromAnotherElement) {
    Canvas* canvas = makeCanvas(driver.scene(), "ui");
    Node* list = makeImage(canvas->node(), "list", {0, 0}, {800, 400})->node();
    auto* log = list->add<PointerLog>();
    CountingButton cell;
    makeButton(cell, list, "cell", {0, 0});
    driver.frames(1);

    // Down and up go to the cell (the nearest handler of them); the drag to the list.
    ui.press(px({0, 0}));
    EXPECT_TRUE(cell.button->isPressed());
    // Four pixels are too few for a drag, so the cell keeps its press and the list hears nothing
    // yet.
    ui.moveTo(px({4, 0}));  // within the 10 px threshold
    EXPECT_TRUE(log->calls.empty());
    ui.drag(px({-100, 0}), 3);
    ui.release(px({-120, 0}));
    // The three steps give three drag calls. The release at -120 is a further movement and gives
    // the fourth, before the end. No "down" or "up" appears, since those belonged to the cell.
    EXPECT_EQ(log->calls,
              (std::vector<std::string>{"begin", "drag", "drag", "drag", "drag", "end"}));
    EXPECT_EQ(log->canvasPositions.back(), (Vec2{960 - 120, 540}));
    EXPECT_FALSE(cell.button->isPressed());
    EXPECT_EQ(cell.clicks, 0) << "the list's drag took the press from the cell";

    // Without movement the cell is clicked and the list hears nothing.
    log->calls.clear();
    ASSERT_TRUE(ui.tap("ui/list/cell"));
    EXPECT_EQ(cell.clicks, 1);
    EXPECT_TRUE(log->calls.empty());
    // Inside the list's half size of 400 x 200. With no button in between, the list itself takes
    // the press and the click.
    ui.press(px({300, 150}));  // on the list itself, off the cell
    ui.release(px({300, 150}));
    EXPECT_EQ(log->calls, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(UiPointerTest, PointerEventsCarryCanvasUnitsOnALetterboxedWindow) {
    WindowSize square(1000, 1000);
    Canvas* canvas = makeCanvas(driver.scene(), "ui");
    auto* log = makeImage(canvas->node(), "pad", {0, 0}, {1920, 1080})->node()->add<PointerLog>();
    driver.frames(1);
    ui.press({500, 500});
    // One pixel is 1.92 canvas units here: 750 * 1.92 = 1440, and (1000 - 218.75 - 359.375) * 1.92
    // = 810. The jump comes with the release and not with a move before it, so no drag begins and
    // the click stays.
    ui.release({750, 359.375f});
    ASSERT_EQ(log->calls, (std::vector<std::string>{"down", "up", "click"}));
    EXPECT_EQ(log->canvasPositions[0], (Vec2{960, 540}));
    EXPECT_NEAR(log->canvasPositions[1].x, 1440, 1e-3);
    EXPECT_NEAR(log->canvasPositions[1].y, 810, 1e-3);
    // The bar reaches down to y = 218.75, so a point at 100 lies outside even a pad that fills the
    // canvas.
    EXPECT_EQ(ui.system().raycast({500, 100}), nullptr) << "the bar above is not the canvas";
}

TEST_F(UiPointerTest, SliderFollowsPressAndDragAndReportsEveryChange) {
    Canvas* canvas = makeCanvas(driver.scene(), "ui");
    Node* sliderNode = makeImage(canvas->node(), "volume", {0, 0}, {400, 40})->node();
    auto* slider = sliderNode->add<UiSlider>();
    Node* fillArea = makeElement(sliderNode, "fillArea", {}, {});
    fillArea->get<UiRect>()->stretchToParent();
    Node* fill = makeImage(fillArea, "fill", {}, {0, 0})->node();
    Node* handleArea = makeElement(sliderNode, "handleArea", {}, {});
    handleArea->get<UiRect>()->stretchToParent();
    Node* handle = makeImage(handleArea, "handle", {}, {20, 0})->node();
    // The slider moves these two rects itself. Each sits in an area stretched over the track, so
    // their places can be read as fractions of its 400 px.
    slider->fillRect = fill->get<UiRect>();
    slider->handleRect = handle->get<UiRect>();
    std::vector<float> heard;
    slider->AddListener([&heard](float v) { heard.push_back(v); });
    driver.frames(1);

    // The track runs from x = 760 to 1160 on the window.
    ui.press({860, 540});
    // (860 - 760) / 400 = 0.25. The press alone sets the value, fills 100 px and brings the handle
    // under the pointer.
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    EXPECT_FLOAT_EQ(fill->get<UiRect>()->screenRect().width, 100);
    EXPECT_FLOAT_EQ(handle->get<UiRect>()->screenRect().center().x, 860);
    // Two steps, by way of x = 960, which is why 0.5 is heard before 0.75.
    ui.drag({1060, 600}, 2);  // leaving the bar vertically does not matter
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    ui.drag({1500, 540});
    ui.release();
    EXPECT_FLOAT_EQ(slider->value(), 1.0f) << "clamped at the end";
    // Each new value is heard once, the last one clamped, and the release adds no repeat.
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));

    // Values set from code are clamped as well, here to the lower end.
    slider->setValue(-3);
    EXPECT_FLOAT_EQ(slider->value(), 0);
    EXPECT_FLOAT_EQ(fill->get<UiRect>()->screenRect().width, 0);
    slider->interactable = false;
    // The far end of the track would give 1, so a value still at 0 shows that the press was
    // ignored.
    ui.press({1160, 540});
    ui.release();
    EXPECT_FLOAT_EQ(slider->value(), 0);
}

}  // namespace
