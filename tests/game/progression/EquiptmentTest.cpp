/*
 * Checks that picking items by index on an Equiptment component sets the sprites of the fighter's
 * child nodes, the skin tint and the capped hp and power sums. The first test runs with the
 * managers from ProgressionScene, which supply the catalogue; the second loads the same prefab
 * without them.
 */
#include <gtest/gtest.h>

#include "ProgressionFixture.h"
#include "engine/assets/AssetStore.h"
#include "game/progression/Equiptment.h"

using namespace ringside;
using ringside::testing::ProgressionScene;

namespace {

// The path is relative to root and must name a node with a SpriteRenderer, as neither lookup is
// checked.
std::string SpriteAt(eng::Node* root, const char* path) {
    return root->find(path)->get<eng::SpriteRenderer>()->sprite;
}

TEST(EquiptmentTest, DressesEveryRendererAndTintsTheSkin) {
    ProgressionScene s;
    eng::Node* fighter = eng::assets().instantiate("Prefab/Test/dressed", s.driver.scene());
    ASSERT_NE(fighter, nullptr);
    auto* e = fighter->get<Equiptment>();
    e->InitSkin(1);
    e->InitFace(2);
    e->InitHair(1);
    e->InitShirt(1);
    e->InitGlove(1);
    e->InitPant(1);
    e->InitShoe(1);
    EXPECT_EQ(SpriteAt(fighter, "head/face"), "Sprite/Fighter/face_2");
    EXPECT_EQ(SpriteAt(fighter, "head/hair"), "Sprite/Fighter/hair_1");
    EXPECT_EQ(SpriteAt(fighter, "torso"), "sb1");
    EXPECT_EQ(SpriteAt(fighter, "armR"), "su1");
    EXPECT_EQ(SpriteAt(fighter, "gloveL"), "g1");
    EXPECT_EQ(SpriteAt(fighter, "legL"), "pu1");
    EXPECT_EQ(SpriteAt(fighter, "legL/shin"), "pl1");
    EXPECT_EQ(SpriteAt(fighter, "shoe"), "s1");
    const eng::Color tint = fighter->find("armL")->get<eng::SpriteRenderer>()->color;
    // The red byte 0x8d is 141, so 141 / 255 gives about 0.553 on the 0 to 1 scale.
    EXPECT_NEAR(tint.r, 0x8d / 255.0f, 1e-6);
    EXPECT_EQ(e->GetHp(), 100) << "60 + 50 is capped at 100";
    EXPECT_EQ(e->GetPower(), 100) << "8 + 40 + 70 is capped at 100";
    EXPECT_EQ(e->GetHead(), fighter->find("head/face"));

    // A new choice replaces the former item's bonus: if bonuses piled up, hp would stay at the
    // cap.
    e->InitShirt(0);
    e->InitPant(0);
    EXPECT_EQ(e->GetHp(), 50);

    e->SetHurt(true);
    EXPECT_EQ(SpriteAt(fighter, "head/face"), "Sprite/Fighter/face_hurt");
    // The chosen face has to outlast the hurt one, so that face_2 can come back.
    e->SetHurt(false);
    EXPECT_EQ(SpriteAt(fighter, "head/face"), "Sprite/Fighter/face_2");

    e->InitGlove(9);  // beyond the catalogue: no sprite, no bonus
    EXPECT_EQ(SpriteAt(fighter, "gloveR"), "");
    EXPECT_EQ(e->glove.power, 0);
}

TEST(EquiptmentTest, WithoutTheCatalogueManagerNothingChanges) {
    eng::TestDriver driver{ringside::testing::kFixtureAssets};
    eng::Node* fighter = eng::assets().instantiate("Prefab/Test/dressed", driver.scene());
    auto* e = fighter->get<Equiptment>();
    e->InitHair(1);
    e->InitShirt(1);
    EXPECT_EQ(SpriteAt(fighter, "head/hair"), "");
    EXPECT_EQ(e->GetHp(), 0);
    EXPECT_EQ(e->GetHead(), fighter->find("head/face"));
}

}  // namespace
