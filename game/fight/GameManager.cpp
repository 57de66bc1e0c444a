/*
 * Runs a match from the state events on the bus: Play spawns the arena and both fighters, Clear
 * lets go of the fighter refs. It also sets the frame rate and time scale, holds the store record
 * and counts finished matches towards the next interstitial.
 */
#include "game/fight/GameManager.h"

#include "engine/core/Time.h"
#include "game/core/Eventon.h"
#include "game/core/GameConfig.h"
#include "game/core/ObjectManager.h"
#include "game/core/SaveGate.h"
#include "game/core/Singleton.h"
#include "game/fight/Enemy.h"
#include "game/fight/FightEvents.h"
#include "game/fight/Player.h"
#include "game/progression/CharacterManager.h"
#include "game/storage/XmlPath.h"

namespace ringside {
namespace {

constexpr const char* kStoreKey = "store_data";
constexpr float kSpawnHeight = 3.5f;  // units above the arena's origin

// Reads isSave at each call, so a later change counts at once; with no manager, saving is on.
bool SaveIsOn() {
    GameManager* g = Singleton<GameManager>::Instance();
    return !g || g->IsSave();
}

}  // namespace

void GameManager::describe(eng::Fields<GameManager>& f) {
    f.add("uiPool", &GameManager::uiPool);
    f.add("isSave", &GameManager::isSave);
}
ENG_REGISTER_COMPONENT(GameManager);

void GameManager::OnAppear() {
    SetSaveSwitch(&SaveIsOn);
    Init();
    gameStateListener_.Listen();
}

void GameManager::OnDisappear() {
    gameStateListener_.Stop();
}

void GameManager::Init() {
    eng::time().targetFrameRate = 60;
    eng::time().timeScale = GameConfig::originTime;
    LoadStoreData();
}

void GameManager::OnGameState(GameStateEvent changed) {
    const GameState param = changed.state;
    // A repeated Play would otherwise spawn a second arena and pair. SetState bypasses this
    // handler, so it changes the state without spawning or releasing anything.
    if (param == gameState) return;
    gameState = param;
    if (param == GameState::Clear) {
        player.reset();
        enemy.reset();
    } else if (param == GameState::Play) {
        InitFighter();
    }
}

// The order matters to listeners: the opening event comes before anything is spawned, and the
// placed event before the fighter refs are set and the fighters initialised.
void GameManager::InitFighter() {
    Eventon<MatchOpeningEvent>::Trigger(MatchOpeningEvent{});
    const eng::Vec3 p = node()->position();
    eng::Node* area = ObjectManager::Call(node(), p, "Prefab/Object/Gameplay/area", true);
    CharacterManager* characters = Singleton<CharacterManager>::Instance();
    // Without a character manager the arena stands empty and no placed event follows.
    if (!characters) return;
    const float y = (area ? area->position().y : p.y) + kSpawnHeight;
    const bool playerLeft = characters->player.side == RoundSide::left;
    // The two fighters mirror each other about p.x: at p.x 0 and a range of 2, a left player
    // stands at -2 and the enemy at 2.
    const float side = playerLeft ? -GameConfig::startRange : GameConfig::startRange;
    eng::Node* playerNode = characters->Init("player", {p.x + side, y, p.z});
    eng::Node* enemyNode = characters->Init("enemy", {p.x - side, y, p.z});
    Eventon<FightersPlacedEvent>::Trigger(FightersPlacedEvent{playerLeft});
    player = playerNode;
    enemy = enemyNode;
    if (Player* pl = playerNode ? playerNode->get<Player>() : nullptr) pl->Init();
    if (Enemy* en = enemyNode ? enemyNode->get<Enemy>() : nullptr)
        en->Init(characters->GetEnemy(characters->enemy.name.value_or("")));
}

void GameManager::LoadStoreData() {
    // Starts from defaults so that values of an earlier load do not linger when no record is
    // found.
    storeData = StoreData{};
    XmlPath::TryLoadByPlatform(kStoreKey, storeData);
}

void GameManager::SaveStoreData() {
    if (isSave) XmlPath::TrySaveByPlatform(kStoreKey, storeData);
}

void GameManager::SetGame() {
    ++game;
    if (game < GameConfig::matchShowAds) return;
    // Reset before the event, so the next count starts from zero whatever a listener does.
    game = 0;
    Eventon<InterstitialDueEvent>::Trigger(InterstitialDueEvent{});
}

void GameManager::OnRating(int rate) {
    storeData.rated = rate;
    SaveStoreData();
}

float GameManager::GetEnemyHp() const {
    const eng::Node* e = enemy.get();
    const Enemy* component = e ? e->get<Enemy>() : nullptr;
    return component ? component->GetHp() : 0.0f;
}

}  // namespace ringside
