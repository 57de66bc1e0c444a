/*
 * Plays the fixture rig's animations and reads the result off its nodes and sprite. Time moves in
 * two ways: driver frames of 1/60 s, which also take transitions and obey the time scale, and
 * Advance, which moves the one animator by the seconds given. The idle clip serves as the
 * yardstick, turning the arm from 0 to 40 degrees in 0.5 s and back by 1 s. The controller tests
 * at the end cover the JSON parser's errors and an animator whose controller cannot be found.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "support/BuildPaths.h"
#include "support/LogCapture.h"
#include "support/TestDriver.h"

using namespace eng;

namespace {

const std::string kFixtures = testsupport::testSourceDir() + "/fixtures/assets";

// The fixture rig: an animator on "rig" with "arm", "arm/hand" (a sprite) and "arm/star".
class AnimatorTest : public ::testing::Test {
  protected:
    // The cache is cleared before the rig is built, so that a controller left by an earlier test
    // is not reused. If the assertion fails, GoogleTest skips the test body, which therefore never
    // runs with a null rig.
    void SetUp() override {
        AnimatorController::clearCache();
        rig = assets().instantiate("Prefab/Test/rig", driver.scene());
        ASSERT_NE(rig, nullptr);
        anim = rig->get<Animator>();
        arm = rig->find("arm");
        hand = rig->find("arm/hand");
    }
    // Built as a member, hence before SetUp, which already needs the fixture folder and the scene.
    TestDriver driver{kFixtures};
    Node* rig = nullptr;
    Animator* anim = nullptr;
    Node* arm = nullptr;
    Node* hand = nullptr;
};

TEST_F(AnimatorTest, TheDefaultStateInterpolatesLinearlyAndLoops) {
    EXPECT_EQ(anim->GetCurrentStateName(), "anim_idle");
    EXPECT_FLOAT_EQ(arm->localRotation(), 0);
    driver.frames(15);  // 0.25 s of the 1 s clip: halfway up to 40 degrees
    EXPECT_NEAR(arm->localRotation(), 20, 1e-3);
    // 0.25 s more makes 0.5 s, the top of the swing. The pose is written within the call, without
    // a frame.
    anim->Advance(0.25f);
    EXPECT_NEAR(arm->localRotation(), 40, 1e-3);
    anim->Advance(0.6f);  // 1.1 s: wrapped to 0.1 s
    // The climb covers 40 degrees in 0.5 s, or 80 degrees a second, so 0.1 s into the second round
    // gives 8.
    EXPECT_NEAR(arm->localRotation(), 8, 1e-3);
    EXPECT_NEAR(anim->GetNormalizedTime(), 1.1f, 1e-4) << "normalised time keeps growing";
}

TEST_F(AnimatorTest, StatesPlayByNameAndClipsReportTheirLength) {
    anim->Play("anim_tpose");
    EXPECT_EQ(anim->GetCurrentStateName(), "anim_tpose");
    EXPECT_FLOAT_EQ(arm->localRotation(), 90) << "the pose is written at once";
    EXPECT_EQ(rig->localPosition(), (Vec3{0, 0, 1}));

    EXPECT_FLOAT_EQ(anim->GetClipLength("anim_idle"), 1.0f);
    EXPECT_FLOAT_EQ(anim->GetClipLength("anim_vibrate"), 0.5f);
    EXPECT_FLOAT_EQ(anim->GetClipLength("anim_walk"), 2.0f)
        << "an inline clip is named like its state";
    EXPECT_FLOAT_EQ(anim->GetClipLength("nope"), 0);
    EXPECT_TRUE(anim->HasState("anim_hit"));

    // Captured from here on, so the count below covers the two calls that follow: the second
    // request for the same unknown name adds no second warning.
    const testsupport::LogCapture log;
    anim->Play("anim_missing");
    anim->Play("anim_missing");
    EXPECT_EQ(anim->GetCurrentStateName(), "anim_tpose") << "an unknown state changes nothing";
    EXPECT_EQ(log.AtLeast(LogLevel::Warning).size(), 1u);
}

TEST_F(AnimatorTest, AClipThatEndsHoldsItsLastPoseAndLetsGoOfTheNodes) {
    anim->Play("anim_vibrate");
    // The clip lasts 0.5 s: 15 frames reach its middle, where x is 1, and the 20 frames after that
    // run to about 0.58 s, past its end.
    driver.frames(15);
    EXPECT_NEAR(rig->localPosition().x, 1, 1e-3);
    driver.frames(20);
    EXPECT_NEAR(rig->localPosition().x, 0, 1e-3) << "the last key";
    rig->setLocalPosition({5, 5, 0});  // someone else moves it now
    // If the finished clip still wrote its last pose, x would be back at 0 after these frames.
    driver.frames(5);
    EXPECT_EQ(rig->localPosition(), (Vec3{5, 5, 0}));
    anim->Play("anim_vibrate");  // playing again restarts it
    // A quarter of the 0.5 s clip is half of the way up to 1, which gives 0.5.
    anim->Advance(0.125f);
    EXPECT_NEAR(rig->localPosition().x, 0.5f, 1e-3);
}

TEST_F(AnimatorTest, ADisabledAnimatorHoldsThePoseUntilEnabled) {
    driver.frames(15);
    anim->setEnabled(false);
    driver.frames(30);
    EXPECT_NEAR(arm->localRotation(), 20, 1e-3);
    // The state changes while the animator is disabled, but its pose waits: enabling it writes the
    // 90 degrees at once, without a frame in between.
    anim->Play("anim_tpose");
    EXPECT_NEAR(arm->localRotation(), 20, 1e-3) << "nothing is written while disabled";
    anim->setEnabled(true);
    EXPECT_FLOAT_EQ(arm->localRotation(), 90);
}

TEST_F(AnimatorTest, ParametersDriveTransitionsAndTriggersAreUsedUp) {
    EXPECT_FLOAT_EQ(anim->GetFloat("power"), 0.5f) << "declared default";
    auto* sprite = hand->get<SpriteRenderer>();
    anim->SetTrigger("hit");
    // One frame takes the transition and also writes the first keys of the new state: green is
    // still exactly 0, so no time of the hit clip has passed yet.
    driver.frames(1);
    EXPECT_EQ(anim->GetCurrentStateName(), "anim_hit");
    EXPECT_EQ(sprite->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(sprite->sprite, "Sprite/Shape/circle");
    EXPECT_TRUE(rig->find("arm/star")->activeSelf());
    EXPECT_FALSE(anim->GetBool("hit")) << "the trigger was used up";

    anim->Advance(0.1f);
    EXPECT_NEAR(sprite->color.g, 0.5f, 1e-3) << "colours interpolate";
    EXPECT_EQ(sprite->sprite, "Sprite/Shape/square") << "sprites step";
    // The steps add up: 0.1 s above, 0.16 s after this one and 0.21 s after the next, which is
    // beyond the clip's end.
    anim->Advance(0.06f);
    EXPECT_FALSE(rig->find("arm/star")->activeSelf());
    anim->Advance(0.05f);  // past its end: exit time 1 leads back to idle
    EXPECT_EQ(anim->GetCurrentStateName(), "anim_idle");
    // A trigger that was still set would start the hit again within these frames.
    driver.frames(3);
    EXPECT_EQ(anim->GetCurrentStateName(), "anim_idle") << "no trigger left to fire again";

    // Unlike the trigger, a bool keeps its value, so the rig goes on walking until the bool is set
    // to false below.
    anim->SetBool("moving", true);
    driver.frames(1);
    EXPECT_EQ(anim->GetCurrentStateName(), "anim_walk");
    driver.frames(30);  // 0.5 s at state speed 2: 1 s into the 2 s clip
    EXPECT_NEAR(hand->localScale().x, 2, 1e-2);
    EXPECT_FLOAT_EQ(hand->localScale().z, 1) << "two-number keys keep z";
    anim->SetBool("moving", false);
    driver.frames(1);
    EXPECT_EQ(anim->GetCurrentStateName(), "anim_idle");
}

TEST_F(AnimatorTest, ScaledTimeStopsWhilePausedUnlessUnscaled) {
    // Frames still run at scale 0, but they add no time to an animator that follows scaled time.
    time().timeScale = 0;
    driver.frames(15);
    EXPECT_FLOAT_EQ(arm->localRotation(), 0);
    anim->unscaledTime = true;
    driver.frames(15);
    EXPECT_NEAR(arm->localRotation(), 20, 1e-3);
    time().timeScale = 1;
    anim->unscaledTime = false;
    // 0.25 s already played plus 0.25 s at double speed makes 0.75 s. The swing falls from 40 at
    // 0.5 s to 0 at 1 s, so it passes 20 again here.
    anim->speed = 2;
    driver.frames(15);  // 0.25 s at double speed
    EXPECT_NEAR(arm->localRotation(), 20, 1e-3) << "0.75 s into the clip, on the way down";
}

TEST_F(AnimatorTest, TemplatesSetTheRendererAndAnimatorFields) {
    auto* r = hand->get<SpriteRenderer>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->sortingOrder, 3);
    EXPECT_TRUE(r->flipX);
    EXPECT_EQ(r->size, (Vec2{2, 1}));
    // The channel comes from one of 256 steps: 128 of 255, about 0.502.
    EXPECT_NEAR(r->color.r, 128 / 255.0f, 1e-6);
    EXPECT_EQ(anim->controller, "Anim/rig");
    ASSERT_NE(anim->controllerData(), nullptr);
    EXPECT_EQ(anim->GetClipNames().size(), 5u);
}

TEST(AnimatorControllerTest, MalformedControllersAreClearErrors) {
    struct Case {
        const char* json;
        const char* expect;
    };
    // Each expected text holds the path to the offending element, with indices from 0. Keys at
    // times 1 and 0 are reported at keys/1, the first one out of order, and a position key holding
    // a single number at keys/0. A transition from any state with neither condition nor exit time
    // is refused, as it would fire on every frame.
    const Case cases[] = {
        {R"({"states": {}})", "/states: expected"},
        {R"({"states": {"a": {"tracks": [{"property": "wobble", "keys": [[0, 1]]}]}}})",
         "/states/a/tracks/0/property"},
        {R"({"states": {"a": {"tracks": [{"property": "localRotation", "keys": [[1, 0], [0, 1]]}]}}})",
         "/states/a/tracks/0/keys/1: expected keys in ascending time"},
        {R"({"states": {"a": {"tracks": [{"property": "localPosition", "keys": [[0, 1]]}]}}})",
         "/states/a/tracks/0/keys/0"},
        {R"({"states": {"a": {"clip": "b"}}})", "/states/a/clip"},
        {R"({"states": {"a": {}}, "defaultState": "b"})", "/defaultState"},
        {R"({"states": {"a": {}}, "transitions": [{"from": "a", "to": "c", "exitTime": 1}]})",
         "/transitions/0/to"},
        {R"({"states": {"a": {}}, "transitions": [{"from": "any", "to": "a"}]})",
         "fires every frame"},
        {R"({"states": {"a": {}}, "transitions": [{"from": "any", "to": "a", "conditions": [{"parameter": "x", "is": "true"}]}]})",
         "/transitions/0/conditions/0/parameter"},
    };
    for (const Case& c : cases) {
        try {
            // Has to throw AssetError: returning normally adds a failure, and another type of
            // exception passes the catch and fails the whole test.
            AnimatorController::fromJson(Json::parse(c.json), "Anim/x", "x.json");
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const AssetError& e) {
            const std::string what = e.what();
            // Searching backwards from position 0 can match at the very start alone, so this
            // checks that the message begins with the file name.
            EXPECT_EQ(what.rfind("x.json: ", 0), 0u) << what;
            EXPECT_NE(what.find(c.expect), std::string::npos) << what;
        }
    }
}

TEST(AnimatorControllerTest, AMissingControllerLeavesTheAnimatorInert) {
    TestDriver driver(kFixtures);
    AnimatorController::clearCache();
    const testsupport::LogCapture log;
    Node* n = driver.scene().createNode("n");
    auto* a = n->add<Animator>();
    a->controller = "Anim/none";
    // Two frames, a Play and a length query follow the failed load, yet a single error is
    // expected: the failure is not reported again on each use.
    driver.frames(2);
    a->Play("anim_idle");
    EXPECT_EQ(a->GetCurrentStateName(), "");
    EXPECT_FLOAT_EQ(a->GetClipLength("anim_idle"), 0);
    EXPECT_EQ(log.AtLeast(LogLevel::Error).size(), 1u);
}

}  // namespace
