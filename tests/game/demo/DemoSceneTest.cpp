// The demo scene as a user meets it: the ragdolls fall onto the floor and stay in one piece, the
// button plays a sound, the slider fills the ring.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "support/TestDriver.h"
#include "support/UiDriver.h"

namespace {

TEST(DemoSceneTest, RagdollsLandInOnePieceAndTheControlsWork) {
    eng::TestDriver driver;
    driver.engine().addSystem(std::make_unique<eng::PhysicsWorld>());
    ASSERT_TRUE(driver.engine().loadSceneNow("demo"));
    driver.seconds(10);

    for (const char* name : {"Boxer A", "Boxer B"}) {
        eng::Node* boxer = driver.find(name);
        ASSERT_NE(boxer, nullptr);
        for (eng::RigidBody* body : boxer->getAllInChildren<eng::RigidBody>()) {
            const eng::Vec3 p = body->node()->position();
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << body->node()->path();
            EXPECT_GT(p.y, -10.5f) << body->node()->path() << " fell through the floor";
            EXPECT_LT(std::fabs(p.x), 21.0f) << body->node()->path() << " left between the walls";
            EXPECT_LT(body->velocity().length(), 10.0f)
                << body->node()->path() << " is flying about";
        }
        // No limb torn off: every hand stays within an arm's length of the torso.
        const eng::Vec2 torso = boxer->position().xy();
        for (const char* glove :
             {"upperArmRight/forearmRight/gloveRight", "upperArmLeft/forearmLeft/gloveLeft"})
            EXPECT_LT(eng::Vec2::distance(boxer->find(glove)->position().xy(), torso), 6.0f)
                << glove;
    }

    eng::UiDriver ui(driver);
    ui.tap("Canvas/panel/btnSound");
    ASSERT_FALSE(driver.sounds().empty());
    EXPECT_EQ(driver.sounds().back().clip, "Audio/sfx_punch");
    EXPECT_EQ(ui.text("Canvas/panel/txtLabel"), "Punches: 1");

    auto* ring = driver.find("Canvas/panel/ring/fill")->get<eng::UiImage>();
    EXPECT_NEAR(ring->fillAmount, 0.65f, 1e-4);
    const auto handle = ui.centreOf("Canvas/panel/sldPower/handle");
    ASSERT_TRUE(handle.has_value());
    ui.press(*handle);
    ui.drag({handle->x - 1000, handle->y}, 4);
    ui.release();
    EXPECT_NEAR(ring->fillAmount, 0.0f, 1e-4);
    EXPECT_EQ(ui.text("Canvas/panel/txtLabel"), "Power 0%");
}

}  // namespace
