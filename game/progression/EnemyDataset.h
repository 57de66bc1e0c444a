#pragma once
// The computer opponents, "Dataset/Enemy Dataset".
#include <optional>
#include <string>
#include <vector>

namespace ringside {

struct EnemyData {
    std::optional<std::string> name;      // the champion's name; keys the league rows
    std::optional<std::string> national;  // flag sprite
    float attackDelay = 0;                // seconds between two lunges
    int critRate = 0;                     // percent 0..100
    int stunRate = 0;                     // percent 0..100
    int skin = 0, face = 0, hair = 0, shirt = 0, glove = 0, pant = 0,
        shoe = 0;  // catalogue indices
    // Kit shown instead of the shirt, gloves and trunks above, for looks only: the items
    // above still give the hit points and power. -1: their own.
    int lookShirt = -1, lookGlove = -1, lookPant = -1;
};

class EquiptmentDataset;

class EnemyDataset {
  public:
    std::vector<EnemyData> enemies;

    static constexpr const char* kPath = "Dataset/Enemy Dataset";
    static std::optional<EnemyDataset> Load(const std::string& path = kPath);

    // The last enemy of that name (the whole list is scanned); an empty record when none.
    EnemyData GetEnemy(const std::string& name) const;
    EnemyData GetEnemy(int index) const;
    const std::vector<EnemyData>& GetEnemies() const { return enemies; }
    // Authoring: draws rates and gear at random from the catalogue (not used while playing).
    void InitData(const EquiptmentDataset* catalogue);
};

class LeagueDataset {
  public:
    std::vector<std::string> champions;  // one season's opponents, in first-season order

    static constexpr const char* kPath = "Dataset/League Dataset";
    static std::optional<LeagueDataset> Load(const std::string& path = kPath);

    const std::vector<std::string>& GetChampions() const { return champions; }
    // Authoring: the champions become the enemies' names in enemy order.
    void InitDataset();
};

}  // namespace ringside
