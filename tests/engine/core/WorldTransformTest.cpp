// A node's world transform is kept between calls; every way its chain can change must be seen.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "engine/compat/BitCast.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "support/TestDriver.h"

using namespace eng;

namespace {

void expectAt(const Node* n, Vec2 at) {
    EXPECT_NEAR(n->position().x, at.x, 1e-4f) << n->name();
    EXPECT_NEAR(n->position().y, at.y, 1e-4f) << n->name();
}

TEST(WorldTransformTest, AKeptTransformFollowsEveryChangeOfItsChain) {
    TestDriver driver;
    Node* grand = driver.scene().createNode("grand");
    Node* parent = driver.scene().createNode("parent", grand);
    Node* child = driver.scene().createNode("child", parent);
    child->setLocalPosition({1, 0, 2});
    expectAt(child, {1, 0});  // kept from here on

    grand->setLocalPosition({10, 0, 0});  // an ancestor moves
    expectAt(child, {11, 0});
    parent->setLocalRotation(90);  // turns
    expectAt(child, {10, 1});
    grand->setLocalScale({2, 2, 1});  // scales
    expectAt(child, {10, 2});
    EXPECT_FLOAT_EQ(child->position().z, 2);

    Node* other = driver.scene().createNode("other");
    other->setLocalPosition({-5, 0, 1});
    child->setParent(other, false);  // a new parent, local values kept
    expectAt(child, {-4, 0});
    EXPECT_FLOAT_EQ(child->position().z, 3);
}

TEST(WorldTransformTest, ATreeAdoptedUnderAnOlderMoveStillSeesItsNewParent) {
    TestDriver driver;
    Node* holder = driver.scene().createNode("holder");
    holder->setLocalPosition({100, 0, 0});  // moved before the tree below was built
    auto tree = std::make_unique<Node>("tree");
    Node* leaf = tree->createChild("leaf");
    leaf->setLocalPosition({1, 0, 0});  // a later move than the holder's
    expectAt(leaf, {1, 0});
    holder->addChild(std::move(tree));
    expectAt(leaf, {101, 0});
}

bool SameBits(const Affine2& a, const Affine2& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// A copy of n's chain from its root down, as new nodes outside any scene (nothing kept yet);
// *leaf is the copy of n.
std::unique_ptr<Node> FreshChain(const Node* n, const Node** leaf) {
    std::vector<const Node*> chain;
    for (const Node* p = n; p; p = p->parent()) chain.push_back(p);
    std::unique_ptr<Node> root;
    Node* at = nullptr;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        auto fresh = std::make_unique<Node>((*it)->name());
        fresh->setLocalPosition((*it)->localPosition());
        fresh->setLocalRotation((*it)->localRotation());
        fresh->setLocalScale((*it)->localScale());
        Node* raw = fresh.get();
        if (root)
            at->addChild(std::move(fresh));
        else
            root = std::move(fresh);
        at = raw;
    }
    *leaf = at;
    return root;
}

// What a node keeps (its world matrix, the inverse, its depth, the angle's sine and cosine,
// its tree's newest stamp) must be, bit for bit, what its chain gives worked out afresh,
// whatever changed in between and whichever nodes were asked meanwhile.
TEST(WorldTransformTest, WhatANodeKeepsIsBitForBitWhatItsChainGivesAfresh) {
    TestDriver driver;
    Scene& scene = driver.scene();
    Node* a = scene.createNode("a");
    Node* b = scene.createNode("b", a);
    Node* c = scene.createNode("c", b);
    Node* d = scene.createNode("d", a);
    Node* e = scene.createNode("e");  // a second tree
    Node* f = scene.createNode("f", e);
    const std::vector<Node*> all{a, b, c, d, e, f};
    std::mt19937 rng(7);
    const auto pick = [&] { return all[rng() % all.size()]; };
    std::uniform_real_distribution<float> value(-3, 3);
    for (int step = 0; step < 600; ++step) {
        Node* n = pick();
        switch (rng() % 7) {
            case 0: n->setLocalPosition({value(rng), value(rng), value(rng)}); break;
            case 1: n->setLocalPosition({value(rng), value(rng), n->localPosition().z}); break;
            case 2: n->setLocalRotation(value(rng) * 60); break;
            case 3: n->setLocalRotation(rng() % 2 ? 0.0f : -0.0f); break;
            case 4: n->setLocalScale({value(rng), value(rng), 1}); break;
            case 5: n->setPosition({value(rng), value(rng), value(rng)}); break;
            default:
                if (Node* p = pick(); !p->isChildOf(n)) n->setParent(p, rng() % 2 == 0);
                break;
        }
        for (int k = 0; k < 3; ++k) {  // some answers kept from here, some not
            const Node* q = pick();
            (void)q->position();
            (void)q->worldInverse();
        }
        for (const Node* q : all) {
            const Node* leaf = nullptr;
            const auto fresh = FreshChain(q, &leaf);
            ASSERT_TRUE(SameBits(q->worldMatrix(), leaf->worldMatrix()))
                << "step " << step << ", node " << q->name();
            ASSERT_TRUE(SameBits(q->worldInverse(), leaf->worldMatrix().inverse()))
                << "step " << step << ", node " << q->name();
            ASSERT_EQ(compat::bitCast<std::uint32_t>(q->position().z),
                      compat::bitCast<std::uint32_t>(leaf->position().z))
                << "step " << step << ", node " << q->name();
            ASSERT_GE(q->treeStamp(), q->worldTransformStamp())
                << "step " << step << ", node " << q->name();
        }
    }
}

TEST(WorldTransformTest, ATreeTakesTheNewestStampOfWhatIsPutIntoIt) {
    TestDriver driver;
    Node* holder = driver.scene().createNode("holder");
    holder->setLocalPosition({1, 0, 0});
    auto built = std::make_unique<Node>("built");
    Node* leaf = built->createChild("leaf");
    leaf->setLocalPosition({2, 0, 0});  // newer than anything in the holder's tree
    holder->addChild(std::move(built));
    EXPECT_GE(holder->treeStamp(), leaf->transformStamp());

    Node* other = driver.scene().createNode("other");
    other->setLocalPosition({3, 0, 0});
    leaf->setParent(other);  // moved between trees: the one it joins is newer than its stamp
    EXPECT_GE(other->treeStamp(), leaf->worldTransformStamp());
    EXPECT_EQ(leaf->root(), other);
}

}  // namespace
