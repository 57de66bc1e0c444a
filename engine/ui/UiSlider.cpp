/*
 * Turns pointer presses and drags into a value and shows that value through the anchors of a fill
 * and a handle. A pointer position becomes a fraction of the track, then a value by way of
 * setNormalizedValue() and setValue(), which refreshes the looks and calls the handlers only on a
 * change. The anchors take effect when the fill and handle are next laid out.
 */
#include "engine/ui/UiSlider.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Node.h"
#include "engine/platform/Log.h"
#include "engine/ui/UiGroup.h"

namespace eng {

void UiSlider::describe(Fields<UiSlider>& f) {
    f.add("minValue", &UiSlider::minValue);
    f.add("maxValue", &UiSlider::maxValue);
    f.add("wholeNumbers", &UiSlider::wholeNumbers);
    f.addEnum("direction", &UiSlider::direction,
              {{"LeftToRight", SliderDirection::LeftToRight},
               {"RightToLeft", SliderDirection::RightToLeft},
               {"BottomToTop", SliderDirection::BottomToTop},
               {"TopToBottom", SliderDirection::TopToBottom}});
    f.add("fillRect", &UiSlider::fillRect);
    f.add("handleRect", &UiSlider::handleRect);
    f.add("interactable", &UiSlider::interactable);
    f.add("value", &UiSlider::value_);
}
ENG_REGISTER_COMPONENT(UiSlider);

float UiSlider::clampValue(float v) const {
    // The ends may be given in either order; sorting them gives clampf a proper lower and upper
    // bound.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = clampf(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void UiSlider::setValueWithoutNotify(float v) {
    value_ = clampValue(v);
    updateVisuals();
}

void UiSlider::setValue(float v) {
    const float next = clampValue(v);
    if (next == value_) {
        // The looks are set even for an equal value, as the range or the direction may have
        // changed since.
        updateVisuals();
        return;
    }
    value_ = next;
    updateVisuals();
    // A copy is walked, so a handler can add or remove listeners without upsetting the loop.
    const std::vector<std::function<void(float)>> handlers = onValueChanged;
    for (const auto& h : handlers) {
        try {
            h(value_);
        } catch (const std::exception& e) {
            logError("slider '" + (node() ? node()->path() : std::string("?")) +
                     "': value handler failed: " + e.what());
        }
    }
}

float UiSlider::normalizedValue() const {
    // An empty range would divide by zero. A reversed one works: from 20 to 10, the value 15 gives
    // -5 / -10 = 0.5.
    if (maxValue == minValue) return 0;
    return clamp01((value_ - minValue) / (maxValue - minValue));
}

void UiSlider::setNormalizedValue(float t) {
    setValue(lerp(minValue, maxValue, clamp01(t)));
}

void UiSlider::AddListener(std::function<void(float)> listener) {
    // An empty function is dropped, since calling it would throw.
    if (listener) onValueChanged.push_back(std::move(listener));
}

void UiSlider::RemoveAllListeners() {
    onValueChanged.clear();
}

bool UiSlider::isInteractable() const {
    return interactable && UiGroup::allowsInteraction(node());
}

void UiSlider::updateVisuals() {
    const float t = normalizedValue();
    const bool horizontal =
        direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    const bool reversed =
        direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    // For RightToLeft with t = 0.3, at is 0.7: the fill spans 0.7 to 1 and the handle sits at 0.7.
    const float at = reversed ? 1 - t : t;
    if (UiRect* fill = fillRect.get()) {
        const float from = reversed ? at : 0.0f, to = reversed ? 1.0f : at;
        if (horizontal)
            fill->setAnchors({from, 0}, {to, 1});
        else
            fill->setAnchors({0, from}, {1, to});
    }
    if (UiRect* handle = handleRect.get()) {
        if (horizontal)
            handle->setAnchors({at, 0}, {at, 1});
        else
            handle->setAnchors({0, at}, {1, at});
    }
}

void UiSlider::setFromPointer(Vec2 screenPx) {
    UiRect* track = nullptr;
    // updateVisuals() sets anchors that are fractions of the parent's rect, so the pointer is
    // measured against that same rect; against another one the handle would not follow the
    // pointer.
    if (UiRect* h = handleRect.get(); h && h->node()->parent())
        track = h->node()->parent()->get<UiRect>();
    if (!track)
        if (UiRect* f = fillRect.get(); f && f->node()->parent())
            track = f->node()->parent()->get<UiRect>();
    if (!track) track = get<UiRect>();
    if (!track) return;
    const Rect box = track->localRect();
    const Vec2 p = track->screenToLocal(screenPx);
    const bool horizontal =
        direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    float t = horizontal ? (box.width > 0 ? (p.x - box.x) / box.width : 0)
                         : (box.height > 0 ? (p.y - box.y) / box.height : 0);
    t = clamp01(t);
    // Mirrored as in updateVisuals(), so a press near the right end of a RightToLeft track gives a
    // low value.
    if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom)
        t = 1 - t;
    setNormalizedValue(t);
}

void UiSlider::onPointerDown(const PointerEvent& event) {
    if (isInteractable()) setFromPointer(event.position);
}

void UiSlider::onDrag(const PointerEvent& event) {
    // Checked on each drag, so a slider turned off while held stops following the pointer.
    if (isInteractable()) setFromPointer(event.position);
}

}  // namespace eng
