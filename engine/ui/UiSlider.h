#pragma once
// A slider: a value between minValue and maxValue, shown by a fill rect stretched from the
// start to the value and a handle rect standing at the value. Pressing or dragging along the
// slider sets the value from where the pointer is; every change calls onValueChanged.
//
// The fill and handle are children laid out by their anchors, which the slider sets (their
// sizeDelta and anchoredPosition stay the template's). The pointer is measured along the
// handle's parent rect (or the fill's parent, or the slider's own rect).
#include <functional>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiRect.h"

namespace eng {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class UiSlider : public Behaviour, public PointerDownHandler, public DragHandler {
  public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    Ref<UiRect> fillRect;
    Ref<UiRect> handleRect;
    bool interactable = true;
    std::vector<std::function<void(float)>> onValueChanged;

    static void describe(Fields<UiSlider>& f);

    float value() const { return value_; }
    // Clamps (and rounds, with wholeNumbers); calls the handlers when the value changed.
    void setValue(float v);
    void setValueWithoutNotify(float v);
    // 0..1 between minValue and maxValue.
    float normalizedValue() const;
    void setNormalizedValue(float t);

    void AddListener(std::function<void(float)> listener);
    void RemoveAllListeners();

    bool isInteractable() const;

    void onPointerDown(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    bool usesDragThreshold() const override { return false; }

  protected:
    void onActivated() override { updateVisuals(); }

  private:
    float clampValue(float v) const;
    void updateVisuals();
    void setFromPointer(Vec2 screenPx);

    float value_ = 0;
};

}  // namespace eng
