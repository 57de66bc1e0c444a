#pragma once
// "Leave the game?": the league's red X asks before the game ends, so a second click meant for a
// dialog's close button cannot quit by accident. LEAVE ends the game (every record is already
// saved); STAY, Enter and the back key keep playing.
#include "engine/core/Object.h"
#include "engine/ui/UiButton.h"
#include "game/ui/DialogOf.h"

namespace ringside {

class UIQuit : public DialogOf<UIQuit> {
  public:
    eng::Ref<eng::UiButton> btnLeave;
    eng::Ref<eng::UiButton> btnStay;

    // The safe answer: Enter keeps the game going.
    eng::UiButton* MainButton() override { return btnStay.get(); }

    static void describe(eng::Fields<UIQuit>& f);

    static void Show() { Open(); }
    static void Hide() { Close(); }
    void OnClose() { Hide(); }
    void OnLeave();

  protected:
    void onActivated() override;

  private:
    bool bound_ = false;
};

}  // namespace ringside
