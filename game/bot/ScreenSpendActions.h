#pragma once
// The career bot's purchases made as a player makes them, through the hub's gym and shop:
//   training: GYM on the hub, the crit or stun row's button, the buy button, then back twice
//             (to the overview, and out);
//   gear:     SHOP on the hub, the category's tab, a drag of the item row until the item's
//             cell is among the shown ones, the cell, BUY, OK on the unlocked notice, then
//             close; wearing an owned item is the cell's tap alone.
// First visits show a hint over the gym or the shop; it is tapped away like any player does.
// Each purchase is one visit: it is done once its effect shows in the player record and
// every screen it opened is closed again. A visit that makes no headway for kPatience steps,
// or a buy button that took the tap and charged nothing, ends it as failed, also with the
// screens closed, so the hub is left as it was found.
#include <functional>
#include <optional>

#include "engine/core/Math.h"
#include "game/bot/SpendActions.h"

namespace eng {
class Node;
}

namespace ringside {

class SnapScroll;

class ScreenSpendActions : public SpendActions {
  public:
    // Presses a node's centre now and releases it on the next frame; the caller then lets the
    // screens settle before the next Apply. False when the node cannot be tapped.
    using Tap = std::function<bool(eng::Node*)>;

    explicit ScreenSpendActions(Tap tap) : tap_(std::move(tap)) {}

    Status Apply(const Purchase& purchase) override;

    // Visits so far: screens opened from the hub and unlocked notices closed on the way.
    struct Visits {
        int gym = 0, shop = 0, notices = 0, drags = 0;
    };
    const Visits& Made() const { return visits_; }

    static constexpr int kPatience = 900;  // steps without headway before a visit gives up
    static constexpr int kDragFrames = 6;  // frames a drag of the item row takes
    // How far the item row travels, held and gliding out, for each pixel the pointer moves.
    static constexpr float kRowPerPointer = 0.9f;

  private:
    bool Complete(const Purchase& p) const;
    // Closes what the visit left open, one tap at a time; false once nothing is.
    bool Leave();
    Status Gym(const Purchase& p);
    Status Shop(const Purchase& p);
    // Drags the item row so that cell `index` comes into the shown stretch.
    void StartDrag(SnapScroll& row, eng::Node& content, int index);
    bool StepDrag();
    bool TapPressable(eng::Node* node);
    Status Finish(Status outcome);

    Tap tap_;
    Visits visits_;
    bool started_ = false;
    std::optional<Status> outcome_;  // decided: closing the screens before answering it
    double coinsBefore_ = 0;
    bool cellTapped_ = false;
    bool buyTapped_ = false;
    int steps_ = 0;  // steps of this visit
    struct Drag {
        eng::Vec2 from, to;
        int frame = 0;
    };
    std::optional<Drag> drag_;
};

}  // namespace ringside
