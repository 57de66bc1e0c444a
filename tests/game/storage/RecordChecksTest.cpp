// The load checks of every saved record, one field at a time: a record the game itself wrote
// reads back, and the same record with one field just outside what the game can write is
// refused, while the field's own limits still read. Each field has its own rows, so a check
// written for one field and missing for its neighbour shows as that neighbour's row.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "game/audio/AudioData.h"
#include "game/fight/StoreData.h"
#include "game/progression/CharacterManager.h"
#include "game/progression/CurrencyData.h"
#include "game/progression/LeaguageData.h"
#include "game/progression/PlayerData.h"
#include "game/storage/XmlPath.h"
#include "game/storage/XmlReader.h"
#include "game/storage/XmlWriter.h"

namespace ringside {
namespace {

// NaN compares false with every number, so a load check written only as "below zero" or "above the
// limit" lets it through. The rows that use it demand a check that refuses it expressly.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// One edit of a good record, and whether the game could have written the result.
template <class T>
struct Edit {
    // Only labels the row in a failure message; it does not select the field that is changed.
    std::string field;
    // Changes the copy it is handed, in place, and runs only inside CheckEdits, after the loops
    // that built the row have ended. It must therefore own what it captures.
    std::function<void(T&)> edit;
    // True expects the read to pass without a throw, false expects an XmlParseError.
    bool readable;
};

// Writes good with each edit applied, the way the game saves it, and reads it back.
template <class T>
void CheckEdits(const T& good, const std::vector<Edit<T>>& edits) {
    // The unedited record has to read first, or the refusals below could come from a fault they
    // all share. A failed ASSERT leaves only this function, so a test that calls it several times
    // still goes on to its next record.
    ASSERT_NO_THROW(XmlReader::Read<T>(XmlWriter::Write(good, XmlEncoding::Utf8), "good"));
    for (const Edit<T>& e : edits) {
        // A fresh copy for each row keeps edits from piling up, so the order of the rows does not
        // matter.
        T record = good;
        e.edit(record);
        // Written outside the expectations, so an exception from the writer fails the test instead
        // of passing for a refused read.
        const std::string text = XmlWriter::Write(record, XmlEncoding::Utf8);
        if (e.readable) {
            EXPECT_NO_THROW(XmlReader::Read<T>(text, "t")) << e.field << "\n" << text;
        } else {
            // Only XmlParseError counts as a refusal; an exception of another type fails the row.
            EXPECT_THROW(XmlReader::Read<T>(text, "t"), XmlParseError) << e.field << "\n" << text;
        }
    }
}

// The lambdas below copy the loop's names in one by one ([x = x]): the browser build's older
// compiler cannot capture a structured binding itself.
TEST(RecordChecks, PlayerDataChecksEachFieldOnItsOwn) {
    std::vector<Edit<PlayerData>> edits;
    for (auto [name, rate] : {std::pair{"critRate", &PlayerData::critRate},
                              std::pair{"stunRate", &PlayerData::stunRate}}) {
        // Both ends of 0 to 100 read, and the nearest integers outside are refused. The first
        // entry spells out std::pair because the list's element type is deduced from it; the bare
        // braces then convert to that type.
        for (auto [value, ok] : {std::pair{-1, false}, {0, true}, {100, true}, {101, false}})
            edits.push_back({std::string(name) + " " + std::to_string(value),
                             [rate = rate, value = value](PlayerData& p) { p.*rate = value; }, ok});
    }
    for (auto [name, price] : {std::pair{"critPrice", &PlayerData::critPrice},
                               std::pair{"stunPrice", &PlayerData::stunPrice}}) {
        // Zero is a valid price. Positive infinity passes a plain "not negative" test, so it has a
        // row of its own beside the negative ones.
        for (auto [value, ok] :
             {std::pair{-0.5, false}, {0.0, true}, {kNaN, false}, {kInf, false}, {-kInf, false}})
            edits.push_back({std::string(name) + " " + std::to_string(value),
                             [price = price, value = value](PlayerData& p) { p.*price = value; },
                             ok});
    }
    for (auto [name, index] :
         {std::pair{"skin", &PlayerData::skin}, std::pair{"face", &PlayerData::face}}) {
        edits.push_back(
            {std::string(name) + " -1", [index = index](PlayerData& p) { p.*index = -1; }, false});
    }
    for (auto [name, slot] :
         {std::pair{"hair", &PlayerData::hair}, std::pair{"shirt", &PlayerData::shirt},
          std::pair{"glove", &PlayerData::glove}, std::pair{"pant", &PlayerData::pant},
          std::pair{"shoe", &PlayerData::shoe}}) {
        // The edit reaches through the optional without testing it, so the default player data
        // must hold a value in all five slots.
        edits.push_back({std::string(name) + " worn -1",
                         [slot = slot](PlayerData& p) { (p.*slot)->equipted = -1; }, false});
        // The bad index goes behind whatever the default already owns, so the check has to cover
        // the list to its end.
        edits.push_back({std::string(name) + " owns -1",
                         [slot = slot](PlayerData& p) { (p.*slot)->unlockeds.push_back(-1); },
                         false});
        // A missing slot is a valid record, unlike a slot holding a negative index.
        edits.push_back({std::string(name) + " absent",
                         [slot = slot](PlayerData& p) { p.*slot = std::nullopt; }, true});
    }
    CheckEdits(CharacterManager::DefaultPlayerData(), edits);
}

TEST(RecordChecks, SmallRecordsCheckEachFieldOnItsOwn) {
    CurrencyData wallet;
    wallet.coin = 250;
    std::vector<Edit<CurrencyData>> coins;
    for (auto [value, ok] :
         {std::pair{-1.0, false}, {0.0, true}, {kNaN, false}, {kInf, false}, {-kInf, false}})
        coins.push_back({"coin " + std::to_string(value),
                         [value = value](CurrencyData& c) { c.coin = value; }, ok});
    CheckEdits(wallet, coins);

    StoreData store;
    std::vector<Edit<StoreData>> rated;
    // The accepted range starts at -1, not 0, and ends at 4.
    for (auto [value, ok] : {std::pair{-2, false}, {-1, true}, {4, true}, {5, false}})
        rated.push_back({"rated " + std::to_string(value),
                         [value = value](StoreData& s) { s.rated = value; }, ok});
    CheckEdits(store, rated);

    AudioData audio;
    audio.sound = 0.5f;
    audio.music = 0.5f;
    std::vector<Edit<AudioData>> volumes;
    for (auto [name, volume] :
         {std::pair{"sound", &AudioData::sound}, std::pair{"music", &AudioData::music}}) {
        // 0 and 1 are exact in a float, so these rows sit precisely on the limits.
        for (auto [value, ok] : {std::pair{-0.01f, false},
                                 {0.0f, true},
                                 {1.0f, true},
                                 {1.01f, false},
                                 {std::numeric_limits<float>::quiet_NaN(), false}})
            volumes.push_back(
                {std::string(name) + " " + std::to_string(value),
                 [volume = volume, value = value](AudioData& a) { a.*volume = value; }, ok});
    }
    CheckEdits(audio, volumes);
}

// A season of three rows after two matches: the player won one and lost one.
LeaguageData TwoMatchesIn() {
    // The edits below and the lines here dereference bases and player, so the empty league must
    // come with both present.
    LeaguageData league = CharacterManager::EmptyLeague();
    // The values after the name are rank, wins, losses and points. Each row has two results,
    // matching match = 2, and three points a win: two wins give Ace 6.
    league.bases->push_back(LeagueBase{std::string("Ace"), 0, 2, 0, 6});
    league.bases->push_back(LeagueBase{std::string("Bob"), 1, 1, 1, 3});
    league.bases->push_back(LeagueBase{std::string("Cid"), 2, 0, 2, 0});
    league.player->win = 1;
    league.player->lose = 1;
    league.player->point = 3;
    league.match = 2;
    return league;
}

TEST(RecordChecks, LeagueDataChecksTheSeasonAndEveryRowOnItsOwn) {
    std::vector<Edit<LeaguageData>> edits = {
        {"match -1", [](LeaguageData& l) { l.match = -1; }, false},
        {"match beyond the rows", [](LeaguageData& l) { l.match = 4; }, false},
        {"no rows", [](LeaguageData& l) { l.bases->clear(); }, false},
        {"rows absent", [](LeaguageData& l) { l.bases = std::nullopt; }, false},
        {"player row absent", [](LeaguageData& l) { l.player = std::nullopt; }, false},
        {"player row renamed", [](LeaguageData& l) { l.player->champion = "Ace"; }, false},
        {"player results short of match", [](LeaguageData& l) { l.player->lose = 0; }, false},
        {"every row at the season's end",
         [](LeaguageData& l) {
             // The last match has to move every row together: the player becomes 2 wins and 1 loss
             // with 6 points, and each opponent takes one more loss, which leaves its points
             // alone. Three opponents plus the player make four places, so rank 3 is the last.
             l.match = 3;
             l.player->win = 2;
             l.player->point = 6;
             for (LeagueBase& row : *l.bases) row.lose += 1;
             l.bases->back().rank = 3;
         },
         true},
    };
    // The same row checks on the player's row and on an opponent's row.
    using Row = std::function<LeagueBase&(LeaguageData&)>;
    // The explicit LeagueBase& return lets a change land in the record itself. Opponent 1 is Bob,
    // with one win, one loss and 3 points like the player, so the same edits suit both sides.
    for (auto [side, row] :
         {std::pair{"player", Row([](LeaguageData& l) -> LeagueBase& { return *l.player; })},
          std::pair{"opponent",
                    Row([](LeaguageData& l) -> LeagueBase& { return l.bases->at(1); })}}) {
        // The stored lambda takes row and change by value, since it runs after this loop is over;
        // edits is captured by reference because it is only used here.
        const auto add = [&, side = std::string(side), row = row](const char* what, auto change,
                                                                  bool ok) {
            edits.push_back({side + ": " + what,
                             [row = row, change = change](LeaguageData& l) { change(row(l)); },
                             ok});
        };
        add(
            "champion absent", [](LeagueBase& r) { r.champion = std::nullopt; }, false);
        add(
            "champion empty", [](LeagueBase& r) { r.champion = ""; }, false);
        // The other fields are adjusted to keep the sums true: -1 + 3 is still 2 matches, and -1
        // win gives -3 points. The negative count has to be caught for itself.
        add(
            "win -1", [](LeagueBase& r) { r.win = -1, r.lose = 3, r.point = -3; }, false);
        add(
            "lose -1", [](LeagueBase& r) { r.lose = -1, r.win = 3, r.point = 9; }, false);
        // Nine points do fit three wins, but only two matches were played.
        add(
            "more wins than matches", [](LeagueBase& r) { r.win = 3, r.lose = 0, r.point = 9; },
            false);
        // One win and two losses make 3 results for 2 matches, while the points still fit the win.
        add(
            "more results than matches", [](LeagueBase& r) { r.lose = 2; }, false);
        // One win gives 3 points, so 4 cannot be reached.
        add(
            "points its wins do not give", [](LeagueBase& r) { r.point += 1; }, false);
        add(
            "rank -1", [](LeagueBase& r) { r.rank = -1; }, false);
        // Ranks count from 0 over four places, so 4 is the first one outside and 3, in the next
        // row, still reads.
        add(
            "rank beyond the table", [](LeagueBase& r) { r.rank = 4; }, false);
        add(
            "rank at the table's end", [](LeagueBase& r) { r.rank = 3; }, true);
    }
    CheckEdits(TwoMatchesIn(), edits);
}

TEST(RecordChecks, JournalHoldsOnlyTheGamesRecordsEachWithAText) {
    SaveJournal good;
    // Two records, so edits at the back reach player_data while currency_data in front stays good;
    // a check of the first record alone would miss them.
    good.records = {{"currency_data", "<CurrencyData />"}, {"player_data", "<PlayerData />"}};
    CheckEdits<SaveJournal>(
        good, {
                  {"no record", [](SaveJournal& j) { j.records.clear(); }, false},
                  {"a key that is no record",
                   [](SaveJournal& j) { j.records.back().key = "notes"; }, false},
                  {"a key with a path", [](SaveJournal& j) { j.records[0].key = "../player_data"; },
                   false},
                  {"an empty text", [](SaveJournal& j) { j.records.back().text.clear(); }, false},
                  {"every record key",
                   [](SaveJournal& j) {
                       // Takes the keys from XmlPath itself, so a key added there is tried here
                       // without an edit. The text "<x />" reads under every key: the journal asks
                       // for some text, not for one that fits its key.
                       j.records.clear();
                       for (const std::string& key : XmlPath::RecordKeys())
                           j.records.push_back({key, "<x />"});
                   },
                   true},
              });
}

}  // namespace
}  // namespace ringside
