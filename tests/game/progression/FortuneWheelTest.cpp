// The fortune wheel: the weighted draw, turns and cool-down, the walking border and its record,
// and the rotating wheel.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Time.h"
#include "engine/platform/Services.h"
#include "engine/platform/SqlitePreferences.h"
#include "game/core/Eventon.h"
#include "game/progression/FortuneManager.h"
#include "game/progression/LuckySpin.h"
#include "game/progression/SpinController.h"
#include "game/storage/XmlWriter.h"
#include "support/AllocationCounter.h"
#include "support/PrefsText.h"
#include "support/TestDriver.h"

namespace ringside {
namespace {

using testing::PrefsText;
using testing::Stored;

// The share of draws slot i wins when each slot draws uniformly in [0, rate] and the highest
// draw wins: the integral over slot i's draw x of the chance that every other draw is below x.
std::vector<double> ExpectedShares(const std::vector<float>& rates) {
    std::vector<double> shares(rates.size(), 0.0);
    const int steps = 20000;
    for (std::size_t i = 0; i < rates.size(); ++i) {
        for (int k = 0; k < steps; ++k) {
            const double x = rates[i] * (k + 0.5) / steps;
            double others = 1;
            for (std::size_t j = 0; j < rates.size(); ++j)
                if (j != i) others *= std::min(1.0, x / rates[j]);
            shares[i] += others / steps;
        }
    }
    return shares;
}

FortuneManager* AddManager(eng::Node* n, const std::vector<float>& rates) {
    auto* m = n->add<FortuneManager>();
    for (std::size_t i = 0; i < rates.size(); ++i)
        m->rewards.push_back({"", rates[i], static_cast<int>(10 * (i + 1))});
    return m;
}

TEST(FortuneDrawTest, ManySeededDrawsFollowTheWeightsWithinOnePercent) {
    eng::TestDriver driver;
    const std::vector<float> rates{1, 2, 3, 4};
    FortuneManager* m = AddManager(driver.scene().createNode("wheel"), rates);
    eng::services().random.seed(2024);
    const int draws = 100000;
    std::vector<int> wins(rates.size(), 0);
    for (int k = 0; k < draws; ++k) {
        m->FindReward();
        ++wins[static_cast<std::size_t>(m->GetNowIndex())];
    }
    const std::vector<double> expected = ExpectedShares(rates);  // about 1.6%, 8%, 24%, 66%
    for (std::size_t i = 0; i < rates.size(); ++i)
        EXPECT_NEAR(static_cast<double>(wins[i]) / draws, expected[i], 0.01) << "slot " << i;
}

TEST(FortuneDrawTest, ZeroWeightsLoseAndAnEmptyTableChangesNothing) {
    eng::TestDriver driver;
    FortuneManager* m = AddManager(driver.scene().createNode("wheel"), {0, 0, 5});
    for (int k = 0; k < 200; ++k) {
        m->FindReward();
        ASSERT_EQ(m->GetNowIndex(), 2);
    }
    EXPECT_EQ(m->GetPercent(2), 5);
    EXPECT_EQ(m->GetPercent(3), 0);
    m->rewards.clear();
    m->index = 1;
    m->FindReward();
    EXPECT_EQ(m->GetNowIndex(), 1);
}

// The cool-down saves its record once a second from the frame's thread, into the file-backed
// store the game opens: those frames allocate nothing, and what they stored is the live record.
TEST(FortuneCoolDownTest, EachSecondsSaveIntoTheFileStoreAllocatesNothing) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "under AddressSanitizer routine frames are not pooled (so it sees them)";
#endif
    eng::TestDriver driver;
    const std::string file = driver.dataDir() + "/prefs.db";
    eng::services().prefs = eng::SqlitePreferences::openOrMemory(file);
    ASSERT_NE(dynamic_cast<eng::SqlitePreferences*>(eng::services().prefs.get()), nullptr);
    eng::services().prefs->set("fortune_data",
                               XmlWriter::Write(FortunesData{0, 300}, XmlEncoding::Utf16));
    eng::Node* wheel = driver.scene().createNode("wheel");
    wheel->setActive(false);
    FortuneManager* manager = AddManager(wheel, {1, 1});
    wheel->setActive(true);
    driver.seconds(2.5f);  // the first saves prepare the store's statements and the text buffer
    int saves = 0;
    std::int64_t allocations = 0;
    for (int frame = 0; frame < 60 * 5; ++frame) {
        const float before = manager->GetData().second;
        testing::AllocationCounter count;
        driver.frames(1);
        if (manager->GetData().second == before) continue;
        ++saves;
        allocations += count.count();
    }
    EXPECT_GE(saves, 4);
    EXPECT_EQ(allocations, 0) << "over " << saves << " saves";
    EXPECT_EQ(eng::SqlitePreferences(file).get("fortune_data"),
              XmlWriter::Write(manager->GetData(), XmlEncoding::Utf16));
    wheel->setActive(false);
    eng::services().prefs.reset();  // closed before the driver removes its folder
}

// A wheel screen of eight slots 100 units apart on a line, with its border, labels and buttons.
class WheelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Node* root = driver.scene().createNode("Wheel");
        root->setActive(false);
        manager = AddManager(root, {1, 1, 1, 1, 1, 1, 1, 1});
        eng::Node* slots = root->createChild("container");
        for (int i = 0; i < 8; ++i)
            slots->createChild("slot" + std::to_string(i))->setPosition({100.0f * i, 50, 0});
        controller = root->add<SpinController>();
        controller->container = slots;
        controller->slotBoder = root->createChild("border");
        controller->txtCurrentPlayTurn = root->createChild("turn")->add<eng::UiText>();
        controller->txtResetTime = root->createChild("reset")->add<eng::UiText>();
        controller->btnStart = root->createChild("start")->add<eng::UiButton>();
        controller->btnMoreTurn = root->createChild("more")->add<eng::UiButton>();
        controller->btnClose = root->createChild("close")->add<eng::UiButton>();
        node = root;
    }
    void Launch() {
        node->setActive(false);
        node->setActive(true);
        driver.frames(1);
    }
    // Starts a spin and runs frames until the border stops.
    void Spin() {
        controller->StartSpin();
        ASSERT_TRUE(controller->IsSpinning());
        for (int f = 0; f < 60 * 30 && controller->IsSpinning(); ++f) driver.frames(1);
        ASSERT_FALSE(controller->IsSpinning());
        driver.frames(1);  // the labels show the spin's end
    }
    std::string TurnLabel() const { return controller->txtCurrentPlayTurn->text; }
    std::string ResetLabel() const { return controller->txtResetTime->text; }

    eng::TestDriver driver;
    eng::Node* node = nullptr;
    FortuneManager* manager = nullptr;
    SpinController* controller = nullptr;
};

TEST_F(WheelTest, TurnsRunOutIntoACoolDownThatGivesThemBack) {
    Launch();
    EXPECT_EQ(TurnLabel(), "Play Turn \n5");
    EXPECT_EQ(ResetLabel(), "");
    EXPECT_TRUE(controller->btnStart->interactable);
    EXPECT_FALSE(controller->btnMoreTurn->interactable);
    for (int s = 0; s < 5; ++s) Spin();
    EXPECT_EQ(manager->GetData().turn, 0);
    EXPECT_EQ(TurnLabel(), "Play Turn \n0");
    EXPECT_EQ(ResetLabel(), "Reset Minute \n5:0");
    EXPECT_EQ(Stored("fortune_data"),
              PrefsText("FortunesData", {"  <turn>0</turn>", "  <second>300</second>"}));
    EXPECT_FALSE(controller->btnStart->interactable);
    EXPECT_TRUE(controller->btnMoreTurn->interactable);
    controller->StartSpin();  // no turns: nothing
    EXPECT_FALSE(controller->IsSpinning());

    // The cool-down ticks in real time, also with the game paused.
    eng::time().timeScale = 0;
    driver.seconds(5.05f);
    EXPECT_EQ(ResetLabel(), "Reset Minute \n4:55");
    // Watching the video gives the turns back at once.
    controller->ShowAdVideoReward();
    driver.frames(1);
    EXPECT_EQ(TurnLabel(), "Play Turn \n5");
    EXPECT_EQ(ResetLabel(), "");
    EXPECT_EQ(Stored("fortune_data"),
              PrefsText("FortunesData", {"  <turn>5</turn>", "  <second>0</second>"}));
    driver.seconds(2);  // the stopped count-down does not take a turn again
    EXPECT_EQ(manager->GetData().turn, 5);
    eng::time().timeScale = 1;

    // A short cool-down runs out by itself.
    manager->resetMinute = 0.05f;  // 3 seconds
    for (int s = 0; s < 5; ++s) Spin();
    EXPECT_EQ(ResetLabel(), "Reset Minute \n0:3");
    driver.seconds(3.05f);
    EXPECT_EQ(manager->GetData().turn, 5);
    EXPECT_EQ(manager->GetData().second, 0);
    EXPECT_EQ(TurnLabel(), "Play Turn \n5");
    EXPECT_TRUE(controller->btnStart->interactable);
}

TEST_F(WheelTest, ASecondStartDuringASpinTakesNoTurnAndPaysNothing) {
    Launch();
    controller->StartSpin();
    ASSERT_TRUE(controller->IsSpinning());
    const int target = controller->targetPoint;
    driver.frames(3);
    controller->StartSpin();  // the button is off meanwhile; the key or a late tap lands here
    EXPECT_EQ(controller->targetPoint, target);
    for (int f = 0; f < 60 * 30 && controller->IsSpinning(); ++f) driver.frames(1);
    driver.seconds(1);
    EXPECT_EQ(manager->GetData().turn, 4) << "one spin, one turn";
    EXPECT_EQ(controller->currentPoint, target);
}

TEST_F(WheelTest, ACoolDownLeftFromAnEarlierRunGoesOn) {
    eng::services().prefs->set(
        "fortune_data", PrefsText("FortunesData", {"  <turn>0</turn>", "  <second>2</second>"}));
    Launch();
    EXPECT_EQ(ResetLabel(), "Reset Minute \n0:2");
    driver.seconds(2.05f);
    EXPECT_EQ(manager->GetData().turn, 5);
}

TEST_F(WheelTest, TheBorderWalksToTheDrawnSlotAndIsRemembered) {
    // The border was left on slot 3; the draw can only give slot 1; two extra turns.
    eng::services().prefs->set(
        "border_position",
        PrefsText("BoderPosition", {"  <xPosition>300</xPosition>", "  <yPosition>50</yPosition>",
                                    "  <zPosition>0</zPosition>"}));
    for (FortunesRewards& r : manager->rewards) r.rate = 0;
    manager->rewards[1].rate = 5;
    controller->varianceRound = {2, 3};
    Launch();
    EXPECT_EQ(controller->slotBoder->position(), (eng::Vec3{300, 50, 0}));
    EXPECT_EQ(controller->currentSlot, 3);
    Spin();
    EXPECT_EQ(controller->targetPoint, 22);  // 8 + 1 + 2 * 8 - 3
    EXPECT_EQ(controller->currentSlot, 1);
    EXPECT_EQ(controller->slotBoder->position(), (eng::Vec3{100, 50, 0}));
    EXPECT_EQ(
        Stored("border_position"),
        PrefsText("BoderPosition", {"  <xPosition>100</xPosition>", "  <yPosition>50</yPosition>",
                                    "  <zPosition>0</zPosition>"}));
    // The pauses grew by 0.01 s per step: 0.02 + 0.03 + ... + 0.23 s, about 2.75 s in all.
    Launch();  // a new opening shows the border where it stopped
    EXPECT_EQ(controller->slotBoder->position(), (eng::Vec3{100, 50, 0}));
    EXPECT_EQ(manager->GetData().turn, 4);
}

TEST(LuckySpinTest, TheWheelRestsOnTheDrawnSlotAndHoldsWhilePaused) {
    eng::TestDriver driver;
    eng::Node* n = driver.scene().createNode("lucky");
    auto* spin = n->add<LuckySpin>();
    spin->slotContainer = n->createChild("wheel");
    spin->spinAngle = 45;
    spin->spinSpeed = 30;
    for (int slot : {5, 2, 7}) {
        spin->slotRates.assign(8, 0);
        spin->slotRates[static_cast<std::size_t>(slot)] = 1;
        spin->OnSpin();
        EXPECT_EQ(spin->GetResult(), slot);
        const float before = spin->currentAngle;
        eng::time().timeScale = 0;
        driver.frames(10);
        EXPECT_EQ(spin->currentAngle, before) << "turned while paused";
        eng::time().timeScale = 1;
        for (int f = 0; f < 60 * 60 && spin->isSpin; ++f) driver.frames(1);
        ASSERT_FALSE(spin->isSpin);
        // At rest on the slot's angle, whole turns aside: off by at most the start angle left
        // from the last rest (within 1 degree) and the last step (1 degree).
        const float angle = std::fmod(spin->slotContainer->rotation() + 3600.0f, 360.0f);
        EXPECT_NEAR(angle, 45.0f * slot, 2.0f) << "slot " << slot;
        EXPECT_LE(std::abs(spin->currentAngle), 1.0f);
    }
}

// The dialog's wheel turns onto the slot the fortune manager drew, drawing nothing itself, from
// wherever it stands, and takes about as long as the border's walk it was given.
TEST(LuckySpinTest, SpinToRestsOnTheGivenSlotInAboutTheTimeAskedAndDrawsNothing) {
    eng::TestDriver driver;
    eng::Node* n = driver.scene().createNode("lucky");
    auto* spin = n->add<LuckySpin>();
    spin->slotContainer = n->createChild("wheel");
    spin->spinAngle = 45;
    spin->spinSpeed = 12;
    struct Case {
        int slot;
        float seconds;
    };
    for (const Case c : {Case{5, 3.0f}, Case{0, 0.5f}, Case{7, 6.0f}, Case{2, 1.5f}}) {
        SCOPED_TRACE(c.slot);
        eng::services().random.seed(42);
        const int untouched = eng::services().random.range(0, 1000000);
        eng::services().random.seed(42);
        const float from = spin->slotContainer->rotation();
        spin->SpinTo(c.slot, c.seconds);
        EXPECT_EQ(eng::services().random.range(0, 1000000), untouched) << "it drew a number";
        EXPECT_EQ(spin->GetResult(), c.slot);
        int frames = 0;
        while (spin->isSpin && frames < 60 * 60) {
            driver.frames(1);
            ++frames;
        }
        ASSERT_FALSE(spin->isSpin);
        EXPECT_NE(spin->slotContainer->rotation(), from) << "the wheel turned";
        const float angle = std::fmod(spin->slotContainer->rotation() + 3600.0f, 360.0f);
        const float off = std::fmod(angle - 45.0f * c.slot + 360.0f + 180.0f, 360.0f) - 180.0f;
        EXPECT_NEAR(off, 0, 1.0f);
        // Whole turns come in steps of about a second at this speed: within one of the asked.
        EXPECT_NEAR(frames / 60.0f, c.seconds, 1.0f);
    }
}

TEST(SpinControllerTest, TheBordersWalkPausesLongerEachStep) {
    EXPECT_FLOAT_EQ(SpinController::WalkSeconds(0, 0.01f), 0);
    EXPECT_FLOAT_EQ(SpinController::WalkSeconds(1, 0.01f), 0.02f);
    EXPECT_FLOAT_EQ(SpinController::WalkSeconds(3, 0.01f), 0.02f + 0.03f + 0.04f);
}

}  // namespace
}  // namespace ringside
