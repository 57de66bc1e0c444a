/*
 * Turns presses into click handler calls and keeps the graphic's tint in step with the button's
 * state. A press is accepted or refused at pointer down, and the click that follows runs the
 * handlers only if it was accepted and the button is still interactable. The look is worked out
 * afresh from the current fields by applyLook, on press, release, activation, deactivation and
 * each late frame, so changing a field needs no extra call.
 */
#include "engine/ui/UiButton.h"

#include <exception>

#include "engine/core/Node.h"
#include "engine/platform/Log.h"
#include "engine/ui/UiGroup.h"

namespace eng {

void UiButton::describe(Fields<UiButton>& f) {
    f.add("interactable", &UiButton::interactable);
    f.add("targetGraphic", &UiButton::targetGraphic);
    f.add("pressedTint", &UiButton::pressedTint);
    f.add("disabledTint", &UiButton::disabledTint);
    f.add("disabledAlpha", &UiButton::disabledAlpha);
}
ENG_REGISTER_COMPONENT(UiButton);

void UiButton::AddListener(std::function<void()> listener) {
    if (listener) onClick.push_back(std::move(listener));
}

void UiButton::RemoveAllListeners() {
    onClick.clear();
}

void UiButton::invokeClick() {
    // A handler may add or remove handlers (or close the screen): run the list as it was.
    const std::vector<std::function<void()>> handlers = onClick;
    for (const auto& h : handlers) {
        try {
            h();
        } catch (const std::exception& e) {
            logError("button '" + (node() ? node()->path() : std::string("?")) +
                     "': click handler failed: " + e.what());
        }
    }
}

void UiButton::refreshLookups() const {
    if (lookupsVersion_ == Node::structureVersion()) return;
    // Stored before the walk, so the early return below also counts as up to date.
    lookupsVersion_ = Node::structureVersion();
    ownGraphic_ = get<UiGraphic>();
    ownGroup_ = get<UiGroup>();
    groupCount_ = 0;
    for (const Node* n = node(); n; n = n->parent())
        if (const UiGroup* g = n->get<UiGroup>()) {
            if (groupCount_ == kGroupsKept) {
                // A ninth group does not fit; -1 makes isInteractable walk the tree instead. The
                // button's own graphic and group are already set by then.
                groupCount_ = -1;
                return;
            }
            groups_[static_cast<std::size_t>(groupCount_++)] = g;
        }
}

bool UiButton::isInteractable() const {
    if (!interactable) return false;
    refreshLookups();
    if (groupCount_ < 0) return UiGroup::allowsInteraction(node());
    // Only the pointers are kept; each group's flag is read live, so toggling it takes effect at
    // once.
    for (int i = 0; i < groupCount_; ++i)
        if (!groups_[static_cast<std::size_t>(i)]->interactable) return false;
    return true;
}

UiGraphic* UiButton::graphic() const {
    if (UiGraphic* g = targetGraphic.get()) return g;
    refreshLookups();
    return ownGraphic_;
}

void UiButton::onPointerDown(const PointerEvent&) {
    tookPress_ = isInteractable();
    if (!tookPress_) return;
    pressed_ = true;
    applyLook();
}

void UiButton::onPointerUp(const PointerEvent&) {
    // tookPress_ stays set here, because the UI system sends the release before the click that
    // reads it.
    pressed_ = false;
    applyLook();
}

void UiButton::onPointerClick(const PointerEvent&) {
    // Only a press that this button took (it was interactable then) ends in a click.
    const bool took = tookPress_;
    tookPress_ = false;
    if (took && isInteractable()) invokeClick();
}

void UiButton::onDeactivated() {
    pressed_ = false;
    tookPress_ = false;
    applyLook();
}

void UiButton::applyLook() {
    // At 1 the group's alpha is left alone, free for other code to set; below 1 it is overwritten
    // each time.
    if (disabledAlpha < 1) {
        refreshLookups();
        if (ownGroup_) ownGroup_->alpha = isInteractable() ? 1.0f : disabledAlpha;
    }
    UiGraphic* g = graphic();
    if (!g) return;
    if (!isInteractable())
        g->setStateTint(disabledTint);
    else if (pressed_)
        g->setStateTint(pressedTint);
    else
        g->setStateTint(Color::white());
}

}  // namespace eng
