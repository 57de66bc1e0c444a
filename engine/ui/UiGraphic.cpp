/*
 * Works out the tinted draw colour of a graphic and makes sure its node has a rect.
 */
#include "engine/ui/UiGraphic.h"

#include "engine/core/Node.h"

namespace eng {

Color UiGraphic::drawColor(float alpha) const {
    return {color.r * stateTint_.r, color.g * stateTint_.g, color.b * stateTint_.b,
            color.a * stateTint_.a * alpha};
}

void UiGraphic::onCreated() {
    if (!rect()) node()->add<UiRect>();
}

}  // namespace eng
