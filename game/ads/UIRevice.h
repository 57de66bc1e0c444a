#pragma once
// The revive offer after the player's first knock-out in a match.
#include "game/ui/DialogOf.h"

namespace ringside {

class UIRevice : public DialogOf<UIRevice> {
  public:
    static void Show() { Open(); }
    static void Hide() { Close(); }
};

}  // namespace ringside
