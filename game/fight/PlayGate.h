#pragma once
// Whether the match counts right now: the player's steering, the stick, damage, punches and
// the enemy's lunges. The screens over a match hold play back while they are open (the
// pre-match show, the fight intro, the revive offer and the result); the fight only asks.
//
//     PlayGate::Hold(PlayHold::Revive, this);          // the revive offer, when it opens
//     if (!PlayGate::Counts(PlayAction::Lunge)) return;  // the enemy, before a lunge
//
// A hold is on while its holder is active and enabled and not being destroyed, so a screen
// that closes, hides or is destroyed lets go without a further call. The last holder of a
// hold replaces the one before (a screen reopened while its old object waits to be
// destroyed).
#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

namespace ringside {

enum class PlayHold : std::uint8_t { PreShow, Intro, Revive, Result };
enum class PlayAction : std::uint8_t { Steer, Damage, Punch, Lunge, Stick };

class PlayGate {
  public:
    PlayGate() = delete;

    static void Hold(PlayHold hold, const eng::Behaviour* holder);
    // Lets go of the hold if `holder` is its holder.
    static void Release(PlayHold hold, const eng::Behaviour* holder);
    static bool IsHeld(PlayHold hold);

    // Steering and damage stop under the intro, the revive offer and the result; punches
    // under the pre-match show, the revive offer and the result; the enemy's lunge under the
    // revive offer only; the stick whenever a screen other than the HUD is up (see
    // WatchScreens).
    static bool Counts(PlayAction action);

    // The node the screens are made under; the HUD is its one child during play.
    static void WatchScreens(const eng::Node* root);

  private:
    static constexpr std::size_t kHolds = 4;
    static inline std::array<eng::Ref<const eng::Behaviour>, kHolds> holders_{};
    static inline eng::Ref<const eng::Node> screens_{};
};

}  // namespace ringside
