// The data sets that ship with the game hold what the rest of the game relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/render/Sprite.h"
#include "game/bot/SpendAdvisor.h"
#include "game/progression/EnemyDataset.h"
#include "game/progression/EquiptmentDataset.h"
#include "support/TestDriver.h"

using namespace ringside;

namespace {

// The ASSERT returns from this helper alone, so a missing path is reported without dereferencing
// the empty optional, and the calling test goes on to its next item.
void ExpectSprite(const std::optional<std::string>& path, const std::string& what) {
    ASSERT_TRUE(path.has_value()) << what;
    EXPECT_NE(eng::findSprite(*path), nullptr) << what << ": " << *path;
}

// The catalogue is checked slot by slot: enough items, a free first item in each slot, no outfit
// above 100 hit points, and a sprite behind every path it names.
TEST(BundledDatasetTest, CatalogueStartsFreeStaysWithin100AndNamesRealSprites) {
    eng::TestDriver driver;
    auto cat = EquiptmentDataset::Load();
    ASSERT_TRUE(cat.has_value());
    EXPECT_GE(cat->GetSkin(), 6);
    EXPECT_GE(cat->GetFace(), 6);
    for (int n : {cat->GetHair(), cat->GetShirt(), cat->GetGlove(), cat->GetPant(), cat->GetShoe()})
        EXPECT_GE(n, 8);
    // One sum covers the seven starter items, so a failure shows the total and not the slot it
    // came from.
    EXPECT_EQ(cat->skins[0].price + cat->faces[0].price + cat->hairs[0].price +
                  cat->shirts[0].price + cat->gloves[0].price + cat->pants[0].price +
                  cat->shoes[0].price,
              0);
    // The best shirt and the best pant are tracked apart, because their sum bounds every pairing:
    // maxima of 60 and 40 just pass, 60 and 41 fail.
    int maxShirt = 0, maxPant = 0;
    for (auto& s : cat->shirts) {
        maxShirt = std::max(maxShirt, s.hp);
        ExpectSprite(s.sprBody, "shirt body");
        ExpectSprite(s.sprUpper, "shirt upper");
        ExpectSprite(s.sprLower, "shirt lower");
    }
    for (auto& p : cat->pants) {
        maxPant = std::max(maxPant, p.hp);
        EXPECT_GT(p.hp, 0);
        ExpectSprite(p.sprBody, "pant body");
        ExpectSprite(p.sprUpper, "pant upper");
        ExpectSprite(p.sprLower, "pant lower");
    }
    EXPECT_LE(maxShirt + maxPant, 100);
    for (auto& f : cat->faces) ExpectSprite(f.spr, "face");
    for (auto& h : cat->hairs) ExpectSprite(h.spr, "hair");
    for (auto& g : cat->gloves) ExpectSprite(g.spr, "glove");
    for (auto& s : cat->shoes) ExpectSprite(s.spr, "shoe");
    // Starts at 1 because each glove is compared with the one before it; two equal prices fail as
    // well.
    for (std::size_t i = 1; i < cat->gloves.size(); ++i)
        EXPECT_GT(cat->gloves[i].price, cat->gloves[i - 1].price) << "dearer items come later";
}

TEST(BundledDatasetTest, ChampionsAreUniqueValidAndGrowStrongerThroughTheFirstSeason) {
    eng::TestDriver driver;
    auto cat = EquiptmentDataset::Load();
    auto enemies = EnemyDataset::Load();
    auto league = LeagueDataset::Load();
    ASSERT_TRUE(cat && enemies && league);
    EXPECT_GE(enemies->GetEnemies().size(), 12u);
    std::set<std::string> names;
    for (const EnemyData& e : enemies->GetEnemies()) {
        ASSERT_TRUE(e.name.has_value());
        // insert returns false in second when the name is already in the set, which is how a
        // repeat shows up.
        EXPECT_TRUE(names.insert(*e.name).second) << "duplicate " << *e.name;
        EXPECT_GT(e.attackDelay, 0);
        EXPECT_TRUE(e.critRate >= 0 && e.critRate <= 100);
        EXPECT_TRUE(e.stunRate >= 0 && e.stunRate <= 100);
        // Looks are zero-based indexes into the catalogue, so with 8 shirts the highest valid one
        // is 7.
        EXPECT_LT(e.skin, cat->GetSkin());
        EXPECT_LT(e.face, cat->GetFace());
        EXPECT_LT(e.hair, cat->GetHair());
        EXPECT_LT(e.shirt, cat->GetShirt());
        EXPECT_LT(e.glove, cat->GetGlove());
        EXPECT_LT(e.pant, cat->GetPant());
        EXPECT_LT(e.shoe, cat->GetShoe());
        ExpectSprite(e.national, "flag");
    }
    // Equal sizes, unique enemy names and the strictly rising strength below together mean that
    // each enemy stands in the league exactly once.
    ASSERT_EQ(league->GetChampions().size(), enemies->GetEnemies().size());
    // Strength as the career bot's shopping counts it (hp x power x both rates).
    double lastStrength = -1;
    for (const std::string& c : league->GetChampions()) {
        const EnemyData e = enemies->GetEnemy(c);
        // A record without a name is unequal to any string, so a champion missing from the enemy
        // data stops the test before its items are looked up.
        ASSERT_EQ(e.name, c);
        // Item bonuses are capped at 100 before they are multiplied: 70 from a shirt and 50 from a
        // pant count as 100, not 120.
        const int hp = std::min(100, cat->GetShirt(e.shirt).hp + cat->GetPant(e.pant).hp);
        const int power = std::min(100, cat->GetHair(e.hair).power + cat->GetGlove(e.glove).power +
                                            cat->GetShoe(e.shoe).power);
        const double strength = Strength({hp, power, e.critRate, e.stunRate});
        EXPECT_GT(strength, lastStrength) << c << " is not stronger than the one before";
        lastStrength = strength;
    }
}

}  // namespace
