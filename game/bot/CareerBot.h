#pragma once
// A bot that plays the career through the real screens: it taps the buttons a player would
// tap (through eng::input(), at the buttons' window rects): PLAY on the league, FIGHT! on the
// pre-show, a touch to close the drag hint; the fight bot steers during a match. The revive
// offer is declined in the odd offers of the run and taken in the even ones (tap revive, let
// the video card run to its end), so both ways are played. Other ad cards are closed, the
// result screen is closed after its counters ran, and each match is reported in one line.
// At the league, before each match, it spends its coins as the spend advisor says, one
// purchase after another, each through the gym's or the shop's screens (a line each: "bought Red
// Gloves for 300 coins", "trained crit to 12%"), and the end of each season gets a line of its own
// ("season 1 over: rank 4, reward 0 coins"); seasons are counted from 1 in each run. Between
// matches RewardsBot claims the daily reward, spins the wheel and claims quests.
//
// As an engine system it acts in frameBegin, so it must be added before the UiSystem (which
// delivers the pointer in its own frameBegin). Tests may instead call Step() before each
// headless frame.
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "game/bot/FightBot.h"
#include "game/bot/RewardsBot.h"
#include "game/bot/ScreenSpendActions.h"

namespace eng {
class Node;
}

namespace ringside {

class CareerBot : public eng::System {
  public:
    // One line per finished match.
    struct MatchReport {
        int number = 0;  // the match of the season, as the pre-show headline counts it
        std::string opponent;
        bool won = false;
        bool revived = false;  // a revive offer was taken in this match
        double coins = 0;
        int points = 0;
        int rank = 0;  // 1-based place in the table after the match
    };

    // How the bot plays beyond tapping the screens.
    struct Settings {
        bool spend = true;  // buys gear and training at the hub between matches
        bool steer = true;  // false: never touches the stick (an idle player)
    };

    CareerBot(int matches, std::ostream& out) : CareerBot(matches, out, Settings{}) {}
    CareerBot(int matches, std::ostream& out, Settings settings)
        : target_(matches),
          out_(&out),
          settings_(settings),
          screenActions_([this](eng::Node* n) { return TapNode(n); }),
          rewards_(out, [this](eng::Node* n) { return TapNode(n); }) {}

    // The visits its own purchases made to the gym and the shop.
    const ScreenSpendActions::Visits& SpendVisits() const { return screenActions_.Made(); }

    void frameBegin(eng::Engine&) override { Step(); }

    // Looks at the screens and acts for this frame.
    void Step();
    // True once the target number of matches has been played and the league is back.
    bool Done() const { return done_; }
    int Played() const { return played_; }
    // Revive offers seen, and how many of them were taken.
    int Offers() const { return offers_; }
    int Revives() const { return revives_; }
    const std::optional<MatchReport>& LastReport() const { return last_; }
    // Whether it visits the reward screens between matches (on by default).
    void SetRewardVisits(bool on) { rewardVisits_ = on; }
    // Coins the reward screens paid on its visits.
    double RewardCoins() const { return rewards_.Paid(); }
    // Coins spent in this run, and purchases made (wearing an owned item counts, for 0).
    double Spent() const { return spent_; }
    int Purchases() const { return purchases_; }
    // Writes the league table (rank, name, wins, losses, points).
    void PrintTable(std::ostream& out) const;

  private:
    // Presses at the centre of the node's rect this frame and releases it on the next.
    bool TapNode(eng::Node* node);
    bool TapButtonOf(eng::Node* screen, std::initializer_list<const char*> names);
    // Presses at a window point this frame and releases it on the next.
    void TapAt(eng::Vec2 at);
    // True when an ad card was on screen (and was either left to run or closed).
    bool HandleAdCard();
    bool HandleRevive();
    void Report(eng::Node* finish);
    // At the league: goes on with the purchase under way or starts the next advised one.
    // False when there is nothing (more) to buy.
    bool Spend();
    void PrintPurchase(const Purchase& p);

    int target_;
    std::ostream* out_;
    Settings settings_;
    int played_ = 0;
    bool done_ = false;
    int cooldown_ = 30;  // frames to wait before the next action (screens settle, 1/60 s each)
    std::optional<eng::Vec2> release_;  // a tap to finish next frame
    bool inMatch_ = false;              // FIGHT! was pressed and the result not closed yet
    bool reported_ = false;             // the open result screen has been reported
    bool offerSeen_ = false;            // the open revive offer has been counted
    bool watching_ = false;             // the revive video was asked for: let its card run
    bool declineOffer_ = false;         // the video could not come (offline): say no instead
    bool revivedThisMatch_ = false;
    int offers_ = 0;
    int revives_ = 0;
    std::string opponent_;
    FightBot fightBot_;
    ScreenSpendActions screenActions_;
    std::optional<Purchase> buying_;  // the purchase under way
    double spent_ = 0;
    int purchases_ = 0;
    int season_ = 1;                    // seasons counted from 1 in this run
    std::optional<int> seasonEndRank_;  // the last match of a season was played at this rank
    double coinsAtSeasonEnd_ = 0;       // the wallet when that match was reported
    bool spendBlocked_ = false;         // a purchase failed: no more until the next match
    std::optional<MatchReport> last_;
    RewardsBot rewards_;  // daily reward, lucky wheel and quests between matches
    bool rewardVisits_ = true;
};

}  // namespace ringside
