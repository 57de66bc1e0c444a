#pragma once
// The pre-match show: both fighters posed on podiums under the match headline, each with
// name, rank, wins, losses and bars for hit points and power. Opening it draws the sides and
// records both participants; start raises the Play state and leaves the league.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "game/screens/ShowBase.h"
#include "game/ui/DialogOf.h"

namespace ringside {

class ObjectPooling;
struct LeagueBase;

class UIPreShow : public DialogOf<UIPreShow> {
  public:
    eng::UiButton* MainButton() override { return btnStart.get(); }
    static constexpr const char* kPlayerPath = "Prefab/Object/Gameplay/player";
    static constexpr const char* kEnemyPath = "Prefab/Object/Gameplay/enemy";
    static constexpr float kModelScale =
        50;  // display fighters on the podiums, canvas units per unit

    eng::Ref<ObjectPooling> player;  // the player's display fighter
    eng::Ref<ObjectPooling> enemy;   // the opponent's display fighter
    eng::Ref<eng::UiText> txtMatch;  // "MATCH \n<n>" or "FINAL MATCH"
    eng::Ref<eng::UiButton> btnStart;
    eng::Ref<eng::UiButton> btnClose;
    std::vector<ShowBase> showBases;
    eng::Ref<eng::Node> tutorial;

    static void describe(eng::Fields<UIPreShow>& f);

    static void Show() { Open(); }
    static void Hide();
    // Back to the league: the display fighters go back to their pools.
    void OnClose();
    // Starts the match from the tutorial overlay.
    void CloseTutorial();

  protected:
    void onActivated() override;

  private:
    void Init();
    void ShowTutorial();
    void OnStart();
    void SetShowBase(RoundSide side, eng::Node* model, const LeagueBase& leagueBase, int hp,
                     int damage, const std::optional<std::string>& flag);
    static void RaisePlay();
    eng::Routine SetAnimLater(eng::Ref<eng::Node> model, std::string state, float seconds);

    bool bound_ = false;
};

}  // namespace ringside
