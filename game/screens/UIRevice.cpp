/*
 * Runs the timed revive offer until the fighter is revived, the offer is declined or expires, or
 * the match ends under it. Activation rebinds the buttons and starts a routine that starts itself
 * again once a second; accepting publishes a request for a rewarded video and then waits on the
 * bus for its outcome. waiting_ records whether that subscription is live, and both a new request
 * and deactivation go through Release to drop it.
 */
#include "game/screens/UIRevice.h"

#include <string>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/platform/Services.h"
#include "game/audio/SoundManager.h"
#include "game/core/Eventon.h"
#include "game/core/GameConfig.h"
#include "game/core/Singleton.h"
#include "game/fight/GameManager.h"
#include "game/fight/PlayGate.h"
#include "game/fight/Player.h"
#include "game/progression/CharacterManager.h"
#include "game/screens/ScreenEvents.h"
#include "game/screens/UIDisconnect.h"
#include "game/screens/UIFinish.h"
#include "game/ui/IsOpen.h"

namespace ringside {

ENG_REGISTER_COMPONENT(UIRevice);

void UIRevice::describe(eng::Fields<UIRevice>& f) {
    DescribeDialog(f);
    f.add("revivalTime", &UIRevice::revivalTime);
    f.add("btnRevival", &UIRevice::btnRevival);
    f.add("btnClose", &UIRevice::btnClose);
    f.add("imgTimer", &UIRevice::imgTimer);
    f.add("txtTimer", &UIRevice::txtTimer);
}

void UIRevice::onActivated() {
    PlayGate::Hold(PlayHold::Revive, this);
    openedAt_ = eng::time().realTime;
    const eng::Ref<UIRevice> self = this;
    if (eng::UiButton* b = btnRevival.get()) {
        // Buttons are rebound at each opening, so the old listeners go first; otherwise one press
        // would run OnRevice several times.
        b->RemoveAllListeners();
        b->interactable = true;
        b->AddListener([self] {
            if (self) self->OnRevice();
        });
    }
    if (eng::UiButton* b = btnClose.get()) {
        b->RemoveAllListeners();
        b->AddListener([self] {
            if (self) self->OnClose();
        });
    }
    // Replaces any value set through describe or left from the last opening, so each offer starts
    // with the full time.
    revivalTime = GameConfig::revivalTime;
    startRoutine(CountDown(0));
    gameStateListener_.Listen();
}

void UIRevice::onDeactivated() {
    gameStateListener_.Stop();
    // A video still awaited must not reach a closed offer.
    Release();
}

void UIRevice::Release() {
    if (!waiting_) return;
    Eventon<AdOutcomeEvent>::EventDynamic -= MakeHandler(this, &UIRevice::OnAdState);
    waiting_ = false;
}

void UIRevice::PlaySound() {
    if (SoundManager* s = Singleton<SoundManager>::Instance())
        s->Play(AUDIO_KIND::SOUND, s->sfxBubble, false);
}

// Each pass waits, plays the sound and, while time is left, starts the next pass. The first has no
// wait, so with a revivalTime of 5 it shows 4 and a ring of 4/5 = 0.8 at once, shows 0 after four
// seconds, and declines at the fifth.
eng::Routine UIRevice::CountDown(float wait) {
    co_await eng::Wait{wait};
    PlaySound();
    if (revivalTime > 0) {
        revivalTime -= 1;
        if (eng::UiImage* i = imgTimer.get()) i->fillAmount = revivalTime / GameConfig::revivalTime;
        if (eng::UiText* t = txtTimer.get())
            t->setText(std::to_string(static_cast<int>(revivalTime)));
        startRoutine(CountDown(1));
    } else {
        revivalTime = 0;
        OnClose();
    }
}

void UIRevice::OnRevice() {
    if (!eng::services().isOnline()) {
        UIDisconnect::Show();
        return;
    }
    Eventon<RewardedVideoWantedEvent>::Trigger(RewardedVideoWantedEvent{});
    if (eng::UiButton* b = btnRevival.get()) b->interactable = false;
    // One pending subscription at most: a second press replaces the first.
    Release();
    Eventon<AdOutcomeEvent>::EventDynamic += MakeHandler(this, &UIRevice::OnAdState);
    waiting_ = true;
}

void UIRevice::OnAdState(AdOutcomeEvent outcome) {
    const AdState state = outcome.state;
    waiting_ = false;  // the one-shot subscription is spent
    if (state != AdState::finished) {
        // A video that did not finish leaves the offer open for another try.
        if (eng::UiButton* b = btnRevival.get()) b->interactable = true;
        return;
    }
    GameManager* game = Singleton<GameManager>::Instance();
    if (!game) return;
    eng::Node* fighter = game->GetPlayer();
    Player* player = fighter ? fighter->get<Player>() : nullptr;
    if (!player) return;
    player->Regen();
    game->SetState(GameState::Play);
    Hide();
}

void UIRevice::OnGameState(GameStateEvent changed) {
    const GameState state = changed.state;
    if (state == GameState::None || state == GameState::Clear) Hide();
}

void UIRevice::OnBackPressed() {
    // Measured in real time, so the time scale does not stretch the grace: a key 0.5 s after
    // opening is dropped, one at 0.7 s goes through.
    if (eng::time().realTime - openedAt_ < kBackKeyGraceSeconds) return;
    DialogOf<UIRevice>::OnBackPressed();
}

void UIRevice::OnClose() {
    eng::time().timeScale = GameConfig::originTime;
    // A result already on screen is kept rather than replaced by a defeat; the offer closes in
    // both cases.
    if (!IsOpen<UIFinish>()) {
        UIFinish::ShowResult(false);
    }
    Hide();
}

}  // namespace ringside
