// The attack chain's steps and reset, and parabola paths' flights and ends.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "game/fight/Combo.h"
#include "game/fight/CurveParabola.h"
#include "support/BuildPaths.h"
#include "support/TestDriver.h"

namespace ringside {
namespace {

const std::string kAssets = testsupport::testSourceDir() + "/fixtures/assets";

class ComboTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Node* n = driver.scene().createNode("boxer");
        animator = n->add<eng::Animator>();
        animator->controller = "Anim/combo";
        combo = n->add<Combo>();
        combo->animator = animator;
        combo->animationDefault = "idle";
        combo->animationCombos = {"jab", "cross", "hook"};
        driver.frames(1);
    }
    std::string Playing() const { return animator->GetCurrentStateName(); }
    eng::TestDriver driver{kAssets};
    eng::Animator* animator = nullptr;
    Combo* combo = nullptr;
};

TEST_F(ComboTest, StepsPlayBackToBackThenTheChainResetsAfterTheHoldWindow) {
    for (int i = 0; i < 4; ++i) combo->Input();  // the fourth is beyond the chain
    EXPECT_EQ(combo->state, COMBO_STATE::COMBO);
    EXPECT_EQ(combo->combo, 3);
    EXPECT_EQ(Playing(), "jab");
    driver.seconds(0.45f);
    EXPECT_EQ(Playing(), "cross");
    driver.seconds(0.4f);
    EXPECT_EQ(Playing(), "hook");  // began at 0.8 s
    driver.seconds(0.9f);          // 1.75 s: still inside the hook's hold window
    EXPECT_EQ(combo->state, COMBO_STATE::COMBO);
    EXPECT_EQ(Playing(), "hook");
    driver.seconds(0.1f);  // 1.85 s: 1 s after the hook began
    EXPECT_EQ(Playing(), "idle");
    EXPECT_EQ(combo->state, COMBO_STATE::READY);
    EXPECT_EQ(combo->combo, 0);
    EXPECT_TRUE(combo->anims.empty());

    combo->Input();  // a fresh chain starts from the first step
    EXPECT_EQ(Playing(), "jab");
    combo->Cancel();
    EXPECT_EQ(combo->state, COMBO_STATE::READY);
    driver.seconds(1.5f);
    EXPECT_EQ(Playing(), "jab") << "a cancelled chain plays nothing more";
}

TEST_F(ComboTest, AnInputAfterTheLastStepIsOnlyQueuedAndTheChainStillResets) {
    combo->Input();
    driver.seconds(0.9f);  // jab over, no step queued: the chain waits out jab's window
    EXPECT_EQ(combo->state, COMBO_STATE::COMBO);
    combo->Input();  // a step routine no longer runs: queued only
    EXPECT_EQ(combo->anims, std::vector<int>{1});
    driver.seconds(0.2f);
    EXPECT_EQ(Playing(), "idle") << "a step queued after the routine ended waits for no one";
    EXPECT_EQ(combo->combo, 0);
}

TEST(CurveParabolaTest, APathArrivesOnItsEndAndIsRemovedTheFrameAfter) {
    eng::TestDriver driver;
    eng::Node* host = driver.scene().createNode("paths");
    auto* paths = host->add<CurveParabola>();
    paths->animationCurve = ProgressCurve::Arc(3);
    eng::Node* coin = driver.scene().createNode("coin");
    coin->setPosition({0, 0, 0});
    paths->AddBase(PARABOLA_KIND::UP_Y, coin, {10, 0, 0}, 2);
    driver.seconds(0.25f);  // half-way: on the line's middle, lifted by the arc's top
    EXPECT_NEAR(coin->position().x, 5, 0.2f);
    EXPECT_NEAR(coin->position().y, 3, 0.05f);
    driver.frames(15);  // 0.5 s
    EXPECT_EQ(coin->position(), (eng::Vec3{10, 0, 0}));
    EXPECT_TRUE(paths->IsFlying(coin));
    driver.frames(1);
    EXPECT_FALSE(paths->IsFlying(coin));
}

TEST(CurveParabolaTest, PathsEndWithTheirNodeAndByNode) {
    struct Case {
        PARABOLA_KIND kind;
        eng::Vec3 midOffset;  // where the arc's top pushes the node at half-way
    };
    for (const Case c : {Case{PARABOLA_KIND::RIGHT_X, {1, 0, 0}},
                         {PARABOLA_KIND::LEFT_X, {-1, 0, 0}},
                         {PARABOLA_KIND::UP_Y, {0, 1, 0}},
                         {PARABOLA_KIND::DOWN_Y, {0, -1, 0}}}) {
        eng::TestDriver driver;
        auto* paths = driver.scene().createNode("paths")->add<CurveParabola>();
        eng::Node* a = driver.scene().createNode("a");
        eng::Node* b = driver.scene().createNode("b");
        a->setPosition({-2, -2, 0});
        paths->AddBase(c.kind, a, {2, 2, 0}, 1);
        paths->AddBase(c.kind, a, {4, 4, 0}, 1);
        paths->AddBase(c.kind, b, {4, 4, 0}, 1);
        paths->AddBase(c.kind, nullptr, {4, 4, 0}, 1);  // no node: no path
        EXPECT_EQ(paths->parabolaBases.size(), 3u);
        paths->RemoveBase(a);  // both of a's paths
        ASSERT_EQ(paths->parabolaBases.size(), 1u);
        paths->AddBase(c.kind, a, {2, 2, 0}, 1);  // half-way is the origin, bent by the arc
        driver.seconds(0.5f);
        const eng::Vec3 p = a->position();
        EXPECT_NEAR(p.x, c.midOffset.x, 0.05f);
        EXPECT_NEAR(p.y, c.midOffset.y, 0.05f);
        eng::destroy(b);
        driver.frames(2);  // b is gone: its path ends
        EXPECT_FALSE(paths->IsFlying(b));
        EXPECT_TRUE(paths->IsFlying(a));
        paths->ClearBases();
        EXPECT_FALSE(paths->IsFlying(a));
    }
}

}  // namespace
}  // namespace ringside
