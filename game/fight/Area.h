#pragma once
// The arena spawned for each match; gives itself back to its pool when the match ends.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "game/core/EventListener.h"
#include "game/core/ToggleBehaviour.h"
#include "game/fight/GameState.h"

namespace ringside {

class Area : public ToggleBehaviour {
  public:
    eng::Ref<eng::Node> publicser;  // parent of the crowd figures

    static void describe(eng::Fields<Area>& f);
    void OnGameState(GameStateEvent changed);

  protected:
    void OnAppear() override;
    void OnCyclic() override {}
    void OnDisappear() override;

  private:
    // The bus subscriptions, on while the behaviour is active.
    EventListener<GameStateEvent> gameStateListener_{this, &Area::OnGameState};
};

}  // namespace ringside
