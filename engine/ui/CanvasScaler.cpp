/*
 * Computes the letterbox from the window size and converts points with it; nothing is stored, so a
 * resize shows in the next call.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>

#include "engine/render/Screen.h"

namespace eng {

Letterbox CanvasScaler::fit(float windowWidth, float windowHeight) {
    const Vec2 ref = referenceResolution();
    Letterbox box;
    // The tighter axis decides. A 2560x1080 window gives min(1.33, 1) = 1, size 1920x1080 and
    // offset (320, 0).
    box.scale = std::max(0.0f, std::min(windowWidth / ref.x, windowHeight / ref.y));
    box.size = ref * box.scale;
    box.offset = {(windowWidth - box.size.x) * 0.5f, (windowHeight - box.size.y) * 0.5f};
    return box;
}

Letterbox CanvasScaler::current() {
    return fit(static_cast<float>(screen().width), static_cast<float>(screen().height));
}

Vec2 CanvasScaler::referenceToScreen(Vec2 reference) {
    const Letterbox box = current();
    const float refHeight = referenceResolution().y;
    return {box.offset.x + reference.x * box.scale,
            box.offset.y + (refHeight - reference.y) * box.scale};
}

Vec2 CanvasScaler::screenToReference(Vec2 px) {
    const Letterbox box = current();
    // A window with no area has scale 0, which cannot be divided by.
    if (box.scale <= 0) return {};
    const float refHeight = referenceResolution().y;
    // Points on the bars give values outside the reference area.
    return {(px.x - box.offset.x) / box.scale, refHeight - (px.y - box.offset.y) / box.scale};
}

ENG_REGISTER_COMPONENT(CanvasScaler);

}  // namespace eng
