#pragma once
// The HUD of a match: a hit-point label per fighter, the 60-second clock (which decides the
// match by remaining hit points when it runs out; the player wins ties), the pause button and
// the one-time drag hint. Losing the window's focus during a match opens the pause screen.
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "game/core/EventListener.h"
#include "game/fight/FightEvents.h"
#include "game/fight/GameState.h"
#include "game/hud/LblCharacter.h"
#include "game/ui/DialogOf.h"

namespace ringside {

class Player;

class UIGameplay : public DialogOf<UIGameplay> {
  public:
    float time = 0;  // seconds left on the clock
    eng::Ref<eng::UiButton> btnPausing;
    eng::Ref<eng::UiText> txtTimer;
    std::vector<LblCharacter> lblCharacters;
    eng::Ref<eng::Node> tutorial;

    static void describe(eng::Fields<UIGameplay>& f);
    static void Show() { Open(); }
    static void Hide() { Close(); }

    // Even entries show leftCharacter, odd ones rightCharacter.
    void SetLbl(Character leftCharacter, Character rightCharacter);
    void OnLblDisplay(Character character, const std::string& name, float current, float max);
    // Shows the first match's drag hint once, in the words of the device in hand.
    void ShowTutorial();
    void CloseTutorial();
    // The drag hint: touching on a touch screen, the mouse or the arrow keys elsewhere; either
    // way it tells a new player to press in.
    static const char* DragHint(bool touchScreen);
    void OnPausing();
    void PauseFromKey();
    void OnGameState(GameStateEvent changed);
    // What the match announces: hit points to show, which side each fighter starts on, a
    // finger on the stick (which ends the drag hint).
    void OnHitPoints(HitPointsEvent* param);
    void OnPunch(PunchEvent* param);
    void OnFightersPlaced(FightersPlacedEvent param);
    void OnStickPressed(StickPressedEvent param);

    Player* GetPlayer();

    // In a match with nothing over the HUD, Escape and the pause key open the pause screen.
    void OnBackPressed() override { PauseFromKey(); }
    void OnPausePressed() override { PauseFromKey(); }
    bool TakesBackKeyAlone() const override { return true; }

  protected:
    void onActivated() override;
    void onDeactivated() override;
    void onFrame() override;

  private:
    eng::Routine Tick(float wait);
    void ShowTime();
    eng::RoutineHandle mTick;
    eng::Ref<Player> mPlayer;

  private:
    // The bus subscriptions, on while the behaviour is active.
    EventListener<GameStateEvent> gameStateListener_{this, &UIGameplay::OnGameState};
    EventListener<HitPointsEvent> hitPointsListener_{this, &UIGameplay::OnHitPoints};
    EventListener<PunchEvent> punchListener_{this, &UIGameplay::OnPunch};
    EventListener<FightersPlacedEvent> fightersPlacedListener_{this, &UIGameplay::OnFightersPlaced};
    EventListener<StickPressedEvent> stickPressedListener_{this, &UIGameplay::OnStickPressed};
};

}  // namespace ringside
