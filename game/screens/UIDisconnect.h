#pragma once
// The no-connection notice, opened when a rewarded video is asked for offline. It holds the
// whole game (time scale 0, so every scaled timer waits) until it is closed.
#include "game/ui/DialogOf.h"

namespace ringside {

class UIDisconnect : public DialogOf<UIDisconnect> {
  public:
    static void Show() { Open(); }
    static void Hide() { Close(); }
    // Close button and back key: the normal time scale again, then close.
    void OnClose();
    eng::UiButton* MainButton() override;

  protected:
    void onActivated() override;
};

}  // namespace ringside
