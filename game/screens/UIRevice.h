#pragma once
// The revive offer after the player's first knock-out in a match: a count-down of
// GameConfig::revivalTime seconds (ring and number, a bubble sound each second), a revive
// button that plays a rewarded video, and a decline button. A video watched to its end
// (AdState finished on the bus) restores the fighter and the fight goes on; declining or
// running out ends the match as a defeat. The time scale is left alone: the match clock
// runs on meanwhile.
#include "engine/core/Routine.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/EventListener.h"
#include "game/fight/GameState.h"
#include "game/screens/AdState.h"
#include "game/ui/DialogOf.h"

namespace ringside {

class UIRevice : public DialogOf<UIRevice> {
  public:
    float revivalTime = 0;  // seconds left of the offer
    eng::Ref<eng::UiButton> btnRevival;
    eng::Ref<eng::UiButton> btnClose;
    eng::Ref<eng::UiImage> imgTimer;  // the ring, filled by the share of time left
    eng::Ref<eng::UiText> txtTimer;   // whole seconds left

    static void describe(eng::Fields<UIRevice>& f);

    static void Show() { Open(); }
    static void Hide() { Close(); }
    // A back key pressed this soon after the offer appeared was meant for the match (a pause
    // at the moment of the knock-out), not as the offer's answer: it is ignored.
    static constexpr double kBackKeyGraceSeconds = 0.6;

    // Decline (button, back key, count-down run out): a defeat unless a result is showing.
    void OnClose();
    void OnBackPressed() override;
    // What the revive button does; public so the bot can accept the offer.
    void OnRevice();
    // Waiting for the video's outcome (the button is off meanwhile).
    bool IsWaiting() const { return waiting_; }
    // The match it was offered in is over (cleared, or its clock ran out under the offer): the
    // offer goes without booking anything, so a late run-out cannot open a second result.
    void OnGameState(GameStateEvent changed);

  protected:
    void onActivated() override;
    void onDeactivated() override;

  private:
    void PlaySound();
    eng::Routine CountDown(float wait);
    void OnAdState(AdOutcomeEvent outcome);
    void Release();

    bool waiting_ = false;  // a one-shot AdState subscription is pending
    double openedAt_ = 0;   // real seconds since start when the offer appeared

  private:
    // The bus subscriptions, on while the behaviour is active.
    EventListener<GameStateEvent> gameStateListener_{this, &UIRevice::OnGameState};
};

}  // namespace ringside
