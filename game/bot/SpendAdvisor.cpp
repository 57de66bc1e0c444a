/*
 * Scores each possible purchase by computing the fighter's strength as if it were already made,
 * and keeps the best gain per coin. AdviseNextPurchase builds the resulting numbers for the two
 * trainings and for each item not worn, and its consider lambda filters and ranks them. Nothing
 * here changes the player record or the catalogue; the result is only advice.
 */
#include "game/bot/SpendAdvisor.h"

#include <algorithm>
#include <limits>

#include "game/core/GameConfig.h"
#include "game/fight/PunchRules.h"
#include "game/progression/ClothingSlot.h"
#include "game/progression/EquiptmentDataset.h"
#include "game/progression/PlayerData.h"

namespace ringside {

namespace {

const int kCap = static_cast<int>(GameConfig::maxValue);

// A slot missing from the record counts as wearing item 0, so that item's bonus still enters the
// sums.
int Worn(const std::optional<EquiptmentData>& slot) {
    return slot ? slot->equipted : 0;
}

bool Owns(const EquiptmentData& slot, int index) {
    return std::find(slot.unlockeds.begin(), slot.unlockeds.end(), index) != slot.unlockeds.end();
}

// The bonus, price and name of catalogue item `index` of the category.
struct Item {
    int bonus = 0;
    int price = 0;
    std::string name;
};

Item ItemOf(const EquiptmentDataset& c, const ClothingSlot& slot, int index) {
    const ClothingItem item = slot.item(c, index);
    return {item.bonus, item.price, item.name.value_or("")};
}

// The uncapped sums of the worn outfit, the item of `atlas` replaced by `index` when given.
struct Sums {
    int hp = 0;
    int power = 0;
};

}  // namespace

double Strength(const FighterStats& s) {
    // The expected damage of a punch: a crit (crit % of them) does kCritFactor times as much.
    const double crits = 1.0 + s.crit / 100.0 * (kCritFactor - 1);
    // Because the factors multiply, a fighter with 0 hp or 0 power has strength 0 whatever the
    // rest. With hp 50, power 40, crit 0 and stun 10 it is 50 x 40 x 1 x 1.1 = 2200.
    return static_cast<double>(s.hp) * s.power * crits * (1.0 + s.stun / 100.0);
}

namespace {

Sums SumsOf(const PlayerData& player, const EquiptmentDataset& catalogue,
            std::optional<Atlas> swapped = std::nullopt, int index = 0) {
    Sums sums;
    for (const ClothingSlot& slot : ClothingSlots()) {
        if (!slot.owned) continue;  // skin and face give no bonus
        // With no swap given, the empty optional equals no category, so each slot uses its worn
        // item.
        const int worn = swapped == slot.atlas ? index : Worn(player.*slot.owned);
        const int bonus = ItemOf(catalogue, slot, worn).bonus;
        (slot.gives == SlotGives::hp ? sums.hp : sums.power) += bonus;
    }
    return sums;
}

// The cap applies to the finished sum, so near it a big bonus gains little: an hp sum going from
// 95 to 105 counts as 100, a gain of 5.
FighterStats WithSums(const PlayerData& player, Sums sums) {
    return {std::min(sums.hp, kCap), std::min(sums.power, kCap), player.critRate, player.stunRate};
}

int Trained(int rate) {
    return std::min(rate + GameConfig::upgradePercent, 100);
}

}  // namespace

FighterStats StatsOf(const PlayerData& player, const EquiptmentDataset& catalogue) {
    return WithSums(player, SumsOf(player, catalogue));
}

std::optional<Purchase> AdviseNextPurchase(double coins, const EquiptmentDataset& catalogue,
                                           const PlayerData& player) {
    const FighterStats now = StatsOf(player, catalogue);
    const double base = Strength(now);
    std::optional<Purchase> best;
    double bestValue = 0;  // strength per coin; a free option counts as infinite

    auto consider = [&](Purchase p, const FighterStats& after) {
        p.gain = Strength(after) - base;
        // Options that add nothing are dropped, with 1e-9 absorbing rounding; a price equal to the
        // coins is still affordable.
        if (p.gain <= 1e-9 || p.price > coins) return;
        const double value =
            p.price <= 0 ? std::numeric_limits<double>::infinity() : p.gain / p.price;
        // A gain of 300 for 100 coins (3 each) beats 500 for 250 (2 each). Free options tie at
        // infinity and price 0, so the first one found stays.
        if (!best || value > bestValue || (value == bestValue && p.price < best->price)) {
            best = p;
            bestValue = value;
        }
    };

    if (player.critRate < 100) {
        FighterStats after = now;
        after.crit = Trained(player.critRate);
        Purchase training;
        training.kind = Purchase::Kind::crit;
        training.price = player.critPrice;
        // ScreenSpendActions compares this target with the player's rate to tell when the training
        // has gone through.
        training.rate = after.crit;
        consider(training, after);
    }
    if (player.stunRate < 100) {
        FighterStats after = now;
        after.stun = Trained(player.stunRate);
        Purchase training;
        training.kind = Purchase::Kind::stun;
        training.price = player.stunPrice;
        training.rate = after.stun;
        consider(training, after);
    }
    for (const ClothingSlot& slot : ClothingSlots()) {
        if (!slot.owned) continue;  // skin and face are chosen, not bought as items
        const std::optional<EquiptmentData>& record = player.*slot.owned;
        if (!record) continue;  // a slot missing from the record cannot take an item
        const EquiptmentData& data = *record;
        for (int i = 0; i < slot.count(catalogue); ++i) {
            if (i == data.equipted) continue;
            const Item item = ItemOf(catalogue, slot, i);
            const bool owned = Owns(data, i);
            Purchase p{.kind = owned ? Purchase::Kind::wear : Purchase::Kind::item,
                       .atlas = slot.atlas,
                       .index = i,
                       .price = owned ? 0.0 : static_cast<double>(item.price),
                       .name = item.name};
            // The whole outfit is summed again with the swap, so the replaced item's bonus is
            // lost: 15 offered against 10 worn adds 5.
            consider(p, WithSums(player, SumsOf(player, catalogue, slot.atlas, i)));
        }
    }
    return best;
}

}  // namespace ringside
