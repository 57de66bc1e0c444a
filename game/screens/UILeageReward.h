#pragma once
// The season reward: shown when a season ends with the player on top. Closing it pays the
// reward and starts the next season; until then the finished season stays stored.
#include "engine/core/Object.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "game/progression/LeagueEvents.h"
#include "game/ui/DialogOf.h"

namespace ringside {

class UILeageReward : public DialogOf<UILeageReward> {
  public:
    eng::UiButton* MainButton() override { return btnClose.get(); }
    eng::Ref<eng::UiText> txtReward;
    eng::Ref<eng::UiButton> btnClose;

    static void describe(eng::Fields<UILeageReward>& f);

    static void Show() { Open(); }
    static void Hide() { Close(); }
    // Pays the reward, starts the next season and closes.
    void OnClose();
    // The season ended with the player first: opens, and marks the reward shown when it is up
    // (ScreenWiring hands it over).
    static void OnSeasonReward(SeasonRewardEvent* reward);

  protected:
    void onActivated() override;

  private:
    bool bound_ = false;
    bool paid_ = false;  // one payment per opening, however often the button is hit
};

}  // namespace ringside
