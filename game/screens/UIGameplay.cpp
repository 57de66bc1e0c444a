/*
 * Keeps a running match's display current and ends the match when the clock runs out. Activation
 * resets the clock, starts a chain of one-second Tick routines and turns on the event listeners;
 * deactivation turns them off. Hit points and punches arrive as events and reach the labels by
 * character, so the sides set in SetLbl decide where a fighter's values appear. The drag hint
 * freezes time until CloseTutorial restores it, and the pause and match-end paths both close an
 * open hint first.
 */
#include "game/screens/UIGameplay.h"

#include <cstdio>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Services.h"
#include "engine/ui/UiText.h"
#include "game/audio/SoundManager.h"
#include "game/core/Eventon.h"
#include "game/core/GameConfig.h"
#include "game/core/Singleton.h"
#include "game/fight/GameManager.h"
#include "game/fight/Player.h"
#include "game/fight/StickDrager.h"
#include "game/hud/HitFeedback.h"
#include "game/progression/TutorialManager.h"
#include "game/screens/UIFinish.h"
#include "game/screens/UIPause.h"
#include "game/ui/IsOpen.h"

namespace ringside {

void UIGameplay::describe(eng::Fields<UIGameplay>& f) {
    DescribeDialog(f);
    f.add("btnPausing", &UIGameplay::btnPausing);
    f.add("txtTimer", &UIGameplay::txtTimer);
    f.add("tutorial", &UIGameplay::tutorial);
    // [{"character": "Player", "lblHp": "path"}, ...]
    f.custom("lblCharacters", [](UIGameplay& ui, const eng::Json& j, eng::BuildContext& ctx) {
        if (!j.is_array()) eng::fields::fail(ctx, "a list of {\"character\", \"lblHp\"}");
        // All entries exist before any label is resolved, because the deferred callbacks below
        // find their entry by index.
        ui.lblCharacters.assign(j.size(), LblCharacter{});
        const eng::Ref<UIGameplay> self(&ui);
        const std::string base = ctx.where;
        for (std::size_t i = 0; i < j.size(); ++i) {
            const eng::Json& e = j[i];
            ctx.where = base + "/" + std::to_string(i);
            if (!e.is_object()) eng::fields::fail(ctx, "{\"character\", \"lblHp\"}");
            const std::string who = e.value("character", "None");
            ui.lblCharacters[i].character = who == "Player"  ? Character::Player
                                            : who == "Enemy" ? Character::Enemy
                                                             : Character::None;
            if (!e.contains("lblHp") || !e["lblHp"].is_string()) continue;
            // The label is looked up later, through a reference and a bounds check, since the
            // screen or its list may have changed by then. The path is copied because ctx.where
            // has moved on.
            ctx.later(ui.node(), e["lblHp"].get<std::string>(), ctx.where,
                      [self, i, where = ctx.where](eng::Node* n) {
                          UIGameplay* owner = self.get();
                          if (!owner || i >= owner->lblCharacters.size()) return;
                          LblHp* label = n->get<LblHp>();
                          if (!label) eng::fields::failAt(where, "a node with an LblHp");
                          owner->lblCharacters[i].lblHp = label;
                      });
        }
        ctx.where = base;
    });
}
ENG_REGISTER_COMPONENT(UIGameplay);

// Looks the player up on first need and keeps the reference; onActivated clears it so a new match
// finds its own fighter. Returns null while there is no player.
Player* UIGameplay::GetPlayer() {
    if (!mPlayer) {
        GameManager* game = Singleton<GameManager>::Instance();
        if (game && game->GetPlayer()) mPlayer = game->GetPlayer()->get<Player>();
    }
    return mPlayer.get();
}

void UIGameplay::onActivated() {
    if (SoundManager* s = Singleton<SoundManager>::Instance()) {
        s->Stop(AUDIO_KIND::MUSIC);
        s->Play(AUDIO_KIND::MUSIC, s->bgStadiumAmosphere, true);
    }
    if (eng::Node* t = tutorial.get()) t->setActive(false);
    if (eng::UiButton* b = btnPausing.get()) {
        // This runs on every activation, so the old listener goes first; otherwise one tap would
        // call OnPausing several times.
        b->RemoveAllListeners();
        b->AddListener([this] { OnPausing(); });
    }
    mPlayer.reset();
    PrepareHitTexts();
    time = GameConfig::matchDuration;
    ShowTime();
    mTick = startRoutine(Tick(1));
    gameStateListener_.Listen();
    hitPointsListener_.Listen();
    punchListener_.Listen();
    fightersPlacedListener_.Listen();
    stickPressedListener_.Listen();
}

void UIGameplay::onDeactivated() {
    gameStateListener_.Stop();
    hitPointsListener_.Stop();
    punchListener_.Stop();
    fightersPlacedListener_.Stop();
    stickPressedListener_.Stop();
    mTick = {};
}

void UIGameplay::onFrame() {
    // A match left in the background pauses itself.
    const eng::Input& in = eng::input();
    if (in.focusChanged() && !in.hasFocus() && !IsOpen<UIPause>() && !IsOpen<UIFinish>())
        OnPausing();
}

void UIGameplay::ShowTime() {
    if (eng::UiText* t = txtTimer.get()) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%g", static_cast<double>(time));
        t->setText(buf);
    }
}

// Takes one second off the clock and starts its own successor, so a 60-second match is 60 short
// routines in a row. From 2 it shows 1 and goes on; from 1 it reaches 0 and decides the match.
eng::Routine UIGameplay::Tick(float wait) {
    co_await eng::Wait{wait};
    // A result screen already there means the match was decided another way, so the chain ends
    // without a second result.
    if (!(time > 0) || UIFinish::Instance()) co_return;
    time -= 1;
    if (time > 0) {
        ShowTime();
        mTick = startRoutine(Tick(1));
        co_return;
    }
    time = 0;
    ShowTime();
    // Cleared before the result is shown, so an OnGameState that follows from it finds no handle
    // to this still running routine.
    mTick = {};
    Player* player = GetPlayer();
    const float playerHp = player ? player->GetHp() : 0;
    GameManager* game = Singleton<GameManager>::Instance();
    const float enemyHp = game ? game->GetEnemyHp() : 0;
    // Testing for "not less" gives the player a draw: 40 against 40 is a victory, 39 against 40 a
    // defeat.
    UIFinish::ShowResult(!(playerHp < enemyHp));
}

void UIGameplay::OnPausing() {
    if (StickDrager* stick = Singleton<StickDrager>::Instance()) stick->OnIgnore();
    // Asked to pause (a key, the window left) while the drag hint holds the match: the hint
    // gives way to the pause screen, so the game is never stopped with nothing to resume it.
    if (eng::Node* t = tutorial.get(); t && t->activeSelf()) CloseTutorial();
    // Comes after CloseTutorial, which sets the time scale back to normal; the other way round it
    // would reset the time scale under the open pause screen.
    GameManager* game = Singleton<GameManager>::Instance();
    if (game && game->GetState() == GameState::Play) UIPause::Show();
}

void UIGameplay::PauseFromKey() {
    if (IsOpen<UIPause>() || IsOpen<UIFinish>()) return;
    OnPausing();
}

void UIGameplay::OnGameState(GameStateEvent changed) {
    const GameState param = changed.state;
    if (param != GameState::Clear) return;
    // A match ended while the drag hint held the game still must not leave it frozen.
    if (eng::Node* t = tutorial.get(); t && t->activeSelf()) CloseTutorial();
    // The clock stops before the screen hides, so no pending Tick can announce a time-out result
    // for a match already over.
    stopRoutine(mTick);
    mTick = {};
    Hide();
}

void UIGameplay::OnHitPoints(HitPointsEvent* param) {
    if (!param || UIManager::IsBeingDestroyed(this)) return;
    const std::string name(param->name);
    OnLblDisplay(param->character, name, param->hp, param->total);
}

void UIGameplay::OnPunch(PunchEvent* param) {
    if (!param || UIManager::IsBeingDestroyed(this)) return;
    // A punch carries the struck fighter's hit points, so the label is updated by the same path as
    // a plain HitPointsEvent, before the feedback is shown.
    OnHitPoints(&param->struck);
    ShowHitFeedback(param);
}

void UIGameplay::OnFightersPlaced(FightersPlacedEvent param) {
    if (UIManager::IsBeingDestroyed(this)) return;
    if (param.playerLeft)
        SetLbl(Character::Player, Character::Enemy);
    else
        SetLbl(Character::Enemy, Character::Player);
}

void UIGameplay::OnStickPressed(StickPressedEvent) {
    CloseTutorial();
}

void UIGameplay::SetLbl(Character leftCharacter, Character rightCharacter) {
    for (std::size_t i = 0; i < lblCharacters.size(); ++i) {
        LblCharacter& l = lblCharacters[i];
        l.character = i % 2 == 0 ? leftCharacter : rightCharacter;
        // The player's bar is green on whichever side the player stands, the opponent's red.
        if (LblHp* label = l.lblHp.get())
            if (eng::UiImage* fill = label->imgValue.get())
                fill->sprite = l.character == Character::Player ? "Sprite/UI/bar_fill_green"
                                                                : "Sprite/UI/bar_fill_red";
    }
}

void UIGameplay::OnLblDisplay(Character character, const std::string& name, float current,
                              float max) {
    for (LblCharacter& l : lblCharacters)
        if (l.character == character)
            if (LblHp* label = l.lblHp.get()) label->Display(name, current, max);
}

const char* UIGameplay::DragHint(bool touchScreen) {
    return touchScreen ? "Touch and drag to move your boxer\nKeep pressing toward your opponent!"
                       : "Drag, or use the arrow keys, to move your boxer\n"
                         "Keep pressing toward your opponent!";
}

void UIGameplay::ShowTutorial() {
    // The pause button is hidden even when no hint is due; a stick press runs CloseTutorial, which
    // shows it again.
    if (eng::UiButton* b = btnPausing.get()) b->node()->setActive(false);
    eng::Node* overlay = tutorial.get();
    if (!overlay) return;
    overlay->setActive(false);
    TutorialManager* tutorials = Singleton<TutorialManager>::Instance();
    if (!tutorials || tutorials->GetData().isDrag) return;
    eng::time().timeScale = 0;
    if (eng::Node* label = overlay->find("card/text"))
        if (auto* text = label->get<eng::UiText>())
            text->setText(DragHint(eng::services().hasTouchScreen()));
    overlay->setActive(true);
    // Recorded as soon as it is shown, so leaving the match before closing the hint does not bring
    // it back.
    tutorials->GetData().isDrag = true;
    tutorials->Save();
}

void UIGameplay::CloseTutorial() {
    if (eng::UiButton* b = btnPausing.get()) b->node()->setActive(true);
    if (eng::Node* overlay = tutorial.get()) overlay->setActive(false);
    eng::time().timeScale = GameConfig::originTime;
}

}  // namespace ringside
