/*
 * Turns match events into quest progress. Wins added to the league record between Play and the
 * next other state go to QUEST_A, and the first enemy death after a count begins goes to QUEST_B.
 */
#include "game/screens/QuestCounter.h"

#include "game/core/Eventon.h"
#include "game/core/Singleton.h"
#include "game/fight/Enemy.h"
#include "game/progression/CharacterManager.h"
#include "game/progression/QuestManager.h"

namespace ringside {

ENG_REGISTER_COMPONENT(QuestCounter);

void QuestCounter::onActivated() {
    stateListener_.Listen();
    deathListener_.Listen();
}

void QuestCounter::onDeactivated() {
    stateListener_.Stop();
    deathListener_.Stop();
}

int QuestCounter::PlayerWins() {
    CharacterManager* cm = Singleton<CharacterManager>::Instance();
    const LeaguageData* league = cm ? cm->GetLeaguageData() : nullptr;
    // -1 stands for an unknown count, which OnState also uses for no count running.
    return league && league->player ? league->player->win : -1;
}

void QuestCounter::OnState(GameStateEvent changed) {
    const GameState state = changed.state;
    if (state == GameState::Play) {
        // A revive raises Play again inside the same match: keep the first count.
        if (winsAtPlay_ < 0) {
            winsAtPlay_ = PlayerWins();
            knocked_ = false;
        }
        return;
    }
    const int before = winsAtPlay_;
    // Cleared before comparing, so a second state after the same match collects nothing. Going
    // from 4 wins to 5 collects 1.
    winsAtPlay_ = -1;
    const int after = PlayerWins();
    if (before >= 0 && after > before)
        if (QuestManager* quests = QuestManager::Instance())
            quests->Collect(QUEST_KIND::QUEST_A, after - before);
}

void QuestCounter::OnDeath(UnitDeathEvent* event) {
    if (!event || knocked_ || !dynamic_cast<Enemy*>(event->unit)) return;
    knocked_ = true;
    if (QuestManager* quests = QuestManager::Instance()) quests->Collect(QUEST_KIND::QUEST_B, 1);
}

}  // namespace ringside
