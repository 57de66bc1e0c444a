#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/input/Input.h"
#include "engine/input/SteerState.h"
#include "engine/render/Camera.h"
#include "game/fight/Body.h"
#include "game/fight/StickDrager.h"
#include "game/screens/UIFinish.h"
#include "game/screens/UIGameplay.h"
#include "game/screens/UIPause.h"
#include "game/screens/UIRevice.h"
#include "game/ui/IsOpen.h"
#include "support/UiDriver.h"
#include "tests/game/fight/FightFixture.h"

namespace ringside::testing {
namespace {

// Records the player's velocity every frame after the per-frame calls and before physics,
// that is the velocity the steering handed to the body (the limbs pull on it during the step).
struct SteerProbe : eng::Behaviour {
    std::vector<eng::Vec2> handed;
    eng::Routine Watch(Body* body) {
        for (;;) {
            co_await eng::NextFrame{};
            handed.push_back(body->Body2D()->velocity());
        }
    }
};

// The fight scene past its intro, driven through the pointer the way a thumb does.
class StickTest : public FightFixture {
  protected:
    void SetUp() override {
        FightFixture::SetUp();
        driver->seconds(2);  // the intro closed
        ui = std::make_unique<eng::UiDriver>(*driver);
        stick = Singleton<StickDrager>::Instance();
        ASSERT_TRUE(stick && ThePlayer() && TheEnemy());
        // The enemy stays put and both are out of reach, so the steering alone moves the player.
        TheEnemy()->GetBody()->blockDuration = 1000;
    }
    // The window point of the world point `dx` units right of where the stick rests.
    eng::Vec2 Rest(float dx = 0) const {
        const eng::Vec2 w = stick->root->position().xy() + eng::Vec2{dx, 0};
        return eng::Camera::main()->worldToScreen(w);
    }
    eng::Vec2 Knob() const {
        return stick->handle->position().xy() - stick->node()->position().xy();
    }
    eng::Vec2 PlayerVelocity() { return ThePlayer()->GetBody()->Body2D()->velocity(); }

    std::unique_ptr<eng::UiDriver> ui;
    StickDrager* stick = nullptr;
};

TEST_F(StickTest, DragSteersAtSpeed35AndReleaseStopsSteering) {
    auto* probe = driver->scene().createNode("probe")->add<SteerProbe>();
    ui->press(Rest());
    EXPECT_EQ(stick->direction, (eng::Vec2{0, 0})) << "a press alone steers";
    ui->moveTo(Rest(3));
    EXPECT_NEAR(stick->direction.x, 3, 0.05f);
    EXPECT_NEAR(stick->direction.y, 0, 0.05f);
    EXPECT_TRUE(stick->looker->activeSelf());
    EXPECT_NEAR(stick->looker->up().x, 1, 1e-3f) << "the arrow points along the drag";

    // Held for a while, short and long: the body is handed 35 to the right every frame.
    probe->startRoutine(probe->Watch(ThePlayer()->GetBody()));
    for (float dx : {3.0f, 3.0f, 3.0f, 0.5f, 0.5f, 1.5f, 1.5f}) ui->moveTo(Rest(dx));
    ASSERT_GE(probe->handed.size(), 6u);
    for (eng::Vec2 v : probe->handed) {
        EXPECT_NEAR(v.x, 35, 1e-3f);
        EXPECT_NEAR(v.y, 0, 1e-3f);
    }
    EXPECT_GT(PlayerVelocity().x, 5) << "the player does move right";

    ui->release();
    EXPECT_EQ(stick->direction, (eng::Vec2{0, 0}));
    EXPECT_FALSE(stick->looker->activeSelf());
    EXPECT_EQ(stick->node()->position().xy(), stick->root->position().xy());
    EXPECT_EQ(Knob(), (eng::Vec2{0, 0})) << "knob recentred";
    // Nothing steers any more: the body is left to physics, never handed 35 again.
    probe->handed.clear();
    driver->frames(10);
    ASSERT_GE(probe->handed.size(), 9u);
    for (eng::Vec2 v : probe->handed) EXPECT_GT(std::abs(v.x - 35), 1) << "the stick still steers";
}

TEST_F(StickTest, AStickHeldAtItsCentreLeavesTheBodyToPhysics) {
    auto* probe = driver->scene().createNode("probe")->add<SteerProbe>();
    ui->press(Rest());
    ASSERT_EQ(stick->direction, (eng::Vec2{0, 0}));
    probe->startRoutine(probe->Watch(ThePlayer()->GetBody()));
    driver->frames(1);
    for (int f = 0; f < 5; ++f) {
        ThePlayer()->GetBody()->Body2D()->setVelocity({10, 4});  // as a knock-back left it
        driver->frames(1);
        ASSERT_FALSE(probe->handed.empty());
        EXPECT_NEAR(probe->handed.back().x, 10, 1e-3f) << "a centred stick steered";
        EXPECT_NEAR(probe->handed.back().y, 4, 1e-3f);
    }
    ui->release();
}

TEST_F(StickTest, KeysAndAPadSteerLikeTheStickAndWhicheverMovedLastWins) {
    auto* probe = driver->scene().createNode("probe")->add<SteerProbe>();
    probe->startRoutine(probe->Watch(ThePlayer()->GetBody()));
    using D = eng::SteerState::Dir;
    struct Case {
        const char* what;
        std::vector<D> keys;
        int stickX, stickY;  // raw axis values, y down
        eng::Vec2 along;     // the steering direction, unit, y up
    };
    const float k = 0.70710678f;
    const Case cases[] = {
        {"right arrow", {D::Right}, 0, 0, {1, 0}},
        {"W and A", {D::Up, D::Left}, 0, 0, {-k, k}},
        {"stick full down", {}, 0, 32767, {0, -1}},
        {"stick half right", {}, 16384, 0, {1, 0}},
        {"stick in its dead zone", {}, 5000, 5000, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::SteerState steer;
        for (D d : c.keys) steer.key(d, true);
        steer.stick(c.stickX, c.stickY);
        eng::input().setSteer(steer.direction());
        driver->frames(2);
        probe->handed.clear();
        driver->frames(4);
        ASSERT_GE(probe->handed.size(), 3u);
        if (c.along == eng::Vec2{}) {
            EXPECT_EQ(stick->direction, (eng::Vec2{0, 0}));
            EXPECT_FALSE(stick->looker->activeSelf());
            for (eng::Vec2 v : probe->handed) EXPECT_GT((v - eng::Vec2{35, 0}).length(), 1);
            continue;
        }
        EXPECT_NEAR(stick->direction.normalized().x, c.along.x, 1e-3f);
        EXPECT_NEAR(stick->direction.normalized().y, c.along.y, 1e-3f);
        EXPECT_TRUE(stick->looker->activeSelf());
        EXPECT_NEAR(stick->looker->up().x, c.along.x, 1e-3f) << "the arrow shows the way";
        // Full speed along it, as a drag of any length gives.
        for (eng::Vec2 v : probe->handed) {
            EXPECT_NEAR(v.x, 35 * c.along.x, 1e-2f);
            EXPECT_NEAR(v.y, 35 * c.along.y, 1e-2f);
        }
        EXPECT_EQ(stick->node()->position().xy(), stick->root->position().xy())
            << "the stick stays at its resting place";
    }

    // Keys hold right; a drag to the left takes over while they stay held.
    eng::input().setSteer({1, 0});
    driver->frames(1);
    ui->press(Rest());
    ui->moveTo(Rest(-3));
    ui->moveTo(Rest(-3));
    EXPECT_NEAR(stick->direction.x, -3, 0.05f) << "the drag moved last";
    // The keys change while the finger is still down: they steer again.
    eng::input().setSteer({0, 1});
    driver->frames(1);
    EXPECT_NEAR(stick->direction.y, 1, 1e-3f);
    EXPECT_NEAR(stick->direction.x, 0, 1e-3f);
    // Let go of everything: nothing steers, the stick is recentred.
    ui->release();
    eng::input().setSteer({0, 0});
    driver->frames(1);
    EXPECT_EQ(stick->direction, (eng::Vec2{0, 0}));
    EXPECT_FALSE(stick->looker->activeSelf());
    EXPECT_EQ(Knob(), (eng::Vec2{0, 0}));
}

TEST_F(StickTest, KnobLeavingTheAllowedAreaIsHeldAtItsEdgeWhileTheDirectionFollowsTheFinger) {
    ui->press(Rest());
    ui->moveTo(Rest(1));
    EXPECT_NEAR(Knob().x, 1, 0.05f) << "inside the area the knob is under the finger";
    // Far beyond the area: every frame the drawn knob sits at the clamp point on the arrow, not
    // one frame at the finger and the next at the edge.
    const eng::Vec2 edge = stick->stickCLamp->localPosition().xy();
    ASSERT_GT(edge.length(), 0.5f);
    for (int i = 0; i < 6; ++i) {
        ui->moveTo(Rest(6));
        EXPECT_NEAR(stick->direction.x, 6, 0.05f) << "frame " << i;
        EXPECT_NEAR(Knob().x, edge.length(), 0.05f) << "frame " << i;
        EXPECT_NEAR(Knob().y, 0, 0.05f) << "frame " << i;
    }
    // Back inside, the knob follows the finger again.
    ui->moveTo(Rest(1));
    ui->moveTo(Rest(1));
    EXPECT_NEAR(Knob().x, 1, 0.05f);
    EXPECT_NEAR(stick->direction.x, 1, 0.05f);
}

TEST_F(StickTest, ScreensOverTheHudFreezeTheStickAndLeaveNoSteeringBehind) {
    // Paused: a drag moves nothing; after resuming the stick works again.
    UIGameplay::Instance()->OnPausing();
    driver->frames(1);
    ASSERT_TRUE(IsOpen<UIPause>());
    ui->press(Rest(-4));
    ui->moveTo(Rest(2));
    EXPECT_EQ(stick->direction, (eng::Vec2{0, 0}));
    EXPECT_EQ(stick->node()->position().xy(), stick->root->position().xy());
    ui->release();
    UIPause::Instance()->OnPlay();
    driver->frames(1);
    ui->press(Rest());
    ui->moveTo(Rest(2));
    EXPECT_NEAR(stick->direction.x, 2, 0.05f) << "the stick stays dead after the pause";

    // A screen that opens mid-drag (the revive offer on a knock-out) freezes the drag; the
    // finger lifted meanwhile is not seen, but once the screen is gone the old drag must not
    // go on steering the player.
    UIRevice::Show();
    driver->frames(1);
    ASSERT_TRUE(IsOpen<UIRevice>());
    ui->release();
    EXPECT_NEAR(stick->direction.x, 2, 0.05f) << "frozen while the offer is open";
    UIRevice::Hide();
    driver->frames(2);
    ASSERT_FALSE(IsOpen<UIRevice>());
    EXPECT_EQ(stick->direction, (eng::Vec2{0, 0}));
    EXPECT_FALSE(stick->looker->activeSelf());

    // Under the result (the HUD closed beneath it) the keys move no knob and the stick is not
    // drawn; it is back for the next match.
    UIFinish::ShowResult(false);
    driver->frames(1);
    ASSERT_FALSE(IsOpen<UIGameplay>());
    eng::input().setSteer({1, 0});
    driver->frames(2);
    EXPECT_EQ(stick->direction, (eng::Vec2{0, 0}));
    EXPECT_EQ(Knob(), (eng::Vec2{0, 0}));
    EXPECT_FALSE(stick->stick->activeSelf());
    EXPECT_FALSE(stick->handle->activeSelf());
    eng::input().setSteer({0, 0});
    UIFinish::Hide();
    driver->frames(2);
    EXPECT_TRUE(stick->stick->activeSelf());
    EXPECT_TRUE(stick->handle->activeSelf());

    // Outside a match the pointer is ignored.
    Eventon<GameStateEvent>::Trigger(GameStateEvent{GameState::Clear});
    driver->frames(1);
    ui->press(Rest());
    ui->moveTo(Rest(2));
    EXPECT_EQ(stick->direction, (eng::Vec2{0, 0}));
}

}  // namespace
}  // namespace ringside::testing
