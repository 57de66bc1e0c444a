#include "game/bot/CareerBot.h"

#include <iomanip>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "game/core/Singleton.h"
#include "game/progression/CharacterManager.h"
#include "game/progression/CurrencyManager.h"
#include "game/screens/UILeage.h"
#include "game/screens/UILeageReward.h"
#include "game/screens/UIPreShow.h"
#include "game/screens/UIUnlocked.h"
#include "game/ui/UIManager.h"

namespace ringside {

namespace {
constexpr int kSettleFrames = 20;  // frames between two taps, so each screen is seen drawn

bool IsOpen(const Dialog* d) {
    return d && d->node()->activeInHierarchy() && !UIManager::IsBeingDestroyed(d);
}

// The first active, interactable button below `root` whose node has one of the names.
eng::UiButton* FindButton(eng::Node* root, std::initializer_list<const char*> names) {
    if (!root) return nullptr;
    for (eng::UiButton* b : root->getAllInChildren<eng::UiButton>())
        for (const char* n : names)
            if (b->node()->name() == n && b->isInteractable()) return b;
    return nullptr;
}

// A screen of the manager's by its template name ("UIFinish"), open and not closing.
eng::Node* OpenScreen(const char* name) {
    UIManager* manager = UIManager::Instance();
    if (!manager) return nullptr;
    for (const auto& child : manager->node()->children())
        if (child->name() == name && child->activeInHierarchy() && !child->isDestroying())
            return child.get();
    return nullptr;
}
}  // namespace

bool CareerBot::TapButtonOf(eng::Node* screen, std::initializer_list<const char*> names) {
    eng::UiButton* b = FindButton(screen, names);
    eng::UiRect* r = b ? b->get<eng::UiRect>() : nullptr;
    if (!r) return false;
    const eng::Vec2 at = r->screenRect().center();
    eng::input().pressPointer(at);
    release_ = at;
    cooldown_ = kSettleFrames;
    return true;
}

bool CareerBot::Tap(const std::string& path) {
    eng::Scene* scene = eng::Scene::current();
    eng::Node* n = scene ? scene->find(path) : nullptr;
    eng::UiRect* r = n && n->activeInHierarchy() ? n->get<eng::UiRect>() : nullptr;
    if (!r) return false;
    const eng::Vec2 at = r->screenRect().center();
    eng::input().pressPointer(at);
    release_ = at;
    cooldown_ = kSettleFrames;
    return true;
}

void CareerBot::Report() {
    CharacterManager* cm = Singleton<CharacterManager>::Instance();
    const LeaguageData* league = cm ? cm->GetLeaguageData() : nullptr;
    if (!league || !league->player) return;
    cm->RankSort();
    MatchReport r;
    r.number = ++played_;
    r.opponent = opponent_;
    r.won = league->player->win > winsBefore_;
    const CurrencyManager* wallet = Singleton<CurrencyManager>::Instance();
    r.coins = wallet ? wallet->GetCurrency(Currency::coin) : 0;
    r.points = league->player->point;
    r.rank = league->player->rank + 1;
    last_ = r;
    *out_ << "match " << r.number << ": vs " << r.opponent << " - " << (r.won ? "WIN" : "LOSS")
          << ", coins " << static_cast<long long>(r.coins) << ", points " << r.points << ", rank "
          << r.rank << "\n"
          << std::flush;
}

void CareerBot::PrintTable(std::ostream& out) const {
    CharacterManager* cm = Singleton<CharacterManager>::Instance();
    if (!cm) return;
    cm->RankSort();
    out << "league table:\n";
    int place = 1;
    for (const LeagueBase* row : cm->GetRanks())
        out << std::setw(3) << place++ << "  " << std::left << std::setw(20)
            << row->champion.value_or("") << std::right << " W " << std::setw(2) << row->win
            << "  L " << std::setw(2) << row->lose << "  PTS " << std::setw(3) << row->point
            << "\n";
    out << std::flush;
}

void CareerBot::Step() {
    if (release_) {  // finish the tap begun last frame
        fightBot_.Release();
        eng::input().releasePointer(*release_);
        release_.reset();
        return;
    }
    CharacterManager* cm = Singleton<CharacterManager>::Instance();
    const LeaguageData* league = cm ? cm->GetLeaguageData() : nullptr;
    // The result is booked when the result screen opens; report it once.
    if (inMatch_ && league && league->match != matchBefore_ && !reported_) {
        reported_ = true;
        Report();
    }
    if (cooldown_ > 0) {
        --cooldown_;
        return;
    }
    if (eng::Node* revive = OpenScreen("UIRevice")) {
        TapButtonOf(revive, {"btnNo", "btnSkip", "btnDecline", "btnClose"});
        return;
    }
    if (eng::Node* finish = OpenScreen("UIFinish"); finish && reported_) {
        if (TapButtonOf(finish, {"btnClose", "btnContinue", "btnNext", "btnClaim"})) {
            inMatch_ = false;
            reported_ = false;
        }
        return;
    }
    if (UIUnlocked* note = UIUnlocked::Instance(); IsOpen(note)) {
        TapButtonOf(note->node(), {"btnClose"});
        return;
    }
    if (UILeageReward* reward = UILeageReward::Instance(); IsOpen(reward)) {
        TapButtonOf(reward->node(), {"btnClose"});
        return;
    }
    if (UIPreShow* show = UIPreShow::Instance(); IsOpen(show)) {
        if (TapButtonOf(show->node(), {"btnStart"})) {
            opponent_ = cm && cm->enemy.name ? *cm->enemy.name : "?";
            winsBefore_ = league && league->player ? league->player->win : 0;
            matchBefore_ = league ? league->match : 0;
            inMatch_ = true;
            reported_ = false;
        }
        return;
    }
    UILeage* hub = UILeage::Instance();
    if (!inMatch_ && IsOpen(hub)) {
        if (played_ >= target_) {
            done_ = true;
            return;
        }
        TapButtonOf(hub->node(), {"btnPlay"});
        return;
    }
    // A result screen without a match the bot started (or a match on the way): the fight bot
    // steers inside the match.
    if (inMatch_) SteerFight();
}

void CareerBot::SteerFight() {
    fightBot_.Step();
}

}  // namespace ringside
