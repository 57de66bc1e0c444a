#pragma once
// Base of the screen elements that draw: a colour, whether the pointer can hit it, and a
// tint that a control (a button) sets for its pressed and disabled looks. A graphic draws
// inside its node's UiRect; one is added when the node has none.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UiRect.h"

namespace eng {

class UiGraphic : public Behaviour {
  public:
    Color color = Color::white();
    bool raycastTarget = true;  // the pointer stops at it (and reaches the handlers above it)

    UiRect* rect() const { return get<UiRect>(); }

    Color stateTint() const { return stateTint_; }
    void setStateTint(Color tint) { stateTint_ = tint; }
    // color x state tint, with the alpha of the canvas groups above multiplied in.
    Color drawColor(float alpha) const;

    // Appends this element's draw commands. toScreen maps the node's own units to window
    // pixels; alpha comes from the canvas groups above.
    virtual void draw(DrawList& out, const Affine2& toScreen, float alpha) const = 0;
    // Called each time the UI system takes the element into the frame's layout.
    virtual void laidOut() const {}

  protected:
    // The fields every graphic has, for the describe() of a subclass.
    template <class T>
    static void describeGraphic(Fields<T>& f) {
        f.template add<Color>("color", static_cast<Color T::*>(&UiGraphic::color));
        f.template add<bool>("raycastTarget", static_cast<bool T::*>(&UiGraphic::raycastTarget));
    }
    void onCreated() override;

  private:
    Color stateTint_ = Color::white();
};

}  // namespace eng
