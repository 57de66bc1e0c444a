#pragma once
// What a sensible player buys next with the coins in hand: the gear item or gym training that
// adds the most fighting strength per coin among those the wallet can pay for (wearing a better
// item already owned comes first, it is free).
//
// Strength is one number for how well a fighter trades punches over a match:
//   strength = hp x power x (1 + (kCritFactor - 1) x crit/100) x (1 + stun/100)
// hp and power are the outfit's totals (each capped like the fighters', at 100). power x
// (1 + (kCritFactor - 1) x crit/100) is the expected damage of a punch (a crit does
// kCritFactor times a plain punch's damage, game/fight/PunchRules.h), hp is how much of it
// the fighter can take, and (1 + stun/100) counts the punches a stun (a 2.5 s block) denies the
// opponent. Two fighters who land punches equally often finish a match in the ratio of their
// strengths, so more strength per coin is the best buy.
#include <optional>
#include <string>

#include "game/progression/Atlas.h"

namespace ringside {

class EquiptmentDataset;
struct PlayerData;

// A fighter's numbers as the strength counts them.
struct FighterStats {
    int hp = 0;
    int power = 0;
    int crit = 0;  // percent
    int stun = 0;  // percent
};

double Strength(const FighterStats& s);

// The player's numbers: the worn outfit's capped totals and the two gym rates.
FighterStats StatsOf(const PlayerData& player, const EquiptmentDataset& catalogue);

struct Purchase {
    enum class Kind { wear, item, crit, stun };
    Kind kind = Kind::item;
    Atlas atlas = Atlas::hair;  // wear and item: the slot's category
    int index = 0;              // wear and item: the catalogue index
    double price = 0;           // coins (0 to wear what is owned)
    int rate = 0;               // crit and stun: the rate after training, percent
    std::string name;           // the item's display name (wear and item)
    double gain = 0;            // strength added
};

// The next purchase, or nothing when no affordable option makes the fighter stronger. Only
// the five bonus-giving slots (hair, shirt, gloves, trousers, shoes) and the two trainings are
// considered; skins and faces add no strength. Among equal value per coin the cheaper option
// wins, then the earlier one (trainings, then slots in catalogue order).
std::optional<Purchase> AdviseNextPurchase(double coins, const EquiptmentDataset& catalogue,
                                           const PlayerData& player);

}  // namespace ringside
