/*
 * Scales a button around the size captured on activation. Release restores that captured value
 * instead of subtracting the bonus, so repeated presses cannot add up.
 */
#include "game/ui/ButtonEffector.h"

#include "engine/core/Node.h"
#include "engine/ui/UiButton.h"
#include "game/ui/UiLinks.h"

namespace ringside {

void ButtonEffector::describe(eng::Fields<ButtonEffector>& f) {
    f.add("scaleBonus", &ButtonEffector::scaleBonus);
}
ENG_REGISTER_COMPONENT(ButtonEffector);

void ButtonEffector::onActivated() {
    scale = node()->localScale();
}

void ButtonEffector::OnScaleUp() {
    // An object without a UiButton still reacts.
    if (const auto* button = get<eng::UiButton>(); button && !button->interactable) return;
    PlayClickSound();
    node()->setLocalScale(scale + eng::Vec3{scaleBonus, scaleBonus, scaleBonus});
}

void ButtonEffector::OnReScale() {
    node()->setLocalScale(scale);
}

}  // namespace ringside
