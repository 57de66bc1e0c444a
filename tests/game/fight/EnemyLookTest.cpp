#include <gtest/gtest.h>

#include "game/core/Singleton.h"
#include "game/progression/CharacterManager.h"
#include "game/progression/Equiptment.h"
#include "game/progression/EquiptmentManger.h"
#include "tests/game/fight/FightFixture.h"

namespace ringside::testing {
namespace {

using EnemyLookTest = FightFixture;

// The first champion is dressed apart from the starter's red and white; the look changes no
// number of the match.
TEST_F(EnemyLookTest, ALookOnlyKitChangesTheSpritesAndNoStat) {
    CharacterManager* cm = Singleton<CharacterManager>::Instance();
    EquiptmentManger* catalogue = Singleton<EquiptmentManger>::Instance();
    ASSERT_TRUE(cm && catalogue && TheEnemy());
    const EnemyData first = cm->GetEnemy("Benny Brick");
    // These stop the test at once, because the ids go to the catalogue as item ids further down
    // and a negative one means no look.
    ASSERT_GE(first.lookShirt, 0);
    ASSERT_GE(first.lookGlove, 0);
    ASSERT_GE(first.lookPant, 0);
    EXPECT_NE(first.lookShirt, 0) << "the starter's own shirt";
    EXPECT_NE(first.lookGlove, 0);
    EXPECT_NE(first.lookPant, 0);

    for (bool dressed : {false, true}) {
        SCOPED_TRACE(dressed);
        EnemyData data = first;
        // With -1 in all three, the sprites are expected to fall back to the ordinary shirt, glove
        // and pant.
        if (!dressed) data.lookShirt = data.lookGlove = data.lookPant = -1;
        TheEnemy()->Init(data);
        Equiptment* e = TheEnemy()->GetEquiptment();
        const int shirt = dressed ? first.lookShirt : first.shirt;
        const int glove = dressed ? first.lookGlove : first.glove;
        const int pant = dressed ? first.lookPant : first.pant;
        EXPECT_EQ(e->equiptmentRenderer.shirt.sprBody->sprite, catalogue->GetShirt(shirt).sprBody);
        for (const auto& g : e->equiptmentRenderer.gloves)
            EXPECT_EQ(g->sprite, catalogue->GetGlove(glove).spr);
        EXPECT_EQ(e->equiptmentRenderer.pant.sprBody->sprite, catalogue->GetPant(pant).sprBody);
        // Hit points and power are those of the items the data set gives, dressed or not.
        EXPECT_EQ(e->GetHp(),
                  catalogue->GetShirt(first.shirt).hp + catalogue->GetPant(first.pant).hp);
        // Power is summed from hair, glove and shoe, and hit points from shirt and pant, so no
        // item counts towards both.
        EXPECT_EQ(e->GetPower(), catalogue->GetHair(first.hair).power +
                                     catalogue->GetGlove(first.glove).power +
                                     catalogue->GetShoe(first.shoe).power);
        EXPECT_FLOAT_EQ(TheEnemy()->GetHp(), static_cast<float>(e->GetHp()));
    }
}

// In a clinch the two must never look alike: every champion's shown top and trunks differ from
// the starter outfit the player begins in.
TEST_F(EnemyLookTest, NoChampionWearsThePlayersStartingTopOrTrunks) {
    CharacterManager* cm = Singleton<CharacterManager>::Instance();
    ASSERT_NE(cm, nullptr);
    const PlayerData starter = CharacterManager::DefaultPlayerData();
    ASSERT_TRUE(starter.shirt && starter.pant);
    const std::vector<std::string> champions = cm->GetChampions();
    ASSERT_FALSE(champions.empty());
    for (const std::string& name : champions) {
        SCOPED_TRACE(name);
        const EnemyData e = cm->GetEnemy(name);
        EXPECT_NE(e.lookShirt >= 0 ? e.lookShirt : e.shirt, starter.shirt->equipted);
        EXPECT_NE(e.lookPant >= 0 ? e.lookPant : e.pant, starter.pant->equipted);
    }
}

}  // namespace
}  // namespace ringside::testing
