#pragma once
// The career bot's visits to the hub's reward screens, through their buttons: it claims the
// daily reward when one waits, spins the lucky wheel while it has turns, and claims finished
// quests, printing a line for each payment ("daily reward: 100 coins"). It closes each screen
// once its coins have landed on the wallet label.
#include <functional>
#include <ostream>
#include <string>

namespace eng {
class Node;
}

namespace ringside {

class RewardsBot {
  public:
    using Tap = std::function<bool(eng::Node*)>;

    RewardsBot(std::ostream& out, Tap tap) : out_(&out), tap_(std::move(tap)) {}

    // Acts on an open reward screen, or opens one from the hub when something waits there.
    // Answers true when it acted (or is waiting on a screen of its own) this step.
    bool Step(eng::Node* hub);
    // Coins paid by the screens it claimed on, so far.
    double Paid() const { return paid_; }

  private:
    bool OnDaily(eng::Node* screen);
    bool OnWheel(eng::Node* screen);
    bool OnQuest(eng::Node* screen);
    bool TapNamed(eng::Node* screen, const char* path);
    // Counts a step spent waiting for a tap's effect; true (and starts over) when it is too
    // long, so a tap that missed never holds the bot.
    bool GaveUp();

    static constexpr int kPatience = 300;  // steps

    std::ostream* out_;
    Tap tap_;
    int dailyIndex_ = -1;  // the reward being claimed
    int wheelTurns_ = -1;  // turns before the spin being watched
    int questRow_ = -1;    // the quest being claimed
    int questGoal_ = 0;    // its goal before the claim
    int questReward_ = 0;  // its reward before the claim
    int waited_ = 0;       // steps since the last tap
    double paid_ = 0;      // coins paid on the visits
};

}  // namespace ringside
