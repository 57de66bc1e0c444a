#pragma once
// The league screen, the hub between matches: the table (a row per champion and the
// player's row, best first), the season reward, and the ways on: play, shop, gym, settings.
// Each opening rebuilds the rows and runs the season-end check.
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "game/progression/LeagueEvents.h"
#include "game/ui/DialogOf.h"

namespace ringside {

class CharacterManager;

class UILeage : public DialogOf<UILeage> {
  public:
    eng::UiButton* MainButton() override { return btnPlay.get(); }
    eng::Ref<eng::UiButton> btnSetting, btnClose, btnPlay, btnShop, btnGym;
    eng::Ref<eng::UiText> txtReward;
    eng::Ref<eng::Node> grid;      // first child is the header; the rows follow it
    eng::Ref<eng::Node> tutorial;  // the first-visit hint
    float rowHeight = 58;          // canvas units from one row's top to the next
    // The player's flag until the player picks one.
    static constexpr const char* kPlayerFlag = "Sprite/Flag/flag_13";
    static std::string PlayerFlag(CharacterManager* cm);

    static void describe(eng::Fields<UILeage>& f);

    static void Show() { Open(); }
    static void Hide() { Close(); }

    // Redraws the rows from the current ranking.
    void InitData();

    // The league opens this screen once its records are loaded, and has the open one redraw
    // new rows (ScreenWiring hands them over).
    static void OnLeagueLoaded(LeagueLoadedEvent);
    static void OnLeagueRows(LeagueRowsEvent);

  protected:
    void onActivated() override;

  private:
    void Bind();
    // A button that opens the screen of that class, or is greyed out when the game has none.
    void BuildRows();

    bool bound_ = false;
};

}  // namespace ringside
