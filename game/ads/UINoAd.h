#pragma once
// The no-ad notice: opened when a rewarded video was asked for but none is loaded. It holds
// the game (time scale 0) while visible; closing it tells the waiting screen the ad failed.
#include "game/ui/DialogOf.h"

namespace ringside {

class UINoAd : public DialogOf<UINoAd> {
  public:
    static void Show() { Open(); }
    static void Hide() { Close(); }
    // Close button and back key: raises failed on the bus at once (past the relay gate),
    // restores the normal time scale, closes.
    void OnClose();
    eng::UiButton* MainButton() override;

  protected:
    void onActivated() override;
};

}  // namespace ringside
