#include "game/bot/CareerBot.h"

#include <iomanip>

#include "engine/ads/AdCard.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "game/core/Singleton.h"
#include "game/progression/CharacterManager.h"
#include "game/progression/CurrencyManager.h"
#include "game/progression/EquiptmentManger.h"
#include "game/screens/UIGameplay.h"
#include "game/ui/UIManager.h"

namespace ringside {

namespace {
constexpr int kSettleFrames = 20;  // frames between two taps, so each screen is seen drawn
// Frames the result screen stays before the bot closes it: its counters start after 2 s
// and run one unit per frame.
constexpr int kResultFrames = 200;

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

void CareerBot::TapAt(eng::Vec2 at) {
    eng::input().pressPointer(at);
    release_ = at;
    cooldown_ = kSettleFrames;
}

bool CareerBot::TapNode(eng::Node* node) {
    eng::UiRect* r = node && node->activeInHierarchy() ? node->get<eng::UiRect>() : nullptr;
    if (!r) return false;
    TapAt(r->screenRect().center());
    return true;
}

bool CareerBot::TapButtonOf(eng::Node* screen, std::initializer_list<const char*> names) {
    eng::UiButton* b = FindButton(screen, names);
    return b && TapNode(b->node());
}

void CareerBot::Report(eng::Node* finish) {
    CharacterManager* cm = Singleton<CharacterManager>::Instance();
    const LeaguageData* league = cm ? cm->GetLeaguageData() : nullptr;
    ++played_;
    MatchReport r;
    r.opponent = opponent_;
    r.revived = revivedThisMatch_;
    eng::Node* victory = finish->find("panel/lblVictory");
    r.won = victory && victory->activeSelf();
    if (league && league->player) {
        cm->RankSort();
        r.number = league->match;
        r.points = league->player->point;
        r.rank = league->player->rank + 1;
    }
    const CurrencyManager* wallet = Singleton<CurrencyManager>::Instance();
    r.coins = wallet ? wallet->GetCurrency(Currency::coin) : 0;
    last_ = r;
    if (league && cm->GetTotalMatch() > 0 && league->match >= cm->GetTotalMatch()) {
        seasonEndRank_ = r.rank;
        coinsAtSeasonEnd_ = r.coins;
    }
    *out_ << "match " << r.number << ": vs " << r.opponent << " - " << (r.won ? "WIN" : "LOSS")
          << (r.revived ? " (revived)" : "") << ", coins " << static_cast<long long>(r.coins)
          << ", points " << r.points << ", rank " << r.rank << "\n"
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

void CareerBot::PrintPurchase(const Purchase& p) {
    switch (p.kind) {
        case Purchase::Kind::crit:
        case Purchase::Kind::stun:
            *out_ << "trained " << (p.kind == Purchase::Kind::crit ? "crit" : "stun") << " to "
                  << p.rate << "% for " << static_cast<long long>(p.price) << " coins\n";
            break;
        case Purchase::Kind::wear:
            *out_ << "wore " << p.name << "\n";
            break;
        case Purchase::Kind::item:
            *out_ << "bought " << p.name << " for " << static_cast<long long>(p.price)
                  << " coins\n";
            break;
    }
    *out_ << std::flush;
}

bool CareerBot::Spend() {
    if (!buying_) {
        CharacterManager* cm = Singleton<CharacterManager>::Instance();
        const EquiptmentManger* shop = Singleton<EquiptmentManger>::Instance();
        const CurrencyManager* wallet = Singleton<CurrencyManager>::Instance();
        if (!cm || !cm->GetPlayerData() || !shop || !shop->equiptmentDataset || !wallet)
            return false;
        buying_ = AdviseNextPurchase(wallet->GetCurrency(Currency::coin), *shop->equiptmentDataset,
                                     *cm->GetPlayerData());
        if (!buying_) return false;
    }
    switch (screenActions_.Apply(*buying_)) {
        case SpendActions::Status::busy:
            return true;
        case SpendActions::Status::done:
            spent_ += buying_->price;
            ++purchases_;
            PrintPurchase(*buying_);
            buying_.reset();
            cooldown_ = 2;  // the next advice reads the records this one changed
            return true;
        case SpendActions::Status::failed:
            break;
    }
    // A purchase that cannot go through stops the shopping until the next match.
    *out_ << "could not buy " << (buying_->name.empty() ? "training" : buying_->name) << "\n";
    buying_.reset();
    spendBlocked_ = true;
    return false;
}

bool CareerBot::HandleAdCard() {
    eng::Scene* scene = eng::Scene::current();
    const eng::AdCard* card = scene ? eng::AdCard::Find(*scene) : nullptr;
    if (!card) return false;
    // The revive video is watched to its end; any other ad is closed as a player would.
    if (!watching_ && !card->ended()) TapNode(card->node()->find("panel/btnClose"));
    return true;
}

bool CareerBot::HandleRevive() {
    eng::Node* revive = OpenScreen("UIRevice");
    if (!revive) {
        offerSeen_ = false;
        watching_ = false;
        declineOffer_ = false;
        return false;
    }
    if (!offerSeen_) {
        offerSeen_ = true;
        ++offers_;
    }
    if (watching_) return true;  // the video's outcome is on its way
    if (offers_ % 2 == 1 || declineOffer_) {
        TapButtonOf(revive, {"btnClose"});
    } else if (TapButtonOf(revive, {"btnRevival"})) {
        watching_ = true;
        revivedThisMatch_ = true;
        ++revives_;
    }
    return true;
}

void CareerBot::Step() {
    if (release_) {  // finish the tap begun last frame
        eng::input().releasePointer(*release_);
        release_.reset();
        return;
    }
    if (cooldown_ > 0) {
        --cooldown_;
        return;
    }
    eng::Node* finish = OpenScreen("UIFinish");
    eng::Node* revive = OpenScreen("UIRevice");
    UIGameplay* hud = OpenScreen("UIGameplay") ? UIGameplay::Instance() : nullptr;
    const bool hint = hud && hud->tutorial && hud->tutorial->activeSelf();
    // Anything but plain steering needs the thumb off the stick first (one pointer).
    const bool steering = inMatch_ && hud && !finish && !revive && !hint;
    if (!steering && fightBot_.IsPressing()) {
        fightBot_.Release();
        return;
    }
    if (HandleAdCard()) return;
    if (finish) {
        if (!reported_) {
            reported_ = true;
            Report(finish);
            cooldown_ = kResultFrames;
            return;
        }
        if (TapButtonOf(finish, {"btnClose"})) {
            inMatch_ = false;
            reported_ = false;
            revivedThisMatch_ = false;
        }
        return;
    }
    // Offline, the revive video ends in the no-connection notice over the offer: press OK,
    // then decline the offer, since no video will come.
    if (eng::Node* offline = OpenScreen("UIDisconnect")) {
        if (TapButtonOf(offline, {"btnClose"}) && watching_) {
            watching_ = false;
            declineOffer_ = true;
            revivedThisMatch_ = false;
            --revives_;
        }
        return;
    }
    if (HandleRevive()) return;
    // A purchase under way goes on through its screens, the unlocked notice it opens included.
    if (buying_ && !inMatch_) {
        Spend();
        return;
    }
    for (const char* note : {"UIUnlocked", "UILeageReward", "UISeasonEnd"})
        if (eng::Node* n = OpenScreen(note)) {
            TapButtonOf(n, {"btnClose"});
            return;
        }
    if (eng::Node* show = OpenScreen("UIPreShow")) {
        CharacterManager* cm = Singleton<CharacterManager>::Instance();
        if (TapButtonOf(show, {"btnStart"})) {
            // The pre-show has drawn the opponent and the sides when it opened.
            opponent_ = cm && cm->enemy.name ? *cm->enemy.name : "?";
            inMatch_ = true;
            reported_ = false;
            revivedThisMatch_ = false;
        }
        return;
    }
    if (hint) {
        // The drag hint holds the match still until the first touch, on the stick's side.
        const eng::Screen& s = eng::screen();
        TapAt({fightBot_.touchPoint.x * static_cast<float>(s.width),
               fightBot_.touchPoint.y * static_cast<float>(s.height)});
        return;
    }
    if (eng::Node* hub = OpenScreen("UILeage"); hub && !inMatch_) {
        if (seasonEndRank_) {
            const CurrencyManager* wallet = Singleton<CurrencyManager>::Instance();
            const double now = wallet ? wallet->GetCurrency(Currency::coin) : 0;
            *out_ << "season " << season_++ << " over: rank " << *seasonEndRank_ << ", reward "
                  << static_cast<long long>(now - coinsAtSeasonEnd_) << " coins\n"
                  << std::flush;
            seasonEndRank_.reset();
        }
        if (played_ >= target_) {
            done_ = true;
            return;
        }
        if (rewardVisits_ && rewards_.Step(hub)) return;
        if (settings_.spend && !spendBlocked_ && Spend()) return;
        if (TapButtonOf(hub, {"btnPlay"})) spendBlocked_ = false;
        return;
    }
    if (steering && settings_.steer) fightBot_.Step();
}

}  // namespace ringside
