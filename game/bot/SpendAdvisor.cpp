#include "game/bot/SpendAdvisor.h"

#include <algorithm>
#include <array>
#include <limits>

#include "game/core/GameConfig.h"
#include "game/fight/PunchRules.h"
#include "game/progression/EquiptmentDataset.h"
#include "game/progression/PlayerData.h"

namespace ringside {

namespace {

const int kCap = static_cast<int>(GameConfig::maxValue);

// One wearable slot as the advisor sees it: its bonus-giving items and what is owned and worn.
struct SlotView {
    Atlas atlas;
    const std::optional<EquiptmentData>* data;
};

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

Item ItemOf(const EquiptmentDataset& c, Atlas atlas, int index) {
    switch (atlas) {
        case Atlas::hair: {
            const Hair h = c.GetHair(index);
            return {h.power, h.price, h.name.value_or("")};
        }
        case Atlas::shirt: {
            const Shirt s = c.GetShirt(index);
            return {s.hp, s.price, s.name.value_or("")};
        }
        case Atlas::gloves: {
            const Glove g = c.GetGlove(index);
            return {g.power, g.price, g.name.value_or("")};
        }
        case Atlas::pant: {
            const Pant p = c.GetPant(index);
            return {p.hp, p.price, p.name.value_or("")};
        }
        case Atlas::shoes: {
            const Shoe s = c.GetShoe(index);
            return {s.power, s.price, s.name.value_or("")};
        }
        default:
            return {};
    }
}

int CountOf(const EquiptmentDataset& c, Atlas atlas) {
    switch (atlas) {
        case Atlas::hair:
            return c.GetHair();
        case Atlas::shirt:
            return c.GetShirt();
        case Atlas::gloves:
            return c.GetGlove();
        case Atlas::pant:
            return c.GetPant();
        case Atlas::shoes:
            return c.GetShoe();
        default:
            return 0;
    }
}

bool GivesHp(Atlas atlas) {
    return atlas == Atlas::shirt || atlas == Atlas::pant;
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
    return static_cast<double>(s.hp) * s.power * crits * (1.0 + s.stun / 100.0);
}

namespace {

std::array<SlotView, 5> Slots(const PlayerData& p) {
    return {{{Atlas::hair, &p.hair},
             {Atlas::shirt, &p.shirt},
             {Atlas::gloves, &p.glove},
             {Atlas::pant, &p.pant},
             {Atlas::shoes, &p.shoe}}};
}

Sums SumsOf(const PlayerData& player, const EquiptmentDataset& catalogue,
            std::optional<Atlas> swapped = std::nullopt, int index = 0) {
    Sums sums;
    for (const SlotView& slot : Slots(player)) {
        const int worn = swapped == slot.atlas ? index : Worn(*slot.data);
        const int bonus = ItemOf(catalogue, slot.atlas, worn).bonus;
        (GivesHp(slot.atlas) ? sums.hp : sums.power) += bonus;
    }
    return sums;
}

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
        if (p.gain <= 1e-9 || p.price > coins) return;
        const double value =
            p.price <= 0 ? std::numeric_limits<double>::infinity() : p.gain / p.price;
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
    for (const SlotView& slot : Slots(player)) {
        if (!*slot.data) continue;  // a slot missing from the record cannot take an item
        const EquiptmentData& data = **slot.data;
        for (int i = 0; i < CountOf(catalogue, slot.atlas); ++i) {
            if (i == data.equipted) continue;
            const Item item = ItemOf(catalogue, slot.atlas, i);
            const bool owned = Owns(data, i);
            Purchase p{.kind = owned ? Purchase::Kind::wear : Purchase::Kind::item,
                       .atlas = slot.atlas,
                       .index = i,
                       .price = owned ? 0.0 : static_cast<double>(item.price),
                       .name = item.name};
            consider(p, WithSums(player, SumsOf(player, catalogue, slot.atlas, i)));
        }
    }
    return best;
}

}  // namespace ringside
