/*
 * Turns two fighters and two ready-made rolls into an outcome, drawing no random numbers itself,
 * so equal input gives equal results.
 */
#include "game/fight/PunchRules.h"

namespace ringside {

// A rate of 30 puts the threshold at 70: a roll of 70 hits, 69.9 misses.
bool RollHits(float roll, int rate) {
    return roll >= 100.0f - static_cast<float>(rate);
}

PunchOutcome ResolvePunch(const PunchFighter& attacker, const PunchFighter& defender,
                          const PunchRolls& rolls, float blockSeconds) {
    PunchOutcome out;
    if (attacker.blocked || defender.blocked) {
        out.blocked = true;
        return out;
    }
    out.crit = RollHits(rolls.crit, attacker.critRate);
    out.stun = RollHits(rolls.stun, attacker.stunRate);
    out.damage = attacker.power * (out.crit ? kCritFactor : 1.0f);
    // Cut, not rounded: a power of 7.5 costs 7 points plain, but 15 on a crit.
    out.hpLoss = static_cast<int>(out.damage);
    out.knockBack = defender.position - attacker.position;
    out.defenderBlock = out.stun ? kStunFactor * blockSeconds : blockSeconds;
    out.recoil = -out.knockBack;
    out.attackerBlock = 0;
    return out;
}

}  // namespace ringside
