#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "game/fight/PlayGate.h"
#include "support/TestDriver.h"

namespace ringside {
namespace {

struct Holder : eng::Behaviour {};

constexpr PlayAction kActions[] = {PlayAction::Steer, PlayAction::Damage, PlayAction::Punch,
                                   PlayAction::Lunge};

// Which actions each screen's hold stops, in the order of kActions.
TEST(PlayGateTest, EachHoldStopsItsOwnActions) {
    eng::TestDriver driver;
    struct Case {
        PlayHold hold;
        std::vector<bool> counts;  // steer, damage, punch, lunge
    };
    for (const Case& k : {Case{PlayHold::PreShow, {true, true, false, true}},
                          Case{PlayHold::Intro, {false, false, true, true}},
                          Case{PlayHold::Revive, {false, false, false, false}},
                          Case{PlayHold::Result, {false, false, false, true}}}) {
        SCOPED_TRACE(static_cast<int>(k.hold));
        eng::Node* screen = driver.scene().createNode("screen");
        Holder* holder = screen->add<Holder>();
        driver.frames(1);
        for (PlayAction a : kActions) EXPECT_TRUE(PlayGate::Counts(a)) << "nothing held yet";
        PlayGate::Hold(k.hold, holder);
        EXPECT_TRUE(PlayGate::IsHeld(k.hold));
        for (std::size_t i = 0; i < k.counts.size(); ++i)
            EXPECT_EQ(PlayGate::Counts(kActions[i]), k.counts[i]) << i;
        // Hidden, the screen lets go; shown again, it holds again.
        screen->setActive(false);
        EXPECT_FALSE(PlayGate::IsHeld(k.hold));
        screen->setActive(true);
        EXPECT_TRUE(PlayGate::IsHeld(k.hold));
        // Asked to be destroyed (it lives to the end of the frame), it lets go at once.
        eng::destroy(screen);
        EXPECT_FALSE(PlayGate::IsHeld(k.hold));
        driver.frames(1);
        EXPECT_FALSE(PlayGate::IsHeld(k.hold));
    }
}

TEST(PlayGateTest, TheLastHolderHoldsAndOnlyItCanRelease) {
    eng::TestDriver driver;
    Holder* old = driver.scene().createNode("old")->add<Holder>();
    Holder* fresh = driver.scene().createNode("fresh")->add<Holder>();
    driver.frames(1);
    PlayGate::Hold(PlayHold::Revive, old);
    PlayGate::Hold(PlayHold::Revive, fresh);
    eng::destroy(old->node());
    EXPECT_TRUE(PlayGate::IsHeld(PlayHold::Revive)) << "the old one going does not free play";
    PlayGate::Release(PlayHold::Revive, old);
    EXPECT_TRUE(PlayGate::IsHeld(PlayHold::Revive));
    PlayGate::Release(PlayHold::Revive, fresh);
    EXPECT_FALSE(PlayGate::IsHeld(PlayHold::Revive));
}

// The stick only moves while the screen layer shows the HUD alone.
TEST(PlayGateTest, TheStickStopsWhileAnyScreenButTheHudIsUp) {
    eng::TestDriver driver;
    eng::Node* screens = driver.scene().createNode("screens");
    PlayGate::WatchScreens(screens);
    driver.scene().createNode("hud", screens);
    EXPECT_TRUE(PlayGate::Counts(PlayAction::Stick));
    eng::Node* pause = driver.scene().createNode("pause", screens);
    EXPECT_FALSE(PlayGate::Counts(PlayAction::Stick));
    eng::destroy(pause);
    driver.frames(1);
    EXPECT_TRUE(PlayGate::Counts(PlayAction::Stick));
}

}  // namespace
}  // namespace ringside
