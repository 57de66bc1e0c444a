// A node's world transform is kept between calls; every way its chain can change must be seen.
#include <gtest/gtest.h>

#include <memory>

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

}  // namespace
