#pragma once
// Settings for a whole branch of a screen: its alpha multiplies every graphic below, and it
// can make the controls below non-interactable or let the pointer pass through them.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace eng {

class UiGroup : public Component {
  public:
    float alpha = 1;             // 0..1
    bool interactable = true;    // false: buttons and sliders below do not react
    bool blocksRaycasts = true;  // false: the pointer goes through every graphic below

    static void describe(Fields<UiGroup>& f);

    // True unless a group at or above the node turns interaction off.
    static bool allowsInteraction(const Node* node);
};

}  // namespace eng
