/*
 * Plays matches from spawn to clean-up by sending game-state events, calling the screens' own
 * handlers and letting MatchReport's bot play. The tests share one pattern: trigger a change, run
 * a frame or more, then look at what is active in the scene. Play brings in the arena and
 * fighters, Clear sends them back to the pools that ObjectManager keeps, and a later match takes
 * them out again.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/bot/MatchReport.h"
#include "game/core/ObjectManager.h"
#include "game/fight/Area.h"
#include "game/fight/Body.h"
#include "game/fight/MainCamera.h"
#include "game/fight/StickDrager.h"
#include "game/fight/Vfx.h"
#include "game/progression/CharacterManager.h"
#include "game/screens/UIFinish.h"
#include "game/screens/UIGameplay.h"
#include "game/screens/UIPause.h"
#include "tests/game/fight/FightFixture.h"

namespace ringside::testing {
namespace {

// The fixture already has a match in Play when a test starts, as the first test asserts.
class MatchFlowTest : public FightFixture {};

TEST_F(MatchFlowTest, PlayTwiceSpawnsOneMatch) {
    ASSERT_EQ(Game()->GetState(), GameState::Play);
    const auto areas = driver->scene().findAllActive<Area>().size();
    const auto players = driver->scene().findAllActive<Player>().size();
    // A second Play during a running match must leave the counts as they are: one arena, one
    // player, one enemy.
    Eventon<GameStateEvent>::Trigger(GameStateEvent{GameState::Play});
    driver->frames(1);
    EXPECT_EQ(areas, 1u);
    EXPECT_EQ(players, 1u);
    EXPECT_EQ(driver->scene().findAllActive<Area>().size(), 1u);
    EXPECT_EQ(driver->scene().findAllActive<Player>().size(), 1u);
    EXPECT_EQ(driver->scene().findAllActive<Enemy>().size(), 1u);
}

// Each fighter starts 15.5 units to its own side of the arena's middle, and the HUD's left
// label names whoever starts on the left.
TEST_F(MatchFlowTest, FightersSpawnOnTheirSidesAndTheLabelsFollow) {
    CharacterManager* characters = Singleton<CharacterManager>::Instance();
    const float middle = Game()->node()->position().x;
    for (RoundSide side : {RoundSide::right, RoundSide::left}) {
        SCOPED_TRACE(static_cast<int>(side));
        // The running match has to be cleared first, because Play during a match spawns nothing
        // new.
        Eventon<GameStateEvent>::Trigger(GameStateEvent{GameState::Clear});
        driver->frames(1);
        // This is a copy, so the changed side counts only once SetPlayer stores it, and that must
        // come before Play.
        MatchBase player = characters->GetPlayerMatch();
        player.side = side;
        characters->SetPlayer(player);
        Eventon<GameStateEvent>::Trigger(GameStateEvent{GameState::Play});
        driver->frames(1);
        ASSERT_TRUE(ThePlayer() && TheEnemy());
        // The enemy mirrors this offset: with the player on the right at middle + 15.5, the enemy
        // stands at middle - 15.5.
        const float away = side == RoundSide::left ? -15.5f : 15.5f;
        EXPECT_FLOAT_EQ(ThePlayer()->node()->position().x, middle + away);
        EXPECT_FLOAT_EQ(TheEnemy()->node()->position().x, middle - away);
        const UIGameplay* hud = UIGameplay::Instance();
        ASSERT_TRUE(hud && hud->lblCharacters.size() == 2);
        const Character left = side == RoundSide::left ? Character::Player : Character::Enemy;
        const Character right = side == RoundSide::left ? Character::Enemy : Character::Player;
        EXPECT_EQ(hud->lblCharacters[0].character, left);
        EXPECT_EQ(hud->lblCharacters[1].character, right);
    }
}

TEST_F(MatchFlowTest, ClearReturnsEverythingAndTheNextMatchReusesIt) {
    driver->seconds(2);
    // An effect still running when the match ends goes back too.
    ObjectManager::Call(Game()->node(), {0, 0, 0}, "Prefab/Object/Vfx/vfx_stun", true);
    ASSERT_EQ(driver->scene().findAllActive<Vfx>().size(), 1u);
    StickDrager* stick = Singleton<StickDrager>::Instance();
    // A leftover drag set by hand, so that the zero checked after the match proves a reset.
    stick->direction = {3, 0};
    UIFinish::ShowResult(true);
    driver->frames(1);
    // Closing the result screen is what takes the game to Clear.
    UIFinish::Instance()->OnClose();
    driver->frames(1);
    EXPECT_EQ(Game()->GetState(), GameState::Clear);
    EXPECT_FALSE(Game()->GetPlayer());
    // With no enemy left, its hit points read as 0.
    EXPECT_FLOAT_EQ(Game()->GetEnemyHp(), 0);
    EXPECT_TRUE(driver->scene().findAllActive<Area>().empty());
    EXPECT_TRUE(driver->scene().findAllActive<Body>().empty());
    EXPECT_TRUE(driver->scene().findAllActive<Vfx>().empty());
    EXPECT_EQ(stick->direction, (eng::Vec2{0, 0}));
    EXPECT_EQ(Singleton<MainCamera>::Instance()->node()->position(), (eng::Vec3{0, 0, -10}));

    // Counted after the first match has gone back, so it already includes one arena and its
    // fighters.
    const std::size_t pooled = ObjectManager::objs().size();
    for (int i = 0; i < 3; ++i) {
        MatchResult r = MatchReport::PlayOne(driver->engine());
        EXPECT_GT(r.seconds, 0);
    }
    EXPECT_EQ(Game()->GetState(), GameState::Clear);
    // Arena, fighters and effects come back out of the pools: at most a few more effects.
    EXPECT_LE(ObjectManager::objs().size(), pooled + 8);
    // The first three matches may still add effects; after them the pools should cover nearly
    // everything, so three more matches may add only 2 objects.
    const std::size_t after = ObjectManager::objs().size();
    for (int i = 0; i < 3; ++i) MatchReport::PlayOne(driver->engine());
    EXPECT_LE(ObjectManager::objs().size(), after + 2) << "the registry keeps growing";
}

// Pausing sets the time scale to 0, and quitting from the pause screen must restore it and count
// as a defeat.
TEST_F(MatchFlowTest, PauseFreezesTheClockAndQuittingBooksALoss) {
    // Goes past the two-second intro, so that a match is in progress when the pause comes.
    driver->seconds(2.5f);
    UIGameplay* hud = UIGameplay::Instance();
    ASSERT_TRUE(hud);
    const float before = hud->time;
    hud->OnPausing();
    ASSERT_TRUE(UIPause::Instance());
    EXPECT_EQ(eng::time().timeScale, 0);
    // The frames still run for 3 seconds, but scaled time stands still, so the match clock must be
    // exactly equal, not just close.
    driver->seconds(3);
    EXPECT_EQ(hud->time, before);
    // The player leads 36 to 1, so a result judged on hit points would be a win; the loss can only
    // come from quitting.
    ThePlayer()->hp = 36;
    TheEnemy()->hp = 1;
    UIPause::Instance()->OnQuit();
    driver->frames(1);
    EXPECT_EQ(eng::time().timeScale, 1);
    ASSERT_TRUE(UIFinish::Instance());
    EXPECT_FALSE(UIFinish::Instance()->lblVictory->activeSelf());
    const auto* league = Singleton<CharacterManager>::Instance()->GetLeaguageData();
    EXPECT_EQ(league->player->lose, 1);
}

// Losing focus must open the same pause screen as the HUD's own pause, and OnPlay must bring the
// time scale back to 1.
TEST_F(MatchFlowTest, LosingFocusPauses) {
    driver->seconds(2.5f);
    eng::input().setFocus(false);
    driver->frames(1);
    EXPECT_TRUE(UIPause::Instance() && UIPause::Instance()->isActiveAndEnabled());
    eng::input().setFocus(true);
    UIPause::Instance()->OnPlay();
    driver->frames(1);
    EXPECT_EQ(eng::time().timeScale, 1);
}

TEST_F(MatchFlowTest, BotPlaysWholeMatchesThroughTheStick) {
    int punches = 0;
    for (int i = 0; i < 3; ++i) {
        const MatchResult r = MatchReport::PlayOne(driver->engine());
        EXPECT_GT(r.seconds, 0) << "the match ended";
        // An upper bound on match length: a match that fails to finish by then fails the test.
        EXPECT_LE(r.seconds, 61);
        EXPECT_EQ(r.badFrames, 0);
        // Summed over three matches and both fighters, so one quiet match doesn't fail the check
        // below.
        punches += r.playerPunches + r.enemyPunches;
    }
    EXPECT_GT(punches, 10);
    EXPECT_EQ(Game()->GetState(), GameState::Clear);
}

}  // namespace
}  // namespace ringside::testing
