/*
 * Opening stops game time and wires the close button; OnClose then reports the failed ad, restores
 * the time scale and hides the notice.
 */
#include "game/ads/UINoAd.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/UiButton.h"
#include "game/core/Eventon.h"
#include "game/core/GameConfig.h"
#include "game/screens/AdState.h"

namespace ringside {

ENG_REGISTER_COMPONENT(UINoAd);

void UINoAd::onActivated() {
    eng::time().timeScale = 0;
    if (eng::Node* btn = node()->find("panel/btnClose"))
        if (auto* b = btn->get<eng::UiButton>()) {
            // Clearing first keeps a repeated activation from stacking listeners, which would
            // raise the failed outcome more than once per tap.
            b->RemoveAllListeners();
            b->AddListener([this] { OnClose(); });
        }
}

eng::UiButton* UINoAd::MainButton() {
    eng::Node* btn = node()->find("panel/btnClose");
    return btn ? btn->get<eng::UiButton>() : nullptr;
}

void UINoAd::OnClose() {
    Eventon<AdOutcomeEvent>::Trigger(AdOutcomeEvent{AdState::failed});
    eng::time().timeScale = GameConfig::originTime;
    Hide();
}

}  // namespace ringside
