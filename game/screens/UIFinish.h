#pragma once
// The result screen that ends every match: victory or defeat, the match reward (50 coins and
// 3 league points for a win), the league bookings, and after 2 seconds the coin and point
// totals counting up one unit per frame. Closing it hands the game back to the league.
#include "engine/core/Routine.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "game/progression/BookingEvents.h"
#include "game/ui/DialogOf.h"

namespace ringside {

class UIFinish : public DialogOf<UIFinish> {
  public:
    eng::UiButton* MainButton() override { return btnClose.get(); }
    double currentCoin = 0;
    int currentPoint = 0;
    bool isDisplay = false;
    eng::Ref<eng::UiButton> btnClose;
    eng::Ref<eng::Node> lblVictory;
    eng::Ref<eng::Node> lblGameOver;
    eng::Ref<eng::UiText> txtBonusPoint;
    eng::Ref<eng::UiText> txtBonusCoin;
    eng::Ref<eng::UiText> txtCoin;
    eng::Ref<eng::UiText> txtPoint;

    static void describe(eng::Fields<UIFinish>& f);
    // Opens the screen, then asks for the rewarded video (without waiting for it).
    static void Show();
    static void Hide() { Close(); }
    // Ends the match: opens the screen, books the result (Bookkeeper) and shows what was booked.
    static void ShowResult(bool isVictory);
    // Shows a booked result; called once, right after Show.
    void OnVictory(const MatchBookedEvent& booked);
    void OnClose();

  protected:
    void onActivated() override;
    void onFrame() override;

  private:
    eng::Routine BeginDisplay();
    int PlayerPoint();
};

}  // namespace ringside
