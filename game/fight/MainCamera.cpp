/*
 * Keeps the camera framed on the fight: while the behaviour is active, each cycle works out the
 * position from both fighters, and the bus listeners recentre it or play the shake. Listening
 * starts on appearing and stops on disappearing, so the two must stay paired.
 */
#include "game/fight/MainCamera.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "game/core/Singleton.h"
#include "game/fight/GameManager.h"

namespace ringside {
namespace {
constexpr float kDepth = -10;  // the camera stands in front of everything it sees
}

void MainCamera::describe(eng::Fields<MainCamera>& f) {
    f.add("clamp", &MainCamera::clamp);
}
ENG_REGISTER_COMPONENT(MainCamera);

eng::Animator* MainCamera::Animator() {
    if (!mAnimator) mAnimator = get<eng::Animator>();
    return mAnimator.get();
}

void MainCamera::OnAppear() {
    Init();
    gameStateListener_.Listen();
    vibrateListener_.Listen();
}

void MainCamera::OnDisappear() {
    gameStateListener_.Stop();
    vibrateListener_.Stop();
}

void MainCamera::Init() {
    node()->setPosition({0, 0, kDepth});
}

void MainCamera::Follow() {
    GameManager* game = Singleton<GameManager>::Instance();
    if (!game) return;
    eng::Vec3 at = node()->position();
    const eng::Node* p = game->GetPlayer();
    const eng::Node* e = game->GetEnemy();
    // With the player at (6, 0) and the enemy at (-2, 0) the target x is 6 + 8 * 0.5 = 10, which a
    // clamp.x of 8 cuts to 8. Without both fighters the camera keeps its x and y.
    if (p && e) {
        const eng::Vec2 pp = p->position().xy();
        const eng::Vec2 ep = e->position().xy();
        const eng::Vec2 target = pp + (pp - ep) * 0.5f;
        at.x = target.x;
        at.y = target.y;
    }
    // Neither clamp value may be negative: std::clamp needs its low bound at or below the high
    // one.
    at.x = std::clamp(at.x, -clamp.x, clamp.x);
    at.y = std::clamp(at.y, -clamp.y, clamp.y);
    at.z = kDepth;
    node()->setPosition(at);
}

void MainCamera::OnVibrate(VibrateEvent) {
    if (eng::Animator* a = Animator()) a->Play("anim_vibrate");
}

void MainCamera::OnGameState(GameStateEvent changed) {
    const GameState param = changed.state;
    if (param == GameState::None || param == GameState::Clear) Init();
}

}  // namespace ringside
