#pragma once
// Knows who the player is and whom the player fights next: the player record, the league
// record with its seasons, the two participants of the coming match and the enemy and league
// data sets. The ranking and the spawning of fighters are its helpers' (LeagueRanking,
// FighterSpawner).
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/progression/Atlas.h"
#include "game/progression/EnemyDataset.h"
#include "game/progression/FighterSpawner.h"
#include "game/progression/LeaguageData.h"
#include "game/progression/LeagueRanking.h"
#include "game/progression/MatchBase.h"
#include "game/progression/PlayerData.h"

namespace eng {
class Node;
}

namespace ringside {

class CharacterManager : public eng::Behaviour {
  public:
    static constexpr const char* kPlayerChampion = "PLAYER";

    std::optional<EnemyDataset> enemyDataset;
    std::optional<LeagueDataset> leagueDataset;
    std::optional<PlayerData> playerData;
    std::optional<LeaguageData> leagueData;
    MatchBase player;
    MatchBase enemy;

    static void describe(eng::Fields<CharacterManager>&) {}

    // What the season's champions or the catalogue rule out in a stored record ("" when
    // nothing): rows of unknown or repeated champions, more rows than champions; a skin, face or
    // item beyond the catalogue.
    std::string LeagueProblem(const LeaguageData& record) const;
    std::string PlayerProblem(const PlayerData& record) const;

    // --- participants --------------------------------------------------------------------
    void SetPlayer(const MatchBase& p) { player = p; }
    void SetEnemy(const MatchBase& e) { enemy = e; }
    MatchBase GetPlayerMatch() const { return player; }
    MatchBase GetEnemyMatch() const { return enemy; }

    // --- player record ---------------------------------------------------------------------
    // The live record (nullptr before start-up ran); callers must not replace it.
    PlayerData* GetPlayerData() { return playerData ? &*playerData : nullptr; }
    EnemyData GetEnemy(const std::string& name) const;
    void SetName(const std::string& name);
    void SetNational(const std::string& spr);
    void UnlockAtlas(Atlas atlas, int index);
    void EquiptSkin(Atlas atlas, int index);
    bool IsUnlocked(Atlas atlas, int index) const;
    bool IsEquipted(Atlas atlas, int index) const;
    void UpgradeCrit();
    void UpgradeStun();
    // Takes "Prefab/Object/Gameplay/<character>" from the pool, places it at `position`,
    // active and unrotated.
    eng::Node* Init(const std::string& character, eng::Vec3 position);

    // --- league ----------------------------------------------------------------------------
    void RankSort();
    void ResetLeague();
    void AddPoint(bool isWin);
    void AddPoint(const std::string& champion, bool isWin);
    void AddLeaguePoint();
    void OnFinishCheck();
    LeaguageData* GetLeaguageData() { return leagueData ? &*leagueData : nullptr; }
    // The rows of the last ranking, best first (looked up in the league record now).
    std::vector<const LeagueBase*> GetRanks() const;
    const LeagueRanking& GetRanking() const { return ranking; }
    std::vector<std::string> GetChampions();
    int GetTotalMatch() const;
    bool IsFinalMatch() const;

    // The default records a new player starts with.
    static PlayerData DefaultPlayerData();
    static LeaguageData EmptyLeague();

  protected:
    void onStarted() override { Init(); }

  private:
    LeagueRanking ranking;
    FighterSpawner spawner;

    void Init();
    void InitLeaguage();
    void SavePlayerData();
    void SaveLeagueData();
    EquiptmentData* Slot(Atlas atlas);
    const EquiptmentData* Slot(Atlas atlas) const;
};

}  // namespace ringside
