#include "game/bot/ScreenOpener.h"

#include "engine/core/Node.h"
#include "game/screens/UIDisconnect.h"
#include "game/screens/UILeage.h"
#include "game/screens/UILeageReward.h"
#include "game/screens/UIPause.h"
#include "game/screens/UIPreShow.h"
#include "game/screens/UIUnlocked.h"

namespace ringside {

bool ScreenOpener::Knows(const std::string& screen) {
    return screen == "UILeage" || screen == "UIPreShow" || screen == "UILeageReward" ||
           screen == "UIUnlocked" || screen == "UIPause" || screen == "UIDisconnect";
}

void ScreenOpener::frameBegin(eng::Engine&) {
    if (opened_) return;
    UILeage* hub = UILeage::Instance();
    if (!hub || !hub->node()->activeInHierarchy()) return;
    opened_ = true;
    if (screen_ == "UIPreShow") {
        UIPreShow::Show();
    } else if (screen_ == "UILeageReward") {
        UILeageReward::Show();
    } else if (screen_ == "UIUnlocked") {
        UIUnlocked::Show();
        if (UIUnlocked* note = UIUnlocked::Instance())
            note->Display("New seasion started!", "Good luck!", UIUnlocked::kWishColor);
    } else if (screen_ == "UIPause") {
        UIPause::Show();
    } else if (screen_ == "UIDisconnect") {
        UIDisconnect::Show();
    }
}

}  // namespace ringside
