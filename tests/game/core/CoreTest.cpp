/*
 * Checks what game objects rest on: the callbacks of a component as its node is switched on and
 * off, the cached lookup of a single component, and the pool that hands out prefab instances. A
 * TestDriver holds the scene and steps it frame by frame, and the pooled prefab carries a probe
 * that counts its callbacks. The list behind ObjectManager::objs() outlives the single tests, so
 * its size is compared with a count taken within the test, not with a fixed number.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "game/core/ObjectManager.h"
#include "game/core/Singleton.h"
#include "game/core/ToggleBehaviour.h"
#include "support/BuildPaths.h"
#include "support/TestDriver.h"

using namespace ringside;

namespace {

const std::string kFixtures = testsupport::testSourceDir() + "/fixtures/assets";

class PoolProbe : public ToggleBehaviour {
  public:
    int appear = 0, cyclic = 0, disappear = 0;
    // Taken inside OnAppear, which shows whether the pool places an instance before or after
    // activating it.
    eng::Vec3 positionAtAppear;
    static void describe(eng::Fields<PoolProbe>&) {}

  protected:
    void OnAppear() override {
        ++appear;
        positionAtAppear = node()->position();
    }
    void OnCyclic() override { ++cyclic; }
    void OnDisappear() override { ++disappear; }
};
ENG_REGISTER_COMPONENT(PoolProbe);

class Manager : public eng::Behaviour {};

TEST(ToggleBehaviourTest, DisappearAndAppearAgainWithNoCyclicWhileInactive) {
    eng::TestDriver driver(kFixtures);
    auto* p = driver.scene().createNode("p")->add<PoolProbe>();
    driver.frames(2);
    p->node()->setActive(false);
    driver.frames(5);
    p->node()->setActive(true);
    driver.frames(1);
    EXPECT_EQ(p->appear, 2);
    EXPECT_EQ(p->disappear, 1);
    // Two frames before the pause, none of the five inactive ones and one after it: 2 + 0 + 1 = 3.
    EXPECT_EQ(p->cyclic, 3);
    eng::destroy(p->node());
    driver.frames(1);
}

TEST(SingletonTest, FindsCachesAndSearchesAgainAfterDestruction) {
    eng::TestDriver driver;
    EXPECT_EQ(Singleton<Manager>::Instance(), nullptr);
    EXPECT_TRUE(driver.scene().roots().empty()) << "no object is created";

    eng::Node* n = driver.scene().createNode("m");
    n->setActive(false);
    auto* m = n->add<Manager>();
    EXPECT_EQ(Singleton<Manager>::Instance(), nullptr) << "inactive objects are not found";
    n->setActive(true);
    // The null answer above was not kept: a failed lookup is made again.
    EXPECT_EQ(Singleton<Manager>::Instance(), m);

    auto* second = driver.scene().createNode("m2")->add<Manager>();
    EXPECT_EQ(Singleton<Manager>::Instance(), m) << "the answer is cached";
    eng::destroy(n);
    driver.frames(1);
    EXPECT_EQ(Singleton<Manager>::Instance(), second) << "a destroyed one is searched again";
}

class PoolTest : public ::testing::Test {
  protected:
    // Declared before pool, whose initializer uses it: members are initialized in order of
    // declaration.
    eng::TestDriver driver{kFixtures};
    eng::Node* pool = driver.scene().createNode("pool");
};

TEST_F(PoolTest, ReusesTheOldestFreeInstanceAndCreatesOnlyWhenNoneIsFree) {
    // Entries left by earlier scenes are dead by now and dropped by the first walk.
    std::size_t before = 0;
    for (const auto& entry : ObjectManager::objs()) before += entry.get() ? 1 : 0;
    eng::Node* a = ObjectManager::Call(pool, {1, 0, 0}, "Prefab/Test/pooled");
    eng::Node* b = ObjectManager::Call(pool, {2, 0, 0}, "Prefab/Test/pooled");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(ObjectManager::objs().size(), before + 2);
    EXPECT_EQ(a->get<PoolProbe>()->positionAtAppear.x, 0) << "activation runs before placing";
    EXPECT_EQ(a->position().x, 1);

    // b goes back before a, yet a is handed out next: the order is that of the list, not of the
    // returns.
    b->get<ObjectPooling>()->Return();
    a->get<ObjectPooling>()->Return();
    eng::Node* c = ObjectManager::Call(pool, {3, 0, 0}, "Prefab/Test/pooled");
    EXPECT_EQ(c, a) << "the oldest free one comes back first";
    EXPECT_EQ(ObjectManager::objs().size(), before + 2);
    EXPECT_EQ(c->position().x, 3);
    EXPECT_EQ(c->get<PoolProbe>()->appear, 2);

    // a is in use as c here, so the only free instance is b, although it came from a different
    // path with the same last part.
    eng::Node* d = ObjectManager::Call(pool, {0, 0, 0}, "Prefab/Test/Other/pooled");
    EXPECT_EQ(d, b) << "assets that share a name share a pool";
}

TEST_F(PoolTest, ReturnRestoresScaleAndParksUnderThePool) {
    eng::Node* elsewhere = driver.scene().createNode("elsewhere");
    elsewhere->setLocalPosition({50, 50, 0});
    eng::Node* a = ObjectManager::Call(pool, {1, 0, 0}, "Prefab/Test/pooled");
    a->setParent(elsewhere, true);
    a->setLocalScale({2, 2, 1});
    a->get<ObjectPooling>()->Return();
    EXPECT_EQ(a->parent(), pool);
    EXPECT_EQ(a->localScale(), eng::Vec3::one());
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->position(), pool->position());
}

TEST_F(PoolTest, DeactivatedWithoutReturnOrUnderAnInactiveParentCountsAsFree) {
    eng::Node* elsewhere = driver.scene().createNode("elsewhere");
    eng::Node* a = ObjectManager::Call(pool, {}, "Prefab/Test/pooled");
    a->setParent(elsewhere, true);
    a->setActive(false);
    EXPECT_EQ(ObjectManager::Call(pool, {}, "Prefab/Test/pooled"), a);
    EXPECT_EQ(a->parent(), elsewhere) << "a reused instance keeps its parent";

    elsewhere->setActive(false);  // a is active itself but not in the scene
    eng::Node* again = ObjectManager::Call(pool, {}, "Prefab/Test/pooled");
    // The node's own flag is still on, so a pool that looked only at that would build a second
    // instance here.
    EXPECT_EQ(again, a);
}

TEST_F(PoolTest, DestroyedEntriesAreDroppedAndTheNextFreeOneIsStillFound) {
    eng::Node* a = ObjectManager::Call(pool, {}, "Prefab/Test/pooled");
    eng::Node* b = ObjectManager::Call(pool, {}, "Prefab/Test/pooled");
    b->get<ObjectPooling>()->Return();
    const std::size_t before = ObjectManager::objs().size();
    eng::destroy(a);
    driver.frames(1);
    // The walk meets the dead entry of a first and has to drop it without skipping b, which comes
    // right after it.
    EXPECT_EQ(ObjectManager::Call(pool, {}, "Prefab/Test/pooled"), b);
    EXPECT_EQ(ObjectManager::objs().size(), before - 1);
}

TEST_F(PoolTest, MissingAssetGivesNothingAndReturnWithoutPoolOnlyDeactivates) {
    const std::size_t before = ObjectManager::objs().size();
    EXPECT_EQ(ObjectManager::Call(pool, {}, "Prefab/Test/none"), nullptr);
    EXPECT_EQ(ObjectManager::objs().size(), before);

    eng::Node* a = ObjectManager::Call(pool, {}, "Prefab/Test/pooled");
    eng::Node* holder = driver.scene().createNode("holder");
    // Moved out of the pool first, so that destroying the pool does not take the instance with it.
    a->setParent(holder, true);
    eng::destroy(pool);
    driver.frames(1);
    a->setLocalScale({3, 3, 1});
    a->get<ObjectPooling>()->Return();
    // With no pool to go back to it stays under holder, but its scale is reset and it is switched
    // off all the same.
    EXPECT_EQ(a->parent(), holder);
    EXPECT_EQ(a->localScale(), eng::Vec3::one());
    EXPECT_FALSE(a->activeSelf());
}

}  // namespace
