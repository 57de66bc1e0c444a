#pragma once
// Shows a figure made of sprites (a fighter on a podium) inside a screen: every sprite
// renderer below this node is drawn in the screen's turn, in the sprites' own order (sorting
// order, then farther z first), instead of in the world pass under every screen. Put it on the
// node the figure is parented to; the figure's units are the screen's canvas units times the
// figure's scale.
#include "engine/ui/UiGraphic.h"

namespace eng {

class UiSpriteFigure : public UiGraphic {
  public:
    UiSpriteFigure() { raycastTarget = false; }
    static void describe(Fields<UiSpriteFigure>& f);

    void draw(DrawList& out, const Affine2& toScreen, float alpha) const override;
    // Tells the render system that the sprites below are drawn here.
    void laidOut() const override;
};

}  // namespace eng
