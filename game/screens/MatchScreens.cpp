// The screens' side of a match's start: the match announces, these screens follow.
#include "game/screens/MatchScreens.h"

#include "game/screens/UIFight.h"
#include "game/screens/UIGameplay.h"
#include "game/screens/UILeage.h"
#include "game/ui/IsOpen.h"

namespace ringside {

// The HUD first, so it hears the fighters' placing and hit points; the intro over it holds
// play back for its count-in.
void MatchScreens::OnMatchOpening(MatchOpeningEvent) {
    UIGameplay::Show();
    UIFight::Show();
}

// The league table opens with the managers and again after every result; like the pre-match
// show, a match started by the scene's own starter closes it, or the stick would stay frozen
// under it.
void MatchScreens::OnMatchStarting(MatchStartingEvent) {
    if (IsOpen<UILeage>()) UILeage::Hide();
}

}  // namespace ringside
