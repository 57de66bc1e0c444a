#include "game/screens/UILeageReward.h"

#include <optional>

#include "game/core/GameConfig.h"
#include "game/core/Singleton.h"
#include "game/progression/Bookkeeper.h"
#include "game/progression/CharacterManager.h"
#include "game/progression/CurrencyManager.h"

namespace ringside {

void UILeageReward::describe(eng::Fields<UILeageReward>& f) {
    DescribeDialog(f);
    f.add("txtReward", &UILeageReward::txtReward);
    f.add("btnClose", &UILeageReward::btnClose);
}
ENG_REGISTER_COMPONENT(UILeageReward);

namespace {
constexpr eng::Color kYellow{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
}  // namespace

void UILeageReward::OnSeasonReward(SeasonRewardEvent* reward) {
    if (!reward || reward->shown) return;
    Show();
    UILeageReward* dialog = Instance();
    reward->shown = dialog && dialog->node()->activeInHierarchy();
}

void UILeageReward::onActivated() {
    paid_ = false;
    if (!bound_ && btnClose) {
        bound_ = true;
        btnClose->AddListener([self = eng::Ref<UILeageReward>(this)] {
            if (self) self->OnClose();
        });
    }
    if (eng::UiText* reward = txtReward.get()) {
        reward->setText(GameConfig::GetCurrency(GameConfig::leagueReward));
        reward->color = kYellow;
    }
}

void UILeageReward::OnClose() {
    // A second tap in the same frame (or the back key after the button) must not pay twice.
    if (paid_) return;
    paid_ = true;
    Bookkeeper::BookSeasonReward();  // the reward and the new season, as one commit
    Hide();
}

}  // namespace ringside
