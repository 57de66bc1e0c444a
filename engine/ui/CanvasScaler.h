#pragma once
// How screens fit the window. Every canvas is laid out against the 1920x1080 landscape
// reference; the reference area is scaled uniformly to the largest size that fits the window
// and centred, and what it leaves uncovered are the letterbox bars (nothing of the canvas is
// drawn there). The policy is fixed, so the component has no settings: templates carry it on
// their canvases to say so, and code asks it for the numbers.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

struct Letterbox {
    float scale = 1;  // window pixels per reference pixel
    Vec2 offset;      // window pixels from the window's top left to the reference area's
    Vec2 size;        // window pixels covered by the reference area
};

class CanvasScaler : public Behaviour {
  public:
    static constexpr Vec2 referenceResolution() { return {1920, 1080}; }

    static Letterbox fit(float windowWidth, float windowHeight);
    // For the current window (eng::screen()).
    static Letterbox current();

    // Reference pixels (origin bottom left, y up) <-> window pixels (origin top left, y down).
    static Vec2 referenceToScreen(Vec2 reference);
    static Vec2 screenToReference(Vec2 screenPx);

    float scaleFactor() const { return current().scale; }

    static void describe(Fields<CanvasScaler>&) {}
};

}  // namespace eng
