/*
 * Holds the player's record and the running league season, and writes each under its own
 * preference key. Init() must come first: it reads the data sets, builds defaults and a fresh
 * season, then lays the stored records over them. Changes to the player's record end in
 * SavePlayerData. Bookkeeper books a match through the two AddPoint overloads and AddLeaguePoint,
 * which leave the ranking as it was; RankSort refreshes it. OnFinishCheck calls that and, once the
 * season's matches are played, sees to the turnover, which ResetLeague carries out.
 */
#include "game/progression/CharacterManager.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "engine/core/Node.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"
#include "engine/platform/Services.h"
#include "game/core/GameConfig.h"
#include "game/core/SaveGate.h"
#include "game/core/Singleton.h"
#include "game/progression/Bookkeeper.h"
#include "game/progression/EquiptmentDataset.h"
#include "game/progression/LeagueEvents.h"
#include "game/progression/TutorialManager.h"
#include "game/storage/SaveBatch.h"
#include "game/storage/XmlPath.h"

namespace ringside {

ENG_REGISTER_COMPONENT(CharacterManager);

namespace {
constexpr const char* kPlayerKey = "player_data";
constexpr const char* kLeagueKey = "league_data";
constexpr const char* kLegacyLeagueKey = "leaguage_data";

EquiptmentData StarterSlot() {
    EquiptmentData slot;
    // Item 0 has to be owned as well as worn, because EquiptSkin only puts on items found in
    // unlockeds.
    slot.unlockeds = {0};
    slot.equipted = 0;
    return slot;
}

LeagueBase NewRow(const std::string& champion) {
    LeagueBase row;
    row.champion = champion;
    return row;
}

// Counts and points only grow by small steps; they stop at the top instead of wrapping.
void AddCapped(int& total, int step) {
    // Comparing with max - step avoids forming a sum that overflows. The step must not be
    // negative, or this subtraction would itself overflow.
    total = total > std::numeric_limits<int>::max() - step ? std::numeric_limits<int>::max()
                                                           : total + step;
}
}  // namespace

PlayerData CharacterManager::DefaultPlayerData() {
    PlayerData p;
    p.name = "Player";
    p.critPrice = 100;
    p.stunPrice = 100;
    p.critRate = 10;
    p.stunRate = 10;
    p.skin = 0;
    p.face = 0;
    p.hair = StarterSlot();
    p.shirt = StarterSlot();
    p.glove = StarterSlot();
    p.pant = StarterSlot();
    p.shoe = StarterSlot();
    return p;
}

LeaguageData CharacterManager::EmptyLeague() {
    LeaguageData league;
    league.player = NewRow(kPlayerChampion);
    league.bases = std::vector<LeagueBase>{};
    league.match = 0;
    return league;
}

void CharacterManager::Init() {
    // The data sets come before everything else: InitLeaguage takes its champions from
    // leagueDataset, and LeagueProblem checks the stored rows against it.
    enemyDataset = EnemyDataset::Load();
    leagueDataset = LeagueDataset::Load();

    playerData = DefaultPlayerData();
    leagueData = EmptyLeague();
    // A full season is built before the stored one is tried, so a first start or a refused record
    // still leaves a league to play. LeagueRowsEvent is therefore raised here, ahead of
    // LeagueLoadedEvent.
    InitLeaguage();

    XmlPath::TryLoadByPlatform(kPlayerKey, *playerData,
                               [this](const PlayerData& p) { return PlayerProblem(p); });
    // Read into a separate object and moved over only on success; otherwise the season built above
    // stays untouched.
    LeaguageData stored;
    if (XmlPath::TryLoadByPlatform(kLeagueKey, stored,
                                   [this](const LeaguageData& l) { return LeagueProblem(l); })) {
        leagueData = std::move(stored);
        // The rows and the player's row must exist from here on, since the AddPoint overloads and
        // AddLeaguePoint dereference them unchecked.
        if (!leagueData->bases) leagueData->bases = std::vector<LeagueBase>{};
        if (!leagueData->player) leagueData->player = NewRow(kPlayerChampion);
    }
    // A stored record that lost a slot element reads back without it; wear the starter item.
    for (auto* slot : {&playerData->hair, &playerData->shirt, &playerData->glove, &playerData->pant,
                       &playerData->shoe})
        if (!*slot) *slot = StarterSlot();
    // InitLeaguage ranked the fresh rows; a loaded season has replaced them, so the ranking is
    // made again before listeners hear of it.
    RankSort();
    Eventon<LeagueLoadedEvent>::Trigger(LeagueLoadedEvent{});
}

// Answers "" for a usable season, else the first problem found. Fewer rows than champions are
// accepted, and so is everything when there is no data set to compare with. A row without a name
// is looked up as "".
std::string CharacterManager::LeagueProblem(const LeaguageData& record) const {
    if (!leagueDataset || !record.bases) return "";
    const std::vector<std::string>& names = leagueDataset->GetChampions();
    if (record.bases->size() > names.size())
        return "the season has " + std::to_string(record.bases->size()) + " rows, more than its " +
               std::to_string(names.size()) + " champions";
    std::vector<std::string> seen;
    for (const LeagueBase& row : *record.bases) {
        const std::string name = row.champion.value_or("");
        if (std::find(names.begin(), names.end(), name) == names.end())
            return "'" + name + "' is no champion of the league";
        if (std::find(seen.begin(), seen.end(), name) != seen.end())
            return "'" + name + "' has two rows";
        seen.push_back(name);
    }
    return "";
}

// Checks the stored indices against the catalogue, where 5 shirts allow 0 to 4. Without a
// catalogue nothing can be checked and the record passes.
std::string CharacterManager::PlayerProblem(const PlayerData& record) const {
    const std::optional<EquiptmentDataset> catalogue = EquiptmentDataset::Load();
    if (!catalogue) return "";
    const auto within = [](int index, std::size_t count) {
        return index >= 0 && static_cast<std::size_t>(index) < count;
    };
    if (!within(record.skin, catalogue->skins.size()))
        return "skin " + std::to_string(record.skin) + " is no skin of the catalogue";
    if (!within(record.face, catalogue->faces.size()))
        return "face " + std::to_string(record.face) + " is no face of the catalogue";
    const std::pair<const std::optional<EquiptmentData>*, std::size_t> slots[] = {
        {&record.hair, catalogue->hairs.size()},
        {&record.shirt, catalogue->shirts.size()},
        {&record.glove, catalogue->gloves.size()},
        {&record.pant, catalogue->pants.size()},
        {&record.shoe, catalogue->shoes.size()}};
    for (const auto& [slot, count] : slots) {
        // An absent slot is no problem here: Init fills it with the starter item after the load.
        if (!*slot) continue;
        for (const int index : (*slot)->unlockeds)
            if (!within(index, count))
                return "item " + std::to_string(index) + " is not in the catalogue";
    }
    return "";
}

// --- player record ---------------------------------------------------------------------------

EnemyData CharacterManager::GetEnemy(const std::string& name) const {
    return enemyDataset ? enemyDataset->GetEnemy(name) : EnemyData{};
}

void CharacterManager::SavePlayerData() {
    // When saving is not allowed the change still stands in memory; only the write is left out.
    if (playerData && SaveAllowed()) XmlPath::TrySaveByPlatform(kPlayerKey, *playerData);
}

void CharacterManager::SetName(const std::string& name) {
    if (!playerData) return;
    playerData->name = name;
    SavePlayerData();
}

void CharacterManager::SetNational(const std::string& spr) {
    if (!playerData) return;
    playerData->sprNational = spr;
    SavePlayerData();
}

// Gives a pointer into playerData, so callers change the record in place and must not keep it once
// the record is replaced. Skin and face are plain indices without a list of owned items; they
// yield nullptr, as does a slot that is not set.
EquiptmentData* CharacterManager::Slot(Atlas atlas) {
    if (!playerData) return nullptr;
    std::optional<EquiptmentData>* slot = nullptr;
    switch (atlas) {
        case Atlas::hair:
            slot = &playerData->hair;
            break;
        case Atlas::shirt:
            slot = &playerData->shirt;
            break;
        case Atlas::gloves:
            slot = &playerData->glove;
            break;
        case Atlas::pant:
            slot = &playerData->pant;
            break;
        case Atlas::shoes:
            slot = &playerData->shoe;
            break;
        default:
            return nullptr;
    }
    return *slot ? &**slot : nullptr;
}

const EquiptmentData* CharacterManager::Slot(Atlas atlas) const {
    // Casting const away is sound here because the other overload only looks the slot up and
    // changes nothing.
    return const_cast<CharacterManager*>(this)->Slot(atlas);
}

// Adds the item to the owned list and wears it at once. With {0} owned, unlocking 4 gives {0, 4}
// and equipted 4; unlocking it again adds no second entry. No coins are taken here: Bookkeeper
// does that in the same commit.
void CharacterManager::UnlockAtlas(Atlas atlas, int index) {
    if (!playerData) return;
    if (atlas == Atlas::skin) {
        playerData->skin = index;
    } else if (atlas == Atlas::face) {
        playerData->face = index;
    } else if (EquiptmentData* slot = Slot(atlas)) {
        auto& owned = slot->unlockeds;
        if (std::find(owned.begin(), owned.end(), index) == owned.end()) owned.push_back(index);
    }
    // Must follow the push above, as EquiptSkin ignores an item that is not owned. It also does
    // the saving for both steps.
    EquiptSkin(atlas, index);
}

// An item that is not owned leaves the worn one in place, while skin and face take the index
// without such a check. The record is saved in either case.
void CharacterManager::EquiptSkin(Atlas atlas, int index) {
    if (!playerData) return;
    if (atlas == Atlas::skin) {
        playerData->skin = index;
    } else if (atlas == Atlas::face) {
        playerData->face = index;
    } else if (EquiptmentData* slot = Slot(atlas)) {
        const auto& owned = slot->unlockeds;
        if (std::find(owned.begin(), owned.end(), index) != owned.end()) slot->equipted = index;
    }
    SavePlayerData();
}

bool CharacterManager::IsUnlocked(Atlas atlas, int index) const {
    if (!playerData) return false;
    // Skin and face keep no history: just the current index counts as unlocked, and choosing
    // another one locks it again.
    if (atlas == Atlas::skin) return playerData->skin == index;
    if (atlas == Atlas::face) return playerData->face == index;
    const EquiptmentData* slot = Slot(atlas);
    return slot && std::find(slot->unlockeds.begin(), slot->unlockeds.end(), index) !=
                       slot->unlockeds.end();
}

// Answers false for skin and face whatever the index, because Slot has nothing for them;
// IsUnlocked is the call that tells the current one.
bool CharacterManager::IsEquipted(Atlas atlas, int index) const {
    const EquiptmentData* slot = Slot(atlas);
    return slot && slot->equipted == index;
}

namespace {
// Raises the rate, capped at 100, and the price by half of its whole part. A price of 100 goes to
// 150, then 225, then 337, as 225 / 2 drops its fraction. The price keeps rising after the rate
// has reached its cap.
void Upgrade(int& rate, double& price) {
    rate += GameConfig::upgradePercent;
    if (rate >= 100) rate = 100;
    // Truncation toward zero; a price past the 32-bit range (many upgrades) counts as its top.
    constexpr double kTop = std::numeric_limits<std::int32_t>::max();
    // The range is tested before the cast, because converting a double that does not fit an int32
    // is undefined.
    const std::int32_t old = price >= kTop ? std::numeric_limits<std::int32_t>::max()
                             : price > 0   ? static_cast<std::int32_t>(price)
                                           : 0;
    price += old / 2;
}
}  // namespace

void CharacterManager::UpgradeCrit() {
    if (!playerData) return;
    Upgrade(playerData->critRate, playerData->critPrice);
    SavePlayerData();
}

void CharacterManager::UpgradeStun() {
    if (!playerData) return;
    Upgrade(playerData->stunRate, playerData->stunPrice);
    SavePlayerData();
}

// Shares only its name with the loading Init(): it spawns a character, with this component's node
// set as the spawner's owner beforehand.
eng::Node* CharacterManager::Init(const std::string& character, eng::Vec3 position) {
    spawner.SetOwner(node());
    return spawner.Spawn(character, position);
}

// --- league ----------------------------------------------------------------------------------

void CharacterManager::SaveLeagueData() {
    if (leagueData && SaveAllowed()) XmlPath::TrySaveByPlatform(kLeagueKey, *leagueData);
}

// Replaces the rivals' rows with one new row per champion and ranks them. The player's row and the
// match count stay as they are, and nothing is saved; ResetLeague takes care of both.
void CharacterManager::InitLeaguage() {
    if (!leagueData) return;
    if (!leagueDataset) {
        eng::logError("the league data set is missing: no season can be built");
        leagueData->bases = std::vector<LeagueBase>{};
        RankSort();
        return;
    }
    const std::vector<std::string>& names = leagueDataset->GetChampions();
    std::vector<LeagueBase> slots(names.size());
    TutorialManager* tutorial = Singleton<TutorialManager>::Instance();
    // Champions are shuffled when isFirstLeague is set or there is no tutorial manager; while the
    // flag is false they keep the data set's order. OnFinishCheck sets it at the end of a season.
    if (!tutorial || tutorial->GetData().isFirstLeague) {
        eng::Random& rnd = eng::services().random;
        std::vector<std::string> working = names;
        std::vector<std::string> shuffled;
        while (!working.empty()) {
            // Used as an index, so the draw must leave out its upper bound.
            const int at = rnd.range(0, static_cast<int>(working.size()));
            shuffled.push_back(working[static_cast<std::size_t>(at)]);
            working.erase(working.begin() + at);
        }
        for (auto& slot : slots) {
            const int at = rnd.range(0, static_cast<int>(shuffled.size()));
            slot = NewRow(shuffled[static_cast<std::size_t>(at)]);
            // Erasing each drawn name gives every champion exactly one row; LeagueProblem would
            // refuse a season with duplicates. There are as many names as slots, so the list
            // cannot run out early.
            shuffled.erase(shuffled.begin() + at);
        }
    } else {
        for (std::size_t k = 0; k < names.size(); ++k) slots[k] = NewRow(names[k]);
    }
    leagueData->bases = std::move(slots);
    RankSort();
    Eventon<LeagueRowsEvent>::Trigger(LeagueRowsEvent{});
}

void CharacterManager::RankSort() {
    // Cleared even when there is no league, so that no order from an earlier season remains.
    ranking.Clear();
    if (!leagueData) return;
    if (!leagueData->player) leagueData->player = NewRow(kPlayerChampion);
    if (!leagueData->bases) leagueData->bases = std::vector<LeagueBase>{};
    ranking.Sort(*leagueData);
}

// Don't hold these pointers across a change of season: ResetLeague and GetChampions can replace
// leagueData and its rows.
std::vector<const LeagueBase*> CharacterManager::GetRanks() const {
    return leagueData ? ranking.Resolve(*leagueData) : std::vector<const LeagueBase*>{};
}

void CharacterManager::AddPoint(bool isWin) {
    if (!leagueData) return;
    LeagueBase& me = *leagueData->player;
    if (isWin) {
        AddCapped(me.point, GameConfig::matchPoint);
        AddCapped(me.win, 1);
    } else {
        AddCapped(me.lose, 1);
    }
    // Counted here for wins and defeats alike, and not in the overload for a named champion, so
    // one match adds one.
    AddCapped(leagueData->match, 1);
    SaveLeagueData();
}

// Books the result on the row of the named champion. A name without a row changes nothing, though
// the league is still saved.
void CharacterManager::AddPoint(const std::string& champion, bool isWin) {
    if (!leagueData) return;
    for (LeagueBase& row : *leagueData->bases) {
        if (row.champion != champion) continue;
        if (isWin) {
            AddCapped(row.win, 1);
            AddCapped(row.point, GameConfig::matchPoint);
        } else {
            AddCapped(row.lose, 1);
        }
    }
    SaveLeagueData();
}

// Invents the matchday's other results: a random half of the remaining champions lose and the rest
// win. The current enemy is left out because Bookkeeper has already booked that result through
// AddPoint.
void CharacterManager::AddLeaguePoint() {
    if (!leagueData) return;
    std::vector<std::optional<std::string>> candidates;
    for (const LeagueBase& row : *leagueData->bases)
        if (row.champion != enemy.name) candidates.push_back(row.champion);
    // Rounds down, so an odd count gives one more winner: of 9 candidates 4 lose and 5 win.
    const std::size_t losersCount = candidates.size() / 2;
    std::vector<std::optional<std::string>> losers;
    eng::Random& rnd = eng::services().random;
    for (std::size_t i = 0; i < losersCount; ++i) {
        const int at = rnd.range(0, static_cast<int>(candidates.size()));
        losers.push_back(candidates[static_cast<std::size_t>(at)]);
        // Taking the losers out leaves exactly the winners in candidates, which the bookings below
        // rely on.
        candidates.erase(candidates.begin() + at);
    }
    auto book = [&](const std::optional<std::string>& name, bool win) {
        for (LeagueBase& row : *leagueData->bases) {
            if (row.champion != name || row.champion == enemy.name) continue;
            if (win) {
                AddCapped(row.win, 1);
                AddCapped(row.point, GameConfig::matchPoint);
            } else {
                AddCapped(row.lose, 1);
            }
        }
    };
    for (const auto& name : candidates) book(name, true);
    for (const auto& name : losers) book(name, false);
    SaveLeagueData();
}

void CharacterManager::OnFinishCheck() {
    SaveBatch batch;  // the new season and the first-season flag are one commit
    RankSort();
    // The season goes on while fewer matches are played than there are rivals: with 10 rows it
    // continues at 9 and ends at 10.
    if (!leagueData || leagueData->match < GetTotalMatch()) return;
    const LeagueBase* top = ranking.At(*leagueData, 0);
    const bool first = top && top->champion == leagueData->player->champion;
    SeasonRewardEvent reward;
    // Passed by address so that a listener can set shown, which is read right after. With it set,
    // this method neither pays nor starts a new season.
    if (first) Eventon<SeasonRewardEvent>::Trigger(&reward);
    const bool rewardOpen = reward.shown;
    // Without a reward dialog the season must still turn over, and a first place is still paid.
    if (!rewardOpen) {
        // One or the other, never both: BookSeasonReward calls ResetLeague itself, and a second
        // call would draw the season twice.
        if (first)
            Bookkeeper::BookSeasonReward();
        else
            ResetLeague();
    }
    if (TutorialManager* tutorial = Singleton<TutorialManager>::Instance();
        tutorial && !tutorial->GetData().isFirstLeague) {
        // The flags are copied and handed back whole, which keeps the other tutorial settings as
        // they were.
        TutorialData flags = tutorial->GetData();
        flags.isFirstLeague = true;
        tutorial->SetTutorial(&flags);
    }
}

void CharacterManager::ResetLeague() {
    // Must come before InitLeaguage, which fills in rivals only; without it the player's points
    // and the match count would carry over into the new season.
    leagueData = EmptyLeague();
    InitLeaguage();
    SaveLeagueData();
    Eventon<NewSeasonEvent>::Trigger(NewSeasonEvent{});
}

// More than a getter: when a legacy league file loads, it replaces the running season, is ranked
// and saved, and its own row names are returned. Otherwise the answer is the data set's list, or
// an empty one without a data set.
std::vector<std::string> CharacterManager::GetChampions() {
    // A league file of an older version is taken over once, then set aside, so that it does
    // not replace the running season at every opening of the league screen.
    if (eng::FileSystem::exists(XmlPath::PlatformFile(kLegacyLeagueKey))) {
        LeaguageData legacy;
        if (XmlPath::TryLoadByPlatform(kLegacyLeagueKey, legacy)) {
            if (!legacy.bases) legacy.bases = std::vector<LeagueBase>{};
            if (!legacy.player) legacy.player = NewRow(kPlayerChampion);
            leagueData = std::move(legacy);
            RankSort();
            // Saved before the old file is moved, so an interruption between the two leaves that
            // file in place to be taken over again.
            SaveLeagueData();
            try {
                eng::FileSystem::moveAside(XmlPath::PlatformFile(kLegacyLeagueKey));
            } catch (const std::exception& e) {
                // A failed move is only logged; the file then stays and is taken over again at the
                // next call.
                eng::logWarning(std::string("legacy league file kept: ") + e.what());
            }
            eng::logInfo("took over the league of an older version");
            std::vector<std::string> names;
            for (const LeagueBase& row : *leagueData->bases)
                names.push_back(row.champion.value_or(""));
            return names;
        }
    }
    return leagueDataset ? leagueDataset->GetChampions() : std::vector<std::string>{};
}

// One match per rival row, so the length of a season follows the number of champions in it.
int CharacterManager::GetTotalMatch() const {
    return leagueData && leagueData->bases ? static_cast<int>(leagueData->bases->size()) : 0;
}

bool CharacterManager::IsFinalMatch() const {
    // AddPoint counts a match once it is over, so with 10 rows the tenth is still to be played
    // when match is 9. The answer stays true after it until the season is reset.
    return leagueData && leagueData->match >= GetTotalMatch() - 1;
}

}  // namespace ringside
