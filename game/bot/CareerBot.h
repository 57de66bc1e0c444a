#pragma once
// A bot that plays the career through the real screens: it taps the buttons a player would
// tap (through eng::input(), at the buttons' window rects), lets the fight bot steer during
// a match, declines the revive offer, closes the result screen, and reports each match.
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

namespace eng {
class Node;
}

namespace ringside {

class CareerBot : public eng::System {
  public:
    // One line per finished match.
    struct MatchReport {
        int number = 0;  // matches played by the bot, from 1
        std::string opponent;
        bool won = false;
        double coins = 0;
        int points = 0;
        int rank = 0;  // 1-based place in the table after the match
    };

    CareerBot(int matches, std::ostream& out) : target_(matches), out_(&out) {}

    void frameBegin(eng::Engine&) override { Step(); }

    // Looks at the screens and acts for this frame.
    void Step();
    // True once the target number of matches has been played and the league is back.
    bool Done() const { return done_; }
    int Played() const { return played_; }
    const std::optional<MatchReport>& LastReport() const { return last_; }
    // Writes the league table (rank, name, wins, losses, points).
    void PrintTable(std::ostream& out) const;

  private:
    // Presses at the centre of the node's rect this frame and releases it on the next.
    bool Tap(const std::string& path);
    bool TapButtonOf(eng::Node* screen, std::initializer_list<const char*> names);
    void Report();
    // Steers the player's fighter during a match (the fight's own bot, once it is built).
    void SteerFight();

    int target_;
    std::ostream* out_;
    int played_ = 0;
    bool done_ = false;
    int cooldown_ = 30;  // frames to wait before the next action (screens settle, 1/60 s each)
    std::optional<eng::Vec2> release_;  // a tap to finish next frame
    bool inMatch_ = false;              // start was pressed and no result seen yet
    bool reported_ = false;             // the open result screen has been reported
    std::string opponent_;
    int winsBefore_ = 0;
    int matchBefore_ = 0;
    FightBot fightBot_;
    std::optional<MatchReport> last_;
};

}  // namespace ringside
