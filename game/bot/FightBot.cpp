/*
 * Steers the player toward the enemy by pressing at a fixed anchor point and dragging from it.
 * Each Step either lets go, rests, presses or drags. The pointer is released when play is
 * interrupted or the enemy has just lost health.
 */
#include "game/bot/FightBot.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/core/Singleton.h"
#include "game/fight/GameManager.h"
#include "game/ui/UIManager.h"

namespace ringside {

void FightBot::Release() {
    // Makes repeated calls harmless: only a press made by this bot is released.
    if (!pressing_) return;
    eng::input().releasePointer(anchor_);
    pressing_ = false;
}

void FightBot::Step() {
    GameManager* game = Singleton<GameManager>::Instance();
    const eng::Camera* cam = eng::Camera::main();
    UIManager* ui = UIManager::Instance();
    const bool screenOver = ui && ui->node()->childCount() > 1;  // intro, pause, result...
    if (!game || !cam || game->GetState() != GameState::Play || !game->GetPlayer() ||
        !game->GetEnemy() || screenOver) {
        Release();
        lastEnemyHp_ = -1;
        resting_ = 0;
        return;
    }
    const float enemyHp = game->GetEnemyHp();
    // A negative lastEnemyHp_ means no reading yet, so the first one never counts as a hit.
    // Readings of 100, then 90 release the pointer and start a rest of letGo.
    if (lastEnemyHp_ >= 0 && enemyHp < lastEnemyHp_) {
        Release();
        resting_ = letGo;
    }
    lastEnemyHp_ = enemyHp;
    if (resting_ > 0) {
        resting_ -= eng::time().realDeltaTime;
        return;
    }
    const eng::Vec2 self = cam->worldToScreen(game->GetPlayer()->position().xy());
    const eng::Vec2 target =
        cam->worldToScreen(game->GetEnemy()->position().xy() - eng::Vec2{0, underGuard});
    const eng::Vec2 toward = (target - self).normalized();
    if (!pressing_) {
        const eng::Screen& s = eng::screen();
        anchor_ = {touchPoint.x * static_cast<float>(s.width),
                   touchPoint.y * static_cast<float>(s.height)};
        eng::input().pressPointer(anchor_);
        pressing_ = true;
        // The drag starts on the next Step, so press and move are separate steps.
        return;
    }
    eng::input().movePointer(anchor_ + toward * reach);
}

}  // namespace ringside
