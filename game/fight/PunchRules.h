#pragma once
// The rules of one punch, apart from the scene: from the two fighters and the two rolls to what
// happens. The glove's hit box applies the outcome and announces it; tests call it directly.
#include "engine/core/Math.h"

namespace ringside {

// What the rules need to know of a fighter when a glove touches the other one.
struct PunchFighter {
    eng::Vec2 position;    // world units
    float power = 0;       // damage of a plain punch
    int critRate = 0;      // percent
    int stunRate = 0;      // percent
    bool blocked = false;  // still knocked back from an earlier punch
};

// Uniform draws in [0, 100], one per rate; a roll hits at or above 100 - rate.
struct PunchRolls {
    float crit = 0;
    float stun = 0;
};

struct PunchOutcome {
    bool blocked = false;     // either fighter was still knocked back: nothing happens
    bool crit = false;        // kCritFactor times the damage
    bool stun = false;        // the defender is knocked back kStunFactor times as long
    float damage = 0;         // shown on the hit text
    int hpLoss = 0;           // taken off the defender: the damage, truncated
    eng::Vec2 knockBack;      // the defender's push: from the attacker towards the defender
    float defenderBlock = 0;  // seconds the defender cannot steer
    eng::Vec2 recoil;         // the attacker's push, opposite the defender's
    float attackerBlock = 0;  // seconds; the attacker is pushed but not held
};

inline constexpr float kCritFactor = 2;   // a critical hit does twice a plain punch's damage
inline constexpr float kStunFactor = 10;  // a stun blocks ten times as long as a plain knock

bool RollHits(float roll, int rate);

// `blockSeconds` is how long a plain knock holds the defender.
PunchOutcome ResolvePunch(const PunchFighter& attacker, const PunchFighter& defender,
                          const PunchRolls& rolls, float blockSeconds);

}  // namespace ringside
