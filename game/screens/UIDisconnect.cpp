/*
 * Stops game time when the notice opens and sets it back to GameConfig::originTime in OnClose.
 */
#include "game/screens/UIDisconnect.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/UiButton.h"
#include "game/core/GameConfig.h"

namespace ringside {

ENG_REGISTER_COMPONENT(UIDisconnect);

void UIDisconnect::onActivated() {
    eng::time().timeScale = 0;
    if (eng::Node* btn = node()->find("panel/btnClose"))
        if (auto* b = btn->get<eng::UiButton>()) {
            // Runs at each opening, so the earlier listener is cleared first; otherwise one press
            // would call OnClose several times.
            b->RemoveAllListeners();
            b->AddListener([this] { OnClose(); });
        }
}

eng::UiButton* UIDisconnect::MainButton() {
    eng::Node* btn = node()->find("panel/btnClose");
    return btn ? btn->get<eng::UiButton>() : nullptr;
}

void UIDisconnect::OnClose() {
    eng::time().timeScale = GameConfig::originTime;
    Hide();
}

}  // namespace ringside
