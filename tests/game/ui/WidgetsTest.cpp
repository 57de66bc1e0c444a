/*
 * Exercises small interface and scene components by sending taps or frames through a test driver
 * and reading the nodes afterwards. The button tests build a canvas with Screen, put the component
 * on a button node and run a frame before they look for its position. Where a component acts on
 * activation, a test can add it to an inactive node, set its fields and switch the node on. A
 * tapped tab raises a static event, which a handler at file level records. The animator helpers
 * are called directly, once with an animator and once without.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "game/fight/Publics.h"
#include "game/ui/AnimatorManager.h"
#include "game/ui/BtnTab.h"
#include "game/ui/ButtonEffector.h"
#include "game/ui/CanvasRenderMode.h"
#include "game/ui/ShopTabChosen.h"
#include "game/ui/SldPower.h"
#include "support/BuildPaths.h"
#include "support/TestDriver.h"
#include "support/UiDriver.h"

#include "game/core/Eventon.h"

using namespace ringside;

namespace {

const std::string kFixtures = testsupport::testSourceDir() + "/fixtures/assets";

struct Screen {
    eng::TestDriver driver{kFixtures};
    eng::UiDriver ui{driver};
    eng::Node* canvas = nullptr;
    Screen() {
        canvas = driver.scene().createNode("ui");
        canvas->add<eng::UiRect>();
        canvas->add<eng::Canvas>();
    }
    eng::Node* button(const std::string& name) {
        eng::Node* n = canvas->createChild(name);
        // Without a size the button would have no area for a tap to land on.
        n->add<eng::UiRect>()->sizeDelta = {200, 100};
        n->add<eng::UiImage>();
        n->add<eng::UiButton>();
        return n;
    }
};

TEST(ButtonEffectorTest, APressGrowsTheButtonByTheBonusAndTheReleaseRestoresIt) {
    Screen s;
    eng::Node* n = s.button("play");
    // Unequal axes show that the bonus of 0.25 is added to each one: z goes from 1 to 1.25. A
    // common factor that takes 2 to 2.25 would give z only 1.125.
    n->setLocalScale({2, 2, 1});
    auto* effect = n->add<ButtonEffector>();
    int clicks = 0;
    n->get<eng::UiButton>()->AddListener([&clicks] { ++clicks; });
    s.driver.frames(1);
    // Taken after a frame has run, and used unchecked, so the path must name an existing button.
    const eng::Vec2 at = *s.ui.centreOf("ui/play");

    s.ui.press(at);
    EXPECT_EQ(n->localScale(), (eng::Vec3{2.25f, 2.25f, 1.25f}));
    s.ui.release(at);
    EXPECT_EQ(n->localScale(), (eng::Vec3{2, 2, 1}));
    EXPECT_EQ(clicks, 1);

    // A disabled button neither grows nor clicks, and a release still puts its scale back.
    n->get<eng::UiButton>()->interactable = false;
    s.ui.press(at);
    EXPECT_EQ(n->localScale(), (eng::Vec3{2, 2, 1}));
    // A scale that is neither the rest scale nor the grown one, so the write done by the release
    // can be seen.
    n->setLocalScale({3, 3, 3});
    s.ui.release(at);
    EXPECT_EQ(n->localScale(), (eng::Vec3{2, 2, 1}));
    EXPECT_EQ(clicks, 1);

    // The rest scale is taken again at every activation.
    n->get<eng::UiButton>()->interactable = true;
    n->setActive(false);
    n->setLocalScale({1, 1, 1});
    n->setActive(true);
    // Called directly, without a pointer press, so the result depends only on the rest scale just
    // taken.
    effect->OnScaleUp();
    EXPECT_EQ(n->localScale(), (eng::Vec3{1.25f, 1.25f, 1.25f}));
    effect->OnReScale();
    EXPECT_EQ(n->localScale(), (eng::Vec3{1, 1, 1}));
}

// File-level storage for the plain function below. Clear it before each part that compares it.
std::vector<Atlas> gTabs;
void OnTab(ShopTabPressedEvent pressed) {
    gTabs.push_back(pressed.atlas);
}

TEST(BtnTabTest, ATapRaisesTheTabsCategoryEvenWithTheShopClosed) {
    Screen s;
    eng::Node* n = s.button("tabGloves");
    auto* tab = n->add<BtnTab>();
    tab->shop = Atlas::gloves;
    gTabs.clear();
    Eventon<ShopTabPressedEvent>::EventStatic += MakeHandler(&OnTab);
    s.driver.frames(1);
    ASSERT_TRUE(s.ui.tap("ui/tabGloves"));
    EXPECT_EQ(gTabs, (std::vector<Atlas>{Atlas::gloves}));

    // Each activation adds one more handler.
    n->setActive(false);
    n->setActive(true);
    gTabs.clear();
    ASSERT_TRUE(s.ui.tap("ui/tabGloves"));
    Eventon<ShopTabPressedEvent>::EventStatic -= MakeHandler(&OnTab);
    EXPECT_EQ(gTabs, (std::vector<Atlas>{Atlas::gloves, Atlas::gloves}));
    EXPECT_EQ(tab->Btn(), n->get<eng::UiButton>());
}

TEST(BtnTabTest, ReadsItsCategoryFromTheTemplateAndBindsOnActivation) {
    Screen s;
    eng::Node* n = s.button("tab");
    // Switched off first, so that adding the component does not bind the button yet; the empty
    // onClick below shows it.
    n->setActive(false);
    auto* tab = n->add<BtnTab>();
    const eng::ComponentType* type = eng::ComponentRegistry::instance().find("BtnTab");
    ASSERT_NE(type, nullptr);
    eng::BuildContext ctx;
    // Sets the field by name from a JSON string through the registry, so the text "shoes" has to
    // be turned into the enum value.
    type->set(*tab, "shop", eng::Json("shoes"), ctx);
    EXPECT_EQ(tab->shop, Atlas::shoes);
    EXPECT_TRUE(n->get<eng::UiButton>()->onClick.empty());
    n->setActive(true);
    EXPECT_EQ(n->get<eng::UiButton>()->onClick.size(), 1u);
}

TEST(CanvasRenderModeTest, TheCameraModesTakeTheMainCamera) {
    eng::TestDriver driver(kFixtures);
    // An untagged camera, created first. A component that took whichever camera it found first
    // would pick this one and fail.
    eng::Node* other = driver.scene().createNode("other");
    other->add<eng::Camera>();
    eng::Node* cam = driver.scene().createNode("cam");
    cam->setTag("MainCamera");
    auto* camera = cam->add<eng::Camera>();

    struct Case {
        eng::CanvasMode mode;
        eng::Camera* expected;
    };
    for (const Case& c :
         {Case{eng::CanvasMode::Overlay, nullptr}, Case{eng::CanvasMode::Camera, camera},
          Case{eng::CanvasMode::World, camera}}) {
        eng::Node* n = driver.scene().createNode("screen");
        // The mode is applied at activation, so the node stays off until the field is set.
        n->setActive(false);
        auto* canvas = n->add<eng::Canvas>();
        n->add<CanvasRenderMode>()->mode = c.mode;
        n->setActive(true);
        EXPECT_EQ(canvas->renderMode, c.mode);
        EXPECT_EQ(canvas->worldCamera.get(), c.expected);
        EXPECT_EQ(n->get<CanvasRenderMode>()->ThisCanvas(), canvas);
    }

    // Without a tagged camera the mode is still set.
    cam->setActive(false);
    eng::Node* n = driver.scene().createNode("late");
    n->setActive(false);
    auto* canvas = n->add<eng::Canvas>();
    n->add<CanvasRenderMode>()->mode = eng::CanvasMode::Camera;
    n->setActive(true);
    EXPECT_EQ(canvas->renderMode, eng::CanvasMode::Camera);
    EXPECT_EQ(canvas->worldCamera.get(), nullptr);
}

TEST(PublicsTest, SpectatorsBobHalfASecondEachWayInScaledTime) {
    eng::TestDriver driver(kFixtures);
    eng::Node* n = driver.scene().createNode("fan");
    n->setPosition({4, 1, 2});
    auto* fan = n->add<Publics>();
    fan->state = ConfetiState::Down;
    driver.frames(1);
    EXPECT_EQ(fan->state, ConfetiState::Up) << "the first frame flips the drawn state";
    // The speed is 2.5 units a second, so one frame of 1/60 s lifts the node by about 0.042.
    EXPECT_NEAR(n->position().y, 1 + 2.5f / 60, 1e-5);
    driver.frames(29);  // the rest of the half second
    // Thirty frames are half a second: 0.5 * 2.5 = 1.25 above the start.
    EXPECT_NEAR(n->position().y, 1 + 1.25f, 1e-3);
    EXPECT_EQ(n->position().x, 4);
    EXPECT_EQ(n->position().z, 2);
    driver.frames(31);
    EXPECT_EQ(fan->state, ConfetiState::Down);
    // Of the 61 frames so far, 31 went up and 30 down, which leaves the node one frame's step
    // above its start.
    EXPECT_NEAR(n->position().y, 1 + 2.5f / 60, 1e-2) << "back down again";

    eng::time().timeScale = 0;
    const float y = n->position().y;
    // With the time scale at 0 frames still run but no scaled time passes, so the height must be
    // exactly the same.
    driver.frames(20);
    EXPECT_EQ(n->position().y, y);

    int down = 0;
    for (int i = 0; i < 2000; ++i) {
        fan->SetState();
        // The comparison counts as 1 or 0. An even choice gives about 1000 of 2000 with a standard
        // deviation near 22, so bounds 150 away practically never fail by chance.
        down += fan->state == ConfetiState::Down;
    }
    EXPECT_GT(down, 850);
    EXPECT_LT(down, 1150);
}

TEST(SldPowerTest, HoldsItsImageAndLabel) {
    Screen s;
    eng::Node* bar = s.canvas->createChild("power");
    auto* image = bar->add<eng::UiImage>();
    auto* label = bar->createChild("txt")->add<eng::UiText>();
    auto* power = bar->add<SldPower>();
    power->txtPower = label;
    // The image is found on the component's own node, while the label on the child has to be
    // assigned.
    EXPECT_EQ(power->Image(), image);
    EXPECT_EQ(power->txtPower.get(), label);
}

TEST(AnimatorManagerTest, ForwardsToTheAnimatorAndAnswersNeutrallyWithoutOne) {
    eng::TestDriver driver(kFixtures);
    auto* a = driver.scene().createNode("runner")->add<eng::Animator>();
    a->controller = "Anim/ui_runner";
    driver.frames(1);
    AnimatorManager::Play(a, "anim_run");
    EXPECT_EQ(a->GetCurrentStateName(), "anim_run");
    // Leaves anim_run first, so that the next call has a change of state to show.
    AnimatorManager::Play(a, "anim_idle");
    AnimatorManager::Play(a, AnimatorManager::GetClip(a, "anim_run"));
    EXPECT_EQ(a->GetCurrentStateName(), "anim_run") << "the state named like the clip";
    AnimatorManager::SetInt(a, "stage", 3);
    EXPECT_FLOAT_EQ(a->GetFloat("stage"), 3) << "SetInt writes the float parameter";
    AnimatorManager::SetFloat(a, "stage", 0.5f);
    EXPECT_FLOAT_EQ(a->GetFloat("stage"), 0.5f);
    AnimatorManager::SetBool(a, "ko", true);
    EXPECT_TRUE(a->GetBool("ko"));
    AnimatorManager::Enable(a, false);
    EXPECT_FALSE(a->enabled());

    // Two clips are named anim_run: the later one (the state's own, 2 s) counts.
    EXPECT_FLOAT_EQ(AnimatorManager::GetLenght(a, "anim_run"), 2);
    EXPECT_FLOAT_EQ(AnimatorManager::GetSpeed(a, "anim_run"), 2.5f) << "5 units in 2 s";
    EXPECT_FLOAT_EQ(AnimatorManager::GetSpeed(a, "anim_idle"), 0);
    // A name without a clip gives 0 or null instead of an error.
    EXPECT_FLOAT_EQ(AnimatorManager::GetLenght(a, "anim_vibrate"), 0);
    EXPECT_EQ(AnimatorManager::GetClip(a, "anim_vibrate"), nullptr);

    // A typed null pointer, so these calls match the same functions as above. Those without a
    // result only have to return.
    eng::Animator* none = nullptr;
    AnimatorManager::Enable(none, true);
    AnimatorManager::Play(none, "anim_idle");
    AnimatorManager::SetInt(none, "stage", 1);
    AnimatorManager::SetBool(none, "ko", true);
    EXPECT_EQ(AnimatorManager::GetClip(none, "anim_idle"), nullptr);
    EXPECT_FLOAT_EQ(AnimatorManager::GetLenght(none, "anim_idle"), 0);
    EXPECT_FLOAT_EQ(AnimatorManager::GetSpeed(none, "anim_idle"), 0);
}

}  // namespace
