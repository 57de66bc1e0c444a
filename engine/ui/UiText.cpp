/*
 * Describes a text label's fields and draws it as a single text command, boxed by the upright
 * bounds of its rect in window pixels.
 */
#include "engine/ui/UiText.h"

#include <algorithm>

#include "engine/core/Node.h"

namespace eng {

void UiText::describe(Fields<UiText>& f) {
    describeGraphic(f);
    f.add("text", &UiText::text);
    f.add("fontSize", &UiText::fontSize);
    f.addEnum("align", &UiText::align,
              {{"UpperLeft", TextAlign::UpperLeft},
               {"UpperCenter", TextAlign::UpperCenter},
               {"UpperRight", TextAlign::UpperRight},
               {"MiddleLeft", TextAlign::MiddleLeft},
               {"MiddleCenter", TextAlign::MiddleCenter},
               {"MiddleRight", TextAlign::MiddleRight},
               {"LowerLeft", TextAlign::LowerLeft},
               {"LowerCenter", TextAlign::LowerCenter},
               {"LowerRight", TextAlign::LowerRight}});
    f.add("bold", &UiText::bold);
}
ENG_REGISTER_COMPONENT(UiText);

void UiText::draw(DrawList& out, const Affine2& toScreen, float alpha) const {
    const UiRect* r = rect();
    if (!r || text.empty()) return;
    const Rect box = r->localRect();
    // All four corners are needed because a turned rect has other extremes: a box of 4 by 2
    // rotated by 90 degrees covers 2 by 4.
    const Vec2 corners[4] = {toScreen.apply(box.min()), toScreen.apply({box.x, box.max().y}),
                             toScreen.apply(box.max()), toScreen.apply({box.max().x, box.y})};
    Vec2 lo = corners[0], hi = corners[0];
    for (const Vec2& p : corners) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    DrawCommand& cmd = out.addText(text);
    // The scale is the length of the transformed unit y vector, so rotation does not change it:
    // size 32 under a vertical scale of 1.5 becomes 48.
    cmd.fontSize = fontSize * toScreen.applyVector({0, 1}).length();
    cmd.color = drawColor(alpha);
    cmd.align = align;
    cmd.bold = bold;
    cmd.rectX = lo.x;
    cmd.rectY = lo.y;
    cmd.rectW = hi.x - lo.x;
    cmd.rectH = hi.y - lo.y;
    out.label(node());
}

}  // namespace eng
