/*
 * Turns test gestures into events on the global input, each followed by one engine frame. A
 * single-frame action clears old edges, records its event and calls step(), which runs the frame
 * and clears the edges again. tap() and drag() are built from those actions.
 */
#include "support/UiDriver.h"

#include "engine/input/Input.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"

namespace eng {

UiDriver::UiDriver(TestDriver& driver) : driver_(driver) {
    system_ = driver.engine().system<UiSystem>();
    if (!system_) system_ = driver.engine().addSystem(std::make_unique<UiSystem>());
}

const DrawList& UiDriver::drawn() const {
    return system_->drawnByPass() ? driver_.drawList() : system_->drawList();
}

void UiDriver::step() {
    driver_.engine().runFrame();
    input().beginFrame();
}

std::optional<Vec2> UiDriver::centreOf(const std::string& nodePath) const {
    Node* n = driver_.find(nodePath);
    if (!n || !n->activeInHierarchy()) return std::nullopt;
    UiRect* r = n->get<UiRect>();
    if (!r) return std::nullopt;
    return r->screenRect().center();
}

bool UiDriver::tap(const std::string& nodePath) {
    // Looked up once, so the release lands on the pressed point even if the press moves or hides
    // the node.
    const std::optional<Vec2> at = centreOf(nodePath);
    if (!at) return false;
    press(*at);
    release(*at);
    return true;
}

void UiDriver::press(Vec2 at) {
    input().beginFrame();
    input().pressPointer(at);
    step();
}

void UiDriver::moveTo(Vec2 at) {
    input().beginFrame();
    input().movePointer(at);
    step();
}

void UiDriver::drag(Vec2 to, int frames) {
    const Vec2 from = input().pointerPosition();
    const int n = frames < 1 ? 1 : frames;
    // Each step is measured from the saved start point, not from the last position: 0 to 100 in 4
    // frames gives 25, 50, 75, 100.
    for (int i = 1; i <= n; ++i) moveTo(from + (to - from) * (static_cast<float>(i) / n));
}

void UiDriver::release(Vec2 at) {
    input().beginFrame();
    input().releasePointer(at);
    step();
}

void UiDriver::release() {
    release(input().pointerPosition());
}

void UiDriver::pressBack() {
    input().beginFrame();
    input().pressBack();
    step();
}

void UiDriver::pressPause() {
    input().beginFrame();
    input().pressPause();
    step();
}

void UiDriver::pressConfirm() {
    input().beginFrame();
    input().pressConfirm();
    step();
}

std::string UiDriver::text(const std::string& labelPath) const {
    Node* n = driver_.find(labelPath);
    const UiText* t = n ? n->get<UiText>() : nullptr;
    // Returning the path in a marker lets a failed comparison show which label was missing.
    return t ? t->text : "<no label at " + labelPath + ">";
}

}  // namespace eng
