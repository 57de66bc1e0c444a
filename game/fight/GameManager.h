#pragma once
// The match controller: owns the game state of the fight. On Play it announces the match (the
// in-match screens open), spawns the arena and both fighters through the pool and initialises
// them; on Clear it lets go of the fighters (they return themselves to their pools). It counts
// finished matches for the interstitial, keeps the store record, and carries the scene
// settings `isSave` (whether records are written) and `uiPool` (the screen layer for hit
// texts).
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "game/core/EventListener.h"
#include "game/core/ToggleBehaviour.h"
#include "game/fight/GameState.h"
#include "game/fight/StoreData.h"

namespace ringside {

class GameManager : public ToggleBehaviour {
  public:
    GameState gameState = GameState::None;
    StoreData storeData;
    eng::Ref<eng::Node> player;
    eng::Ref<eng::Node> enemy;
    int game = 0;  // matches finished since the last interstitial request
    eng::Ref<eng::Node> uiPool;
    bool isSave = true;

    static void describe(eng::Fields<GameManager>& f);

    void Init();
    void OnGameState(GameStateEvent changed);
    void InitFighter();
    void LoadStoreData();
    void SaveStoreData();
    // The result screen closed: one more finished match; every third announces that an
    // interstitial is due.
    void SetGame();
    void SetState(GameState state) { gameState = state; }
    void OnRating(int rate);
    GameState GetState() const { return gameState; }
    eng::Node* GetPlayer() const { return player.get(); }
    eng::Node* GetEnemy() const { return enemy.get(); }
    eng::Node* GetUIPool() const { return uiPool.get(); }
    float GetEnemyHp() const;
    int GetRated() const { return storeData.rated; }
    bool IsSave() const { return isSave; }

  protected:
    void OnAppear() override;
    void OnCyclic() override {}
    void OnDisappear() override;

  private:
    // The bus subscriptions, on while the behaviour is active.
    EventListener<GameStateEvent> gameStateListener_{this, &GameManager::OnGameState};
};

}  // namespace ringside
