#pragma once
// A text label on a screen, drawn inside its rect. The font size is in canvas units
// (reference pixels) and scales with the canvas. Labels let the pointer through unless
// raycastTarget is set in the template.
#include <string>

#include "engine/ui/UiGraphic.h"

namespace eng {

class UiText : public UiGraphic {
  public:
    std::string text;
    float fontSize = 32;  // canvas units
    TextAlign align = TextAlign::MiddleCenter;
    bool bold = false;

    UiText() { raycastTarget = false; }
    static void describe(Fields<UiText>& f);

    void setText(std::string value) { text = std::move(value); }

    void draw(DrawList& out, const Affine2& toScreen, float alpha) const override;
};

}  // namespace eng
