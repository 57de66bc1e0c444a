#include "game/fight/FightStarter.h"

#include "game/core/Eventon.h"
#include "game/core/Singleton.h"
#include "game/fight/FightEvents.h"
#include "game/fight/GameState.h"
#include "game/progression/CharacterManager.h"

namespace ringside {

void FightStarter::describe(eng::Fields<FightStarter>& f) {
    f.add("playerLeft", &FightStarter::playerLeft);
}
ENG_REGISTER_COMPONENT(FightStarter);

void FightStarter::onStarted() {
    startRoutine(Begin());
}

eng::Routine FightStarter::Begin() {
    // The character manager loads its records in its own start call.
    co_await eng::NextFrame{};
    StartMatch();
}

bool FightStarter::StartMatch() {
    CharacterManager* c = Singleton<CharacterManager>::Instance();
    if (!c) return false;
    MatchBase player;
    player.side = playerLeft ? RoundSide::left : RoundSide::right;
    if (const PlayerData* data = c->GetPlayerData()) player.name = data->name;
    MatchBase enemy;
    enemy.side = playerLeft ? RoundSide::right : RoundSide::left;
    if (c->enemyDataset && !c->enemyDataset->enemies.empty())
        enemy.name = c->enemyDataset->enemies.front().name;
    c->SetPlayer(player);
    c->SetEnemy(enemy);
    // The screens over the scene (the league table) make way for the match.
    Eventon<MatchStartingEvent>::Trigger(MatchStartingEvent{});
    Eventon<GameStateEvent>::Trigger(GameStateEvent{GameState::Play});
    return true;
}

}  // namespace ringside
