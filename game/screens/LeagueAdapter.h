#pragma once
// One row of the league table. Rows come from the pool "Prefab/UI/Common/league_adapter" and
// go back to it when the league screen closes, so every opening builds a fresh set.
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/EventListener.h"
#include "game/ui/DialogEvents.h"

namespace ringside {

class Dialog;
class ObjectPooling;

class LeagueAdapter : public eng::Behaviour {
  public:
    static constexpr const char* kPath = "Prefab/UI/Common/league_adapter";

    eng::Ref<eng::Node> imgDot;  // marks the player's own row
    eng::Ref<eng::UiText> txtRank, txtName, txtMatch, txtWin, txtLose, txtPoint;
    eng::Ref<eng::UiImage> imgFlag;  // the champion's flag
    // The row's background (the image on the row itself when not set): rowSprite, or
    // rowPlayerSprite on the player's row.
    eng::Ref<eng::UiImage> imgRow;
    std::string rowSprite = "Sprite/UI/league_row";
    std::string rowPlayerSprite = "Sprite/UI/league_row_player";

    static void describe(eng::Fields<LeagueAdapter>& f);

    void Display(const std::string& name, int rank, int match, int win, int lose, int point,
                 bool isPlayer);
    // Shows a flag sprite ("Sprite/Flag/flag_3"); nothing changes for an empty one.
    void SetFlag(const std::string& sprite);

  protected:
    void onActivated() override;
    void onDeactivated() override;

  private:
    void OnDialogClosed(DialogClosedEvent closed);
    ObjectPooling* Pooling();
    eng::Ref<ObjectPooling> mPooling;

  private:
    // The bus subscriptions, on while the behaviour is active.
    EventListener<DialogClosedEvent> dialogClosedListener_{this, &LeagueAdapter::OnDialogClosed};
};

}  // namespace ringside
