#pragma once
// Counts the quests' progress from what happens in matches, heard on the bus:
//   QUEST_A  matches won   (the player's win count grew between Play and Clear)
//   QUEST_B  knock-outs    (the opponent's hit points fell below 1)
// It sits in the main scene beside the managers; without a quest manager it counts nothing.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "game/core/EventListener.h"
#include "game/core/Events.h"
#include "game/fight/GameState.h"

namespace ringside {

class QuestCounter : public eng::Behaviour {
  public:
    static void describe(eng::Fields<QuestCounter>&) {}

  protected:
    void onActivated() override;
    void onDeactivated() override;

  private:
    void OnState(GameStateEvent changed);
    void OnDeath(UnitDeathEvent* event);
    static int PlayerWins();

    int winsAtPlay_ = -1;   // the player's wins when the match began; -1 outside a match
    bool knocked_ = false;  // this match's knock-out is counted

  private:
    // The bus subscriptions, on while the behaviour is active.
    EventListener<GameStateEvent> stateListener_{this, &QuestCounter::OnState};
    EventListener<UnitDeathEvent> deathListener_{this, &QuestCounter::OnDeath};
};

}  // namespace ringside
