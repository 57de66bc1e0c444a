/*
 * Drives one match at a time with a FightBot and measures it from outside, by comparing the
 * fighters' hit points from one frame to the next. PlayOne starts the match if none is running,
 * repeats bot step, engine frame and measurement until the finish screen opens or the time runs
 * out, and returns a MatchResult. Summary then turns a batch of those results into totals and
 * per-match means.
 */
#include "game/bot/MatchReport.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/physics/RigidBody.h"
#include "engine/runtime/Engine.h"
#include "game/bot/FightBot.h"
#include "game/core/Singleton.h"
#include "game/fight/Enemy.h"
#include "game/fight/FightStarter.h"
#include "game/fight/GameManager.h"
#include "game/fight/Player.h"
#include "game/screens/UIFinish.h"
#include "game/ui/IsOpen.h"

namespace ringside {
namespace {

constexpr float kArenaHalfWidth = 30;   // units: anything beyond left the ring
constexpr float kArenaHalfHeight = 16;  // units around the controller
constexpr float kLimbReach = 9;         // units from the torso no part of a fighter gets past

// A fighter that is not there passes. The limb test measures from the fighter's root, so it
// catches a part torn off inside the ring: with the root at x 2, a body at x 12 is within 30 but
// 10 units away, past the 9 allowed.
bool Sane(const eng::Node* fighter) {
    if (!fighter) return true;
    const eng::Vec2 root = fighter->position().xy();
    for (const eng::RigidBody* b : fighter->getAllInChildren<eng::RigidBody>()) {
        const eng::Vec2 p = b->position();
        // Every ordered comparison with NaN is false, so the range tests below would let such a
        // body through without this one.
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
        if (std::fabs(p.x) > kArenaHalfWidth || std::fabs(p.y) > kArenaHalfHeight) return false;
        if ((p - root).length() > kLimbReach) return false;
    }
    return true;
}

}  // namespace

MatchResult MatchReport::PlayOne(eng::Engine& engine, float maxSeconds) {
    MatchResult result;
    FightBot bot;
    FightStarter* starter = engine.scene().findActive<FightStarter>();
    GameManager* game = Singleton<GameManager>::Instance();
    // The untouched result has 0 seconds and no victory, so Summary counts it as a loss that ended
    // early.
    if (!game) return result;
    if (game->GetState() != GameState::Play && starter) starter->StartMatch();
    float lastPlayerHp = -1, lastEnemyHp = -1;
    const int maxFrames = static_cast<int>(maxSeconds * 60);
    for (int frame = 0; frame < maxFrames; ++frame) {
        bot.Step();
        engine.runFrame();
        const Player* player = game->GetPlayer() ? game->GetPlayer()->get<Player>() : nullptr;
        const Enemy* enemy = game->GetEnemy() ? game->GetEnemy()->get<Enemy>() : nullptr;
        if (player && enemy) {
            // The -1 start keeps the first reading from counting. A fall counts as one punch
            // whatever its size, so two hits within one frame add one.
            if (lastPlayerHp >= 0 && player->GetHp() < lastPlayerHp) ++result.enemyPunches;
            if (lastEnemyHp >= 0 && enemy->GetHp() < lastEnemyHp) ++result.playerPunches;
            lastPlayerHp = player->GetHp();
            lastEnemyHp = enemy->GetHp();
            if (!Sane(game->GetPlayer()) || !Sane(game->GetEnemy())) ++result.badFrames;
        }
        if (UIFinish* finish = UIFinish::Instance(); finish && IsOpen<UIFinish>()) {
            // A punch on a fighter already at 0 (the revive offer was not taken) ends it too.
            if (lastPlayerHp == 0 && player && player->GetHp() == 0) ++result.enemyPunches;
            result.seconds = static_cast<float>(frame + 1) / 60.0f;
            result.victory = finish->lblVictory && finish->lblVictory->activeSelf();
            result.knockOut = (player && player->GetHp() < 1) || (enemy && enemy->GetHp() < 1);
            bot.Release();
            engine.runFrame();
            finish->OnClose();
            engine.runFrame();
            engine.runFrame();
            return result;
        }
    }
    // Time ran out before the finish screen: victory and knockOut stay false, so Summary lists it
    // as a loss by the clock.
    result.seconds = maxSeconds;
    return result;
}

std::string MatchReport::Summary(const std::vector<MatchResult>& results) {
    int wins = 0, kos = 0, early = 0, bad = 0;
    double pp = 0, ep = 0, secs = 0;
    int minP = 1 << 30, minE = 1 << 30;
    for (const MatchResult& r : results) {
        wins += r.victory;
        kos += r.knockOut;
        early += r.seconds < 5;
        bad += r.badFrames;
        pp += r.playerPunches;
        ep += r.enemyPunches;
        secs += r.seconds;
        minP = r.playerPunches < minP ? r.playerPunches : minP;
        minE = r.enemyPunches < minE ? r.enemyPunches : minE;
    }
    // An empty batch divides by 1, giving means of 0.
    const double n = results.empty() ? 1 : static_cast<double>(results.size());
    char buf[512];
    std::snprintf(buf, sizeof buf,
                  "matches %zu: player wins %d, losses %zu; by knock-out %d, by the clock %zu; "
                  "ended in the first 5 s %d\n"
                  "punches landed per match: player %.1f (min %d), enemy %.1f (min %d); "
                  "mean length %.1f s; frames with a misbehaving body %d\n",
                  results.size(), wins, results.size() - static_cast<std::size_t>(wins), kos,
                  results.size() - static_cast<std::size_t>(kos), early, pp / n, minP, ep / n, minE,
                  secs / n, bad);
    return buf;
}

}  // namespace ringside
