#include "game/bot/ScreenOpener.h"

#include "engine/core/Node.h"
#include "game/screens/UICheckIn.h"
#include "game/screens/UIFortune.h"
#include "game/screens/UILeage.h"
#include "game/screens/UILeageReward.h"
#include "game/screens/UIPreShow.h"
#include "game/screens/UIQuest.h"
#include "game/screens/UIUnlocked.h"

namespace ringside {

bool ScreenOpener::Knows(const std::string& screen) {
    return screen == "UILeage" || screen == "UIPreShow" || screen == "UILeageReward" ||
           screen == "UIUnlocked" || screen == "UICheckIn" || screen == "UIFortune" ||
           screen == "UIQuest";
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
    } else if (screen_ == "UICheckIn") {
        UICheckIn::Show();
    } else if (screen_ == "UIFortune") {
        UIFortune::Show();
    } else if (screen_ == "UIQuest") {
        UIQuest::Show();
    } else if (screen_ == "UIUnlocked") {
        UIUnlocked::Show();
        if (UIUnlocked* note = UIUnlocked::Instance())
            note->Display("New seasion started!", "Good luck!", eng::Color{0, 1, 0, 1});
    }
}

}  // namespace ringside
