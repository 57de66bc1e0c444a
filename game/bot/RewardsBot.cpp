/*
 * Claims rewards step by step, with at most one accepted tap in each Step. An open reward screen
 * takes the step before the hub does, and its handler notes the claim in a field of its own, where
 * -1 means none is pending. A claim is settled when the manager's record shows the change, not
 * when the tap succeeds, and only then do the coins enter paid_. The three handlers share waited_
 * as one patience counter.
 */
#include "game/bot/RewardsBot.h"

#include "engine/core/Node.h"
#include "engine/ui/UiButton.h"
#include "game/progression/CheckInRewardManager.h"
#include "game/progression/FortuneManager.h"
#include "game/progression/QuestManager.h"
#include "game/progression/SpinController.h"
#include "game/screens/CoinFlight.h"
#include "game/screens/HubRewards.h"
#include "game/screens/UICheckIn.h"
#include "game/screens/UIFortune.h"
#include "game/screens/UIQuest.h"

namespace ringside {

namespace {
// The screen's node while it is open and not closing.
template <class T>
eng::Node* Open() {
    T* screen = T::Instance();
    eng::Node* n = screen ? screen->node() : nullptr;
    return n && n->activeInHierarchy() && !n->isDestroying() ? n : nullptr;
}

bool Pressable(eng::Node* screen, const char* path) {
    eng::Node* n = screen ? screen->find(path) : nullptr;
    eng::UiButton* b = n && n->activeInHierarchy() ? n->get<eng::UiButton>() : nullptr;
    return b && b->isInteractable();
}

template <class T>
bool Landing(T* screen) {
    return screen && screen->flight && screen->flight->IsFlying();
}
}  // namespace

// Answers false for the first 299 waiting steps after a tap and true on the 300th, when the count
// starts again from zero.
bool RewardsBot::GaveUp() {
    if (++waited_ < kPatience) return false;
    waited_ = 0;
    return true;
}

// Pressable runs first, so tap_ gets a node that was found and is active. Only an accepted tap
// restarts the patience count.
bool RewardsBot::TapNamed(eng::Node* screen, const char* path) {
    if (!Pressable(screen, path) || !tap_(screen->find(path))) return false;
    waited_ = 0;
    return true;
}

bool RewardsBot::Step(eng::Node* hub) {
    if (eng::Node* s = Open<UICheckIn>()) return OnDaily(s);
    if (eng::Node* s = Open<UIFortune>()) return OnWheel(s);
    if (eng::Node* s = Open<UIQuest>()) return OnQuest(s);
    if (!hub) return false;
    // A reward whose button cannot be pressed falls through to the next one, so it does not block
    // the others.
    if (HubRewards::DailyWaiting() && TapNamed(hub, "btnDaily")) return true;
    if (HubRewards::WheelWaiting() && TapNamed(hub, "btnWheel")) return true;
    if (HubRewards::QuestWaiting() && TapNamed(hub, "btnQuest")) return true;
    return false;
}

bool RewardsBot::OnDaily(eng::Node* screen) {
    const CheckInRewardManager* manager = CheckInRewardManager::Instance();
    if (dailyIndex_ >= 0 && manager && manager->IsRewarded(dailyIndex_)) {
        *out_ << "daily reward: " << manager->GetReward(dailyIndex_).value << " coins\n";
        paid_ += manager->GetReward(dailyIndex_).value;
        dailyIndex_ = -1;
    }
    if (Landing(UICheckIn::Instance())) return true;
    const int waiting = UICheckIn::WaitingIndex(manager);
    if (waiting >= 0 && dailyIndex_ < 0 && TapNamed(screen, "panel/btnClaim")) {
        dailyIndex_ = waiting;
        return true;
    }
    if (dailyIndex_ >= 0 && !GaveUp()) return true;  // the claim's tap is still on its way
    dailyIndex_ = -1;
    TapNamed(screen, "panel/btnClose");
    return true;
}

bool RewardsBot::OnWheel(eng::Node* screen) {
    UIFortune* wheel = UIFortune::Instance();
    FortuneManager* fm = FortuneManager::Instance();
    if (!wheel || !fm) {
        TapNamed(screen, "panel/btnClose");
        return true;
    }
    // Turns are compared only once the wheel stands still, so LastPaid is read after the spin.
    // With 3 turns at the tap, a count of 2 afterwards marks the spin as paid.
    if (wheel->spin && wheel->spin->IsSpinning()) return true;
    const int turns = fm->GetData().turn;
    if (wheelTurns_ >= 0 && turns < wheelTurns_) {
        *out_ << "lucky wheel: " << wheel->LastPaid() << " coins (" << turns
              << (turns == 1 ? " spin left)\n" : " spins left)\n");
        paid_ += wheel->LastPaid();
        wheelTurns_ = -1;
    }
    if (Landing(wheel)) return true;
    if (turns > 0 && wheelTurns_ < 0 && TapNamed(screen, "panel/btnStart")) {
        wheelTurns_ = turns;
        return true;
    }
    if (wheelTurns_ >= 0 && !GaveUp()) return true;
    wheelTurns_ = -1;
    TapNamed(screen, "panel/btnClose");
    return true;
}

bool RewardsBot::OnQuest(eng::Node* screen) {
    const QuestManager* quests = QuestManager::Instance();
    if (questRow_ >= 0) {
        const QuestSaved* q =
            quests ? quests->GetSaved(static_cast<std::size_t>(questRow_)) : nullptr;
        // A paid quest shows as a goal above the one noted at the tap; a quest that has vanished
        // ends the claim without a payment.
        if (!q || q->pupose > questGoal_) {
            if (q) {
                *out_ << "quest reward: " << questReward_ << " coins ("
                      << quests->bases[static_cast<std::size_t>(questRow_)].story << ")\n";
                paid_ += questReward_;
            }
            questRow_ = -1;
        } else if (!GaveUp()) {
            return true;  // the claim's tap is still on its way
        } else {
            // Giving up drops the claim but not the visit: the loop below can tap a still finished
            // quest again in this same step.
            questRow_ = -1;
        }
    }
    if (Landing(UIQuest::Instance())) return true;
    for (std::size_t i = 0; quests && quests->GetSaved(i); ++i) {
        const QuestSaved* q = quests->GetSaved(i);
        const std::string path = "panel/list/quest" + std::to_string(i) + "/btnClaim";
        if (q->collected >= q->pupose && TapNamed(screen, path.c_str())) {
            questRow_ = static_cast<int>(i);
            // Goal and reward are kept from before the claim, since the record holds a higher goal
            // by the time the payment is noticed.
            questGoal_ = q->pupose;
            questReward_ = q->reward;
            return true;
        }
    }
    TapNamed(screen, "panel/btnClose");
    return true;
}

}  // namespace ringside
