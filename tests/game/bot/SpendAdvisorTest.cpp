// The spend advisor on a small hand-made catalogue: the strength it counts, the best value per
// coin among what the wallet reaches, free wearing first, caps, and nothing when nothing helps.
#include <gtest/gtest.h>

#include "game/bot/SpendAdvisor.h"
#include "game/progression/EquiptmentDataset.h"
#include "game/progression/PlayerData.h"

namespace ringside {
namespace {

// Two items per slot; item 0 is the starter: hp 30 + 20, power 1 + 2 + 1.
EquiptmentDataset Catalogue() {
    EquiptmentDataset c;
    c.hairs = {{"Bald", {}, 1, 0}, {"Mohawk", {}, 2, 40}};                      // +1 power
    c.shirts = {{"Vest", {}, {}, {}, 30, 0}, {"Robe", {}, {}, {}, 80, 90}};     // +50 hp
    c.gloves = {{"Mitts", {}, 2, 0}, {"Red Gloves", {}, 6, 300}};               // +4 power
    c.pants = {{"Shorts", {}, {}, {}, 20, 0}, {"Trunks", {}, {}, {}, 25, 10}};  // +5 hp
    c.shoes = {{"Socks", {}, 1, 0}, {"Boots", {}, 1, 5}};                       // no gain
    return c;
}

PlayerData Starter() {
    PlayerData p;
    p.critRate = 10;
    p.stunRate = 10;
    p.critPrice = 100;
    p.stunPrice = 100;
    p.hair = p.shirt = p.glove = p.pant = p.shoe = EquiptmentData{{0}, 0};
    return p;
}

TEST(SpendAdvisor, StrengthIsHitPointsTimesPowerTimesBothRates) {
    EXPECT_DOUBLE_EQ(Strength({50, 4, 10, 10}), 50 * 4 * 1.1 * 1.1);
    EXPECT_DOUBLE_EQ(Strength({100, 2, 0, 100}), 100 * 2 * 1.0 * 2.0);
    EXPECT_DOUBLE_EQ(Strength({0, 9, 50, 50}), 0);
    const FighterStats s = StatsOf(Starter(), Catalogue());
    EXPECT_EQ(s.hp, 50);
    EXPECT_EQ(s.power, 4);
    EXPECT_EQ(s.crit, 10);
    EXPECT_EQ(s.stun, 10);
}

TEST(SpendAdvisor, OutfitTotalsAreCappedAsTheFightersAre) {
    EquiptmentDataset c = Catalogue();
    c.shirts[1].hp = 95;  // 95 + 20 worn -> 100
    c.gloves[1].power = 120;
    PlayerData p = Starter();
    p.shirt = EquiptmentData{{0, 1}, 1};
    p.glove = EquiptmentData{{0, 1}, 1};
    const FighterStats s = StatsOf(p, c);
    EXPECT_EQ(s.hp, 100);
    EXPECT_EQ(s.power, 100);
    // Already at both caps: better trousers add nothing and are not advised.
    const auto next = AdviseNextPurchase(1000, c, p);
    ASSERT_TRUE(next);
    EXPECT_NE(next->atlas, Atlas::pant);
}

// What the wallet reaches decides among options of different value per coin. The starter's
// strength is 50 x 4 x 1.21 = 242; per coin the robe gives 242 / 90 = 2.69, the trunks
// 24.2 / 10 = 2.42, the mohawk 60.5 / 40 = 1.51, the red gloves 242 / 300 = 0.81, a training
// 2.2 / 100; the boots give nothing.
TEST(SpendAdvisor, PicksTheMostStrengthPerCoinThatTheCoinsReach) {
    struct Case {
        double coins;
        const char* name;  // nullptr: nothing to buy
        double price;
        double gain;
    };
    const Case cases[] = {
        {1000, "Robe", 90, 242},  {90, "Robe", 90, 242}, {89, "Trunks", 10, 24.2},
        {10, "Trunks", 10, 24.2}, {9, nullptr, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        const auto next = AdviseNextPurchase(c.coins, Catalogue(), Starter());
        if (!c.name) {
            EXPECT_FALSE(next);
            continue;
        }
        ASSERT_TRUE(next);
        EXPECT_EQ(next->kind, Purchase::Kind::item);
        EXPECT_EQ(next->name, c.name);
        EXPECT_EQ(next->price, c.price);
        EXPECT_NEAR(next->gain, c.gain, 1e-9);
    }
    // With the trunks worn (hp 55): the robe still leads when reachable (hp capped at 100:
    // 217.8 / 90), with 50 coins the mohawk does (66.55 / 40) ahead of a training.
    PlayerData p = Starter();
    p.pant = EquiptmentData{{0, 1}, 1};
    const auto rich = AdviseNextPurchase(1000, Catalogue(), p);
    ASSERT_TRUE(rich);
    EXPECT_EQ(rich->atlas, Atlas::shirt);
    EXPECT_EQ(rich->index, 1);
    EXPECT_NEAR(rich->gain, 217.8, 1e-9);
    const auto poor = AdviseNextPurchase(50, Catalogue(), p);
    ASSERT_TRUE(poor);
    EXPECT_EQ(poor->atlas, Atlas::hair);
    EXPECT_EQ(poor->name, "Mohawk");
}

TEST(SpendAdvisor, TrainingWhenItIsTheBestBuyAndTheRateAfterIt) {
    EquiptmentDataset c = Catalogue();
    for (auto* price :
         {&c.hairs[1].price, &c.shirts[1].price, &c.gloves[1].price, &c.pants[1].price})
        *price = 100000;
    PlayerData p = Starter();
    p.critPrice = 150;  // stun is cheaper for the same gain
    const auto next = AdviseNextPurchase(200, c, p);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->kind, Purchase::Kind::stun);
    EXPECT_EQ(next->rate, 11);
    EXPECT_EQ(next->price, 100);
    // At 99 the training reaches 100; at 100 it is never advised again.
    p.stunRate = 99;
    p.critRate = 100;
    const auto last = AdviseNextPurchase(1000, c, p);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->kind, Purchase::Kind::stun);
    EXPECT_EQ(last->rate, 100);
    p.stunRate = 100;
    EXPECT_FALSE(AdviseNextPurchase(1000, c, p));
    // Too poor for either training: nothing.
    p.stunRate = 10;
    EXPECT_FALSE(AdviseNextPurchase(99, c, p));
}

TEST(SpendAdvisor, WearingABetterOwnedItemComesFirstAndCostsNothing) {
    PlayerData p = Starter();
    p.glove = EquiptmentData{{0, 1}, 0};  // owns the red gloves but wears the mitts
    for (double coins : {0.0, 5000.0}) {
        const auto next = AdviseNextPurchase(coins, Catalogue(), p);
        ASSERT_TRUE(next);
        EXPECT_EQ(next->kind, Purchase::Kind::wear);
        EXPECT_EQ(next->atlas, Atlas::gloves);
        EXPECT_EQ(next->index, 1);
        EXPECT_EQ(next->price, 0);
    }
    // A worse owned item is never put on.
    p.glove = EquiptmentData{{0, 1}, 1};
    const auto next = AdviseNextPurchase(0, Catalogue(), p);
    EXPECT_FALSE(next);
}

TEST(SpendAdvisor, ASlotMissingFromTheRecordIsLeftAlone) {
    PlayerData p = Starter();
    p.pant.reset();  // the trunks would be the best buy
    const auto next = AdviseNextPurchase(1000, Catalogue(), p);
    ASSERT_TRUE(next);
    EXPECT_NE(next->atlas, Atlas::pant);
}

}  // namespace
}  // namespace ringside
