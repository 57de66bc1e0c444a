/*
 * Decides whether an action counts from the holder slots and the node the screens sit under. Hold
 * and Release write the slots, and Counts looks at them afresh on each call, so no result is
 * cached.
 */
#include "game/fight/PlayGate.h"

namespace ringside {
namespace {

constexpr std::size_t Index(PlayHold hold) {
    return static_cast<std::size_t>(hold);
}

// A holder under an ancestor being destroyed is on its way out too, so the whole parent chain is
// checked, not just the holder's own state.
bool Live(const eng::Behaviour* holder) {
    if (!holder || !holder->isActiveAndEnabled() || holder->isDestroying()) return false;
    for (const eng::Node* n = holder->node(); n; n = n->parent())
        if (n->isDestroying()) return false;
    return true;
}

}  // namespace

void PlayGate::Hold(PlayHold hold, const eng::Behaviour* holder) {
    holders_[Index(hold)] = holder;
}

// A closing screen may let go after a newer one took the slot; the comparison keeps that newer
// hold in place.
void PlayGate::Release(PlayHold hold, const eng::Behaviour* holder) {
    eng::Ref<const eng::Behaviour>& slot = holders_[Index(hold)];
    if (slot.get() == holder) slot.reset();
}

bool PlayGate::IsHeld(PlayHold hold) {
    return Live(holders_[Index(hold)].get());
}

bool PlayGate::Counts(PlayAction action) {
    switch (action) {
        case PlayAction::Steer:
        case PlayAction::Damage:
            return !IsHeld(PlayHold::Intro) && !IsHeld(PlayHold::Revive) &&
                   !IsHeld(PlayHold::Result);
        case PlayAction::Punch:
            return !IsHeld(PlayHold::PreShow) && !IsHeld(PlayHold::Revive) &&
                   !IsHeld(PlayHold::Result);
        case PlayAction::Lunge:
            return !IsHeld(PlayHold::Revive);
        case PlayAction::Stick: {
            // The result and the revive offer may be the only screen up (the HUD closes under
            // the result): their holds stop the stick as well.
            if (IsHeld(PlayHold::Result) || IsHeld(PlayHold::Revive)) return false;
            const eng::Node* root = screens_.get();
            // With no root watched the stick stays free; the HUD plus one open screen makes two
            // children and stops it.
            return !root || root->childCount() <= 1;
        }
    }
    return true;
}

void PlayGate::WatchScreens(const eng::Node* root) {
    screens_ = root;
}

}  // namespace ringside
