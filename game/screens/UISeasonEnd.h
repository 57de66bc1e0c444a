#pragma once
// The season is over: where the player finished (place, wins, losses, points) and whether the
// season reward is theirs, shown before the next season starts. It pays nothing: CONTINUE hands
// on to the league (the reward dialog when first, else the new season).
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "game/progression/LeagueEvents.h"
#include "game/ui/DialogOf.h"

namespace ringside {

class UISeasonEnd : public DialogOf<UISeasonEnd> {
  public:
    eng::UiButton* MainButton() override { return btnClose.get(); }
    eng::Ref<eng::UiText> txtRank, txtWin, txtLose, txtPoint, txtReward;
    eng::Ref<eng::UiButton> btnClose;

    static void describe(eng::Fields<UISeasonEnd>& f);

    static void Show() { Open(); }
    static void Hide() { Close(); }
    void Display(const SeasonEndEvent& end);
    // Closes and lets the league turn the season over (once per opening).
    void OnClose();
    // A season's last match is booked: opens with where the player finished, and marks the
    // summary shown when it is up (ScreenWiring hands it over).
    static void OnSeasonEnd(SeasonEndEvent* end);

    // "1st", "2nd", "3rd", "4th", ..., "11th", "12th", "13th", "21st".
    static std::string Ordinal(int n);
    // "You finished 5th of 14".
    static std::string PlaceText(int rank, int rows);

  protected:
    void onActivated() override;

  private:
    bool bound_ = false;
    bool handedOn_ = false;
};

}  // namespace ringside
