/*
 * Opens one named screen over the league screen, a single time. The kScreens table pairs each name
 * with the function that shows it, and Knows, Names and frameBegin read that same table, so a new
 * row serves all three once the array's size is raised with it. frameBegin polls each frame until
 * the league screen is active.
 */
#include "game/bot/ScreenOpener.h"

#include <array>
#include <utility>

#include "engine/core/Node.h"
#include "game/screens/UICheckIn.h"
#include "game/screens/UIDisconnect.h"
#include "game/screens/UIFortune.h"
#include "game/screens/UIGym.h"
#include "game/screens/UILeage.h"
#include "game/screens/UILeageReward.h"
#include "game/screens/UIPause.h"
#include "game/screens/UIPreShow.h"
#include "game/screens/UIQuest.h"
#include "game/screens/UIQuit.h"
#include "game/screens/UISeasonEnd.h"
#include "game/screens/UISetting.h"
#include "game/screens/UIShop.h"
#include "game/screens/UIUnlocked.h"

namespace ringside {
namespace {

// Display needs the instance, so it is looked up after Show, and the texts are skipped when there
// is none.
void ShowUnlocked() {
    UIUnlocked::Show();
    if (UIUnlocked* note = UIUnlocked::Instance())
        note->Display("New seasion started!", "Good luck!", UIUnlocked::kWishColor);
}

void ShowSeasonEnd() {
    UISeasonEnd::Show();
    if (UISeasonEnd* summary = UISeasonEnd::Instance())
        summary->Display(SeasonEndEvent{5, 14, 7, 6, 21, true});
}

// Every screen the option can open, by class name; the league itself is already up.
const std::array<std::pair<const char*, void (*)()>, 14> kScreens{{
    {"UILeage", [] {}},
    {"UIPreShow", [] { UIPreShow::Show(); }},
    {"UILeageReward", [] { UILeageReward::Show(); }},
    {"UIUnlocked", ShowUnlocked},
    {"UIGym", [] { UIGym::Show(); }},
    {"UIShop", [] { UIShop::Show(); }},
    {"UISetting", [] { UISetting::Show(); }},
    {"UICheckIn", [] { UICheckIn::Show(); }},
    {"UIFortune", [] { UIFortune::Show(); }},
    {"UIQuest", [] { UIQuest::Show(); }},
    {"UIPause", [] { UIPause::Show(); }},
    {"UIDisconnect", [] { UIDisconnect::Show(); }},
    {"UIQuit", [] { UIQuit::Show(); }},
    {"UISeasonEnd", ShowSeasonEnd},
}};

}  // namespace

bool ScreenOpener::Knows(const std::string& screen) {
    for (const auto& [name, show] : kScreens)
        if (screen == name) return true;
    return false;
}

std::string ScreenOpener::Names() {
    std::string names;
    // The separator goes before each name except the first, so the text starts "UILeage,
    // UIPreShow" and has no trailing comma.
    for (const auto& [name, show] : kScreens) {
        if (!names.empty()) names += ", ";
        names += name;
    }
    return names;
}

void ScreenOpener::frameBegin(eng::Engine&) {
    if (opened_) return;
    UILeage* hub = UILeage::Instance();
    if (!hub || !hub->node()->activeInHierarchy()) return;
    // Set before the lookup, so later frames return early, and "UILeage", whose row does nothing,
    // still counts as opened.
    opened_ = true;
    for (const auto& [name, show] : kScreens)
        if (screen_ == name) show();
}

}  // namespace ringside
