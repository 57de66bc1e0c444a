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
#include "game/ads/AdState.h"
#include "game/core/EventListener.h"
#include "game/fight/GameState.h"
#include "game/ui/DialogOf.h"

namespace ringside {

class GameManager;
class CharacterManager;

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
    // Decline (button, back key, count-down run out): a defeat unless a result is showing.
    void OnClose();
    // What the revive button does; public so the bot can accept the offer.
    void OnRevice();
    void ShowInterstitial();
    void ShowRewarded();
    // Waiting for the video's outcome (the button is off meanwhile).
    bool IsWaiting() const { return waiting_; }
    // The match it was offered in is over (cleared, or its clock ran out under the offer): the
    // offer goes without booking anything, so a late run-out cannot open a second result.
    void OnGameState(GameStateEvent changed);

    GameManager* GameMng();
    CharacterManager* CharacterMng();

  protected:
    void onActivated() override;
    void onDeactivated() override;

  private:
    void PlaySound();
    eng::Routine CountDown(float wait);
    void OnAdState(AdOutcomeEvent outcome);
    void Release();

    eng::Ref<GameManager> mGameMng;
    eng::Ref<CharacterManager> mCharacterMng;
    bool waiting_ = false;  // a one-shot AdState subscription is pending

  private:
    // The bus subscriptions, on while the behaviour is active.
    EventListener<GameStateEvent> gameStateListener_{this, &UIRevice::OnGameState};
};

}  // namespace ringside
