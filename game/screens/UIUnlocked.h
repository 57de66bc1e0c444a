#pragma once
// A short notice: something new was unlocked, or a new season has begun.
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "game/progression/LeagueEvents.h"
#include "game/ui/DialogOf.h"

namespace ringside {

class UIUnlocked : public DialogOf<UIUnlocked> {
  public:
    eng::UiButton* MainButton() override { return btnClose.get(); }
    static constexpr const char* kDefaultNote = "New Unlocked";
    // The new season's wish, in green: a light green that reads on the dark plate, where pure
    // green glared.
    static constexpr eng::Color kWishColor{0.37f, 0.89f, 0.37f, 1};

    eng::Ref<eng::UiText> txtNote;  // the headline
    eng::Ref<eng::UiText> txtItem;  // what was gained

    eng::Ref<eng::UiButton> btnClose;

    static void describe(eng::Fields<UIUnlocked>& f);

    static void Show() { Open(); }
    static void Hide() { Close(); }
    // Both texts are shown in upper case; no note shows kDefaultNote, no item leaves the label.
    void Display(const std::optional<std::string>& note, const std::optional<std::string>& item,
                 eng::Color color);
    void OnClose() { Hide(); }
    // A new season started: the notice wishes the player luck (ScreenWiring hands it over).
    static void OnNewSeason(NewSeasonEvent);

  protected:
    void onActivated() override;

  private:
    bool bound_ = false;
};

}  // namespace ringside
