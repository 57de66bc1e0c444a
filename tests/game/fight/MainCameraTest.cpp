/*
 * Checks where the camera goes for given fighter positions and that it stays inside its clamp. Two
 * plain nodes are handed to the game manager as the fighters, and the test calls Follow itself.
 */
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "game/fight/GameManager.h"
#include "game/fight/MainCamera.h"
#include "support/TestDriver.h"

namespace ringside::testing {
namespace {

TEST(MainCameraTest, FollowsBeyondThePlayerInsideTheClamp) {
    eng::TestDriver driver;
    eng::Scene& s = driver.scene();
    auto* game = s.createNode("game")->add<GameManager>();
    eng::Node* p = s.createNode("p");
    eng::Node* e = s.createNode("e");
    auto* cam = s.createNode("cam")->add<MainCamera>();
    driver.frames(1);
    EXPECT_EQ(cam->node()->position(), (eng::Vec3{0, 0, -10})) << "no fighters";
    p->setPosition({-10, 0, 0});
    e->setPosition({10, 0, 0});
    game->player = p;
    game->enemy = e;
    struct Case {
        eng::Vec2 clamp;
        float x;
    };
    // These positions ask for x = -20: a clamp of 20 lets it through, a clamp of 8 stops it at -8.
    for (const Case& k : {Case{{20, 5}, -20}, Case{{8, 5}, -8}}) {
        cam->clamp = k.clamp;
        cam->Follow();
        EXPECT_EQ(cam->node()->position(), (eng::Vec3{k.x, 0, -10}));
    }
}

}  // namespace
}  // namespace ringside::testing
