#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "game/core/ObjectManager.h"
#include "game/fight/Body.h"
#include "game/fight/PunchRules.h"
#include "game/fight/Vfx.h"
#include "game/hud/HitFeedback.h"
#include "game/hud/TxtHit.h"
#include "tests/game/fight/FightFixture.h"

namespace ringside::testing {
namespace {

constexpr const char* kSplash = "Prefab/Object/Vfx/vfx_water_hit";
constexpr const char* kStun = "Prefab/Object/Vfx/vfx_stun";

class VfxTest : public FightFixture {
  protected:
    void SetUp() override {
        FightFixture::SetUp();
        // Blocked fighters land no punch, so no effect but ours is spawned meanwhile.
        ThePlayer()->GetBody()->blockDuration = 100;
        TheEnemy()->GetBody()->blockDuration = 100;
    }
    eng::Node* Spawn(const char* path) {
        return ObjectManager::Call(Game()->node(), {1, 2, 0}, path, true);
    }
};

TEST_F(VfxTest, EffectGoesBackToItsPoolAfterItsGameTimeAndIsReused) {
    eng::Node* fx = Spawn(kSplash);
    ASSERT_TRUE(fx && fx->get<Vfx>());
    const float life = fx->get<Vfx>()->time;
    ASSERT_FALSE(fx->get<Vfx>()->isLoop);
    ASSERT_GT(life, 0.2f);

    driver->seconds(life - 0.1f);
    EXPECT_TRUE(fx->activeSelf()) << "gone before its time";
    // Its lifetime is game time: a frozen match keeps it on screen.
    eng::time().timeScale = 0;
    driver->seconds(life + 1);
    EXPECT_TRUE(fx->activeSelf()) << "the lifetime ran while the time scale was 0";
    eng::time().timeScale = 1;
    driver->seconds(0.15f);
    EXPECT_FALSE(fx->activeSelf()) << "still shown after its time";
    EXPECT_EQ(fx->parent(), Game()->node()) << "parked under its pool";

    // The next request takes the same instance back out, with a fresh lifetime.
    eng::Node* again = Spawn(kSplash);
    EXPECT_EQ(again, fx);
    EXPECT_TRUE(fx->activeSelf());
    driver->seconds(life - 0.1f);
    EXPECT_TRUE(fx->activeSelf());
    driver->seconds(0.15f);
    EXPECT_FALSE(fx->activeSelf());
}

TEST_F(VfxTest, LoopingEffectStaysUntilTheMatchIsClearedAndClearStopsEveryLifetime) {
    eng::Node* stun = Spawn(kStun);
    ASSERT_TRUE(stun && stun->get<Vfx>());
    // The stun's stars last as long as the stun; made to loop here, they stand for any
    // looping effect.
    EXPECT_FALSE(stun->get<Vfx>()->isLoop);
    stun->get<Vfx>()->isLoop = true;
    driver->seconds(stun->get<Vfx>()->time * 2);
    EXPECT_TRUE(stun->activeSelf()) << "a looping effect went back at the end of its time";

    eng::Node* splash = Spawn(kSplash);
    const float life = splash->get<Vfx>()->time;
    driver->seconds(life / 2);
    Eventon<GameStateEvent>::Trigger(GameStateEvent{GameState::Clear});
    driver->frames(1);
    EXPECT_FALSE(stun->activeSelf());
    EXPECT_FALSE(splash->activeSelf());
    EXPECT_EQ(stun->parent(), Game()->node());

    // Taken out again at once, the splash lives its whole time: the lifetime stopped on Clear
    // must not cut the new one short.
    ASSERT_EQ(Spawn(kSplash), splash);
    driver->seconds(life - 0.1f);
    EXPECT_TRUE(splash->activeSelf());
    driver->seconds(0.15f);
    EXPECT_FALSE(splash->activeSelf());
}

// Whose hit it was reads from the number's colour: the same punch on either fighter gives two
// different colours, and a crit differs from a plain hit on each side.
TEST_F(VfxTest, TheHitNumberIsColouredByWhoWasStruck) {
    struct Case {
        bool playerStruck;
        bool crit;
        eng::Color color;
    };
    const Case cases[] = {
        {false, false, eng::Color::white()},
        {false, true, {1.0f, 0.824f, 0.227f, 1}},
        {true, false, {1.0f, 0.42f, 0.33f, 1}},
        {true, true, {1.0f, 0.2f, 0.16f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.playerStruck ? "player" : "enemy") + (c.crit ? " crit" : ""));
        PunchOutcome outcome;
        outcome.crit = c.crit;
        outcome.damage = 7;
        PunchEvent punch;
        punch.outcome = &outcome;
        punch.target = c.playerStruck ? static_cast<Unit*>(ThePlayer()) : TheEnemy();
        punch.struck.character = c.playerStruck ? Character::Player : Character::Enemy;
        punch.contact = {0, 2};
        ShowHitFeedback(&punch);
        // The newest hit text in the layer is this punch's.
        eng::UiText* shown = nullptr;
        for (const auto& child : Game()->GetUIPool()->children())
            if (child->activeSelf() && child->get<TxtHit>()) shown = child->get<eng::UiText>();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->text, std::string(c.crit ? "CRIT " : "") + "7");
        EXPECT_EQ(shown->color, c.color);
        EXPECT_EQ(HitTextColor(punch.struck.character, c.crit), c.color);
    }
    EXPECT_NE(HitTextColor(Character::Player, false), HitTextColor(Character::Enemy, false));
}

// The renderer is asked to get each hit text ready at every whole pixel size it is drawn at
// while it grows, for a plain hit and a critical one: the range starts at the size it shows
// at (a step before its first frame) and reaches at least the largest it grows to, in its template's weight, with every
// character it shows.
TEST_F(VfxTest, HitTextsAreGotReadyAtEverySizeTheyAreDrawnAt) {
    eng::RenderSystem* render = eng::RenderSystem::current();
    ASSERT_NE(render, nullptr);
    PrepareHitTexts();
    driver->frames(1);
    const std::vector<eng::TextPreparation> asked(render->drawList().preparations().begin(),
                                                  render->drawList().preparations().end());
    ASSERT_EQ(asked.size(), 2u);
    for (const bool crit : {false, true}) {
        SCOPED_TRACE(crit ? "crit" : "plain");
        PunchOutcome outcome;
        outcome.crit = crit;
        outcome.damage = 37;
        PunchEvent punch;
        punch.outcome = &outcome;
        punch.target = TheEnemy();
        punch.struck.character = Character::Enemy;
        punch.contact = {0, 2};
        ShowHitFeedback(&punch);
        const std::string shown = std::string(crit ? "CRIT " : "") + "37";
        long smallest = 100000, largest = 0;
        bool bold = false;
        for (int frame = 0; frame < 120; ++frame) {
            driver->frames(1);
            const eng::DrawList& list = render->drawList();
            for (const eng::DrawCommand& c : list.commands())
                if (c.kind == eng::DrawCommand::Kind::Text && list.text(c) == shown) {
                    smallest = std::min(smallest, std::lround(c.fontSize));
                    largest = std::max(largest, std::lround(c.fontSize));
                    bold = c.bold;
                }
        }
        ASSERT_GT(largest, 0) << "the hit text was never drawn";
        const eng::TextPreparation* match = nullptr;
        for (const eng::TextPreparation& p : asked) {
            bool covers = true;
            for (char ch : shown) covers = covers && p.text.find(ch) != std::string::npos;
            if (covers && (p.text.find("CRIT") != std::string::npos) == crit) match = &p;
        }
        ASSERT_NE(match, nullptr);
        EXPECT_EQ(match->bold, bold);
        // Its first frame on screen has grown a step already.
        EXPECT_LE(std::lround(match->fromPixels), smallest);
        EXPECT_GE(std::lround(match->fromPixels), smallest - 1);
        EXPECT_GE(std::lround(match->toPixels), largest);
        EXPECT_LE(std::lround(match->toPixels), largest + 2) << "far more sizes than it shows";
    }
}

}  // namespace
}  // namespace ringside::testing
