#pragma once
// The daily-rewards calendar, opened from the league hub: one cell per reward of the cycle
// (its day, its coins, a tick once claimed, a frame on today's), and a claim button. Claims go
// in table order: the next unclaimed reward can be taken once its day has been reached; its
// value is paid in coins, which fly to the screen's wallet label.
#include "engine/core/Object.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "game/ui/DialogOf.h"

namespace ringside {

class CheckInRewardManager;
class CoinFlight;

class UICheckIn : public DialogOf<UICheckIn> {
  public:
    eng::UiButton* MainButton() override { return btnClaim.get(); }
    eng::Ref<eng::Node> days;  // one child per reward: txtDay, txtValue, imgCheck, imgToday
    eng::Ref<eng::UiButton> btnClaim;
    eng::Ref<eng::UiText> txtClaim;  // the claim button's caption
    eng::Ref<eng::UiButton> btnClose;
    eng::Ref<CoinFlight> flight;

    static void describe(eng::Fields<UICheckIn>& f);

    static void Show() { Open(); }
    static void Hide() { Close(); }
    void OnClose() { Hide(); }
    // Claims and pays the waiting reward, if any; answers the coins paid.
    int OnClaim();

    // The table index of the reward the player may claim now, or -1.
    static int WaitingIndex(const CheckInRewardManager* manager);

  protected:
    void onActivated() override;

  private:
    void Display();
    bool bound_ = false;
};

}  // namespace ringside
