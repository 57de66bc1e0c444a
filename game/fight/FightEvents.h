#pragma once
// What the match announces on the event bus for the layers above it (the HUD, the screens,
// the advertising). Records are made fresh by the sender for each raise; the pointers and
// views inside them only live for the call.
#include <string_view>

#include "engine/core/Math.h"
#include "game/core/Eventon.h"
#include "game/fight/Character.h"

namespace eng {
class Node;
}

namespace ringside {

class Unit;
struct PunchOutcome;

// A match is about to begin: the fighters are placed next. The HUD and the fight intro open.
struct MatchOpeningEvent {};
template <>
inline constexpr EventCarried kEventCarried<MatchOpeningEvent> = EventCarried::byValue;

// A match was started from the fight scene's own starter: the league table goes away.
struct MatchStartingEvent {};
template <>
inline constexpr EventCarried kEventCarried<MatchStartingEvent> = EventCarried::byValue;

// The fighters stand in the ring; playerLeft tells which half the player starts in.
struct FightersPlacedEvent {
    bool playerLeft = false;
};
template <>
inline constexpr EventCarried kEventCarried<FightersPlacedEvent> = EventCarried::byValue;

// A fighter's hit points to show: at the start of a match, after a punch and after a revive.
struct HitPointsEvent {
    Character character = Character::None;
    std::string_view name;
    float hp = 0;
    float total = 0;
};
template <>
inline constexpr EventCarried kEventCarried<HitPointsEvent> = EventCarried::byRecord;

// A punch landed and was applied. The HUD shows the struck fighter's hit points and, while it
// is up, the punch's feedback (effects, hit text, shake; see ShowHitFeedback).
struct PunchEvent {
    const PunchOutcome* outcome = nullptr;
    Unit* target = nullptr;
    eng::Vec2 contact;      // world units, where the glove touched
    HitPointsEvent struck;  // the struck fighter's label
};
template <>
inline constexpr EventCarried kEventCarried<PunchEvent> = EventCarried::byRecord;

// The player put a finger on the stick (the drag hint goes away).
struct StickPressedEvent {};
template <>
inline constexpr EventCarried kEventCarried<StickPressedEvent> = EventCarried::byValue;

// Enough matches were finished for a full-screen advertisement.
struct InterstitialDueEvent {};
template <>
inline constexpr EventCarried kEventCarried<InterstitialDueEvent> = EventCarried::byValue;

// The pre-match show closed: the fighters it posed go back to their pool.
struct ShowClosedEvent {};
template <>
inline constexpr EventCarried kEventCarried<ShowClosedEvent> = EventCarried::byValue;

}  // namespace ringside
