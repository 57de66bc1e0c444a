/*
 * Registers the branch settings and finds whether a group from a node up to the root turns
 * interaction off.
 */
#include "engine/ui/UiGroup.h"

#include "engine/core/Node.h"

namespace eng {

void UiGroup::describe(Fields<UiGroup>& f) {
    f.add("alpha", &UiGroup::alpha);
    f.add("interactable", &UiGroup::interactable);
    f.add("blocksRaycasts", &UiGroup::blocksRaycasts);
}
ENG_REGISTER_COMPONENT(UiGroup);

bool UiGroup::allowsInteraction(const Node* node) {
    for (const Node* n = node; n; n = n->parent())
        if (const UiGroup* g = n->get<UiGroup>(); g && !g->interactable) return false;
    // A null node skips the loop and counts as allowed.
    return true;
}

}  // namespace eng
