#pragma once
// The short intro over the HUD when a match begins: after `delay` seconds it rings the bell,
// offers the drag hint in the player's first match, and closes itself.
#include "engine/core/Routine.h"
#include "game/ui/DialogOf.h"

namespace ringside {

class UIFight : public DialogOf<UIFight> {
  public:
    float delay = 1.5f;  // seconds of game time

    static void describe(eng::Fields<UIFight>& f);
    static void Show() { Open(); }

  protected:
    void onActivated() override;

  private:
    eng::Routine Intro();
};

}  // namespace ringside
