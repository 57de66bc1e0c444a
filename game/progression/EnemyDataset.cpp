/*
 * Loads the opponents and the league's list of names from JSON assets and answers look-ups by name
 * or index. Both loaders fill a local object and hand it over only once everything has parsed, so
 * an AssetError gives nullopt and a log line, not a half-filled set. Look-ups return copies. The
 * two authoring methods change only the data in memory.
 */
#include "game/progression/EnemyDataset.h"

#include "engine/assets/AssetStore.h"
#include "engine/platform/Log.h"
#include "engine/platform/Services.h"
#include "game/progression/DatasetReader.h"
#include "game/progression/EquiptmentDataset.h"

namespace ringside {

std::optional<EnemyDataset> EnemyDataset::Load(const std::string& path) {
    try {
        const eng::Json json = eng::assets().loadJson(path);
        const DatasetReader r(json, path);
        EnemyDataset d;
        r.List("enemies", [&](const DatasetReader& i) {
            EnemyData e;
            e.name = i.Text("name");
            e.national = i.Text("national");
            e.attackDelay = i.Float("attackDelay");
            e.critRate = i.Int("critRate");
            e.stunRate = i.Int("stunRate");
            e.skin = i.Int("skin");
            e.face = i.Int("face");
            e.hair = i.Int("hair");
            e.shirt = i.Int("shirt");
            e.glove = i.Int("glove");
            e.pant = i.Int("pant");
            e.shoe = i.Int("shoe");
            // With -1 as the fallback, an enemy without these keys keeps its own kit:
            // Equiptment::ShowLook replaces a piece only for 0 or more.
            e.lookShirt = i.Int("lookShirt", -1);
            e.lookGlove = i.Int("lookGlove", -1);
            e.lookPant = i.Int("lookPant", -1);
            d.enemies.push_back(std::move(e));
        });
        return d;
    } catch (const eng::AssetError& e) {
        eng::logError(std::string("enemy data set not loaded: ") + e.what());
        return std::nullopt;
    }
}

EnemyData EnemyDataset::GetEnemy(const std::string& name) const {
    EnemyData found;
    // Entries without a name never match, not even when the name asked for is empty.
    for (const EnemyData& e : enemies)
        if (e.name && *e.name == name) found = e;
    return found;
}

EnemyData EnemyDataset::GetEnemy(int index) const {
    // The sign is tested before the cast, since a negative index would become a huge size_t.
    return index >= 0 && static_cast<std::size_t>(index) < enemies.size()
               ? enemies[static_cast<std::size_t>(index)]
               : EnemyData{};
}

void EnemyDataset::InitData(const EquiptmentDataset* catalogue) {
    if (!catalogue) return;
    eng::Random& rnd = eng::services().random;
    // Name, national, attackDelay and the look fields keep their loaded values.
    for (EnemyData& e : enemies) {
        e.critRate = rnd.range(0, 100);
        e.stunRate = rnd.range(0, 100);
        e.skin = rnd.range(0, catalogue->GetSkin());
        e.face = rnd.range(0, catalogue->GetFace());
        e.hair = rnd.range(0, catalogue->GetHair());
        e.shirt = rnd.range(0, catalogue->GetShirt());
        e.glove = rnd.range(0, catalogue->GetGlove());
        e.pant = rnd.range(0, catalogue->GetPant());
        e.shoe = rnd.range(0, catalogue->GetShoe());
    }
}

std::optional<LeagueDataset> LeagueDataset::Load(const std::string& path) {
    try {
        const eng::Json json = eng::assets().loadJson(path);
        LeagueDataset d;
        // A missing key is accepted and leaves the league empty; a key of the wrong type is an
        // error.
        if (json.contains("champions")) {
            if (!json["champions"].is_array())
                throw eng::AssetError(path + "/champions: expected a list of names");
            for (std::size_t i = 0; i < json["champions"].size(); ++i) {
                const eng::Json& c = json["champions"][i];
                // One bad entry rejects the whole list. The message carries its index, so the
                // third entry is reported as /champions/2.
                if (!c.is_string())
                    throw eng::AssetError(path + "/champions/" + std::to_string(i) +
                                          ": expected a name");
                d.champions.push_back(c.get<std::string>());
            }
        }
        return d;
    } catch (const eng::AssetError& e) {
        eng::logError(std::string("league data set not loaded: ") + e.what());
        return std::nullopt;
    }
}

void LeagueDataset::InitDataset() {
    // Loaded before the list is cleared, so a failed load keeps the current champions.
    auto enemies = EnemyDataset::Load();
    if (!enemies) return;
    champions.clear();
    // A nameless enemy still adds an empty string, which keeps positions equal to enemy indices.
    for (const EnemyData& e : enemies->GetEnemies()) champions.push_back(e.name.value_or(""));
}

}  // namespace ringside
