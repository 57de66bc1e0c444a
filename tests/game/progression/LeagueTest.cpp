/*
 * Plays league seasons through the character manager: booking results, ranking, ending a season
 * and restarting the game. The season tests call Book once per match day, which takes the opponent
 * from the schedule, books both sides and lets the other champions play; after ten days the match
 * index stands at the end of the schedule and OnFinishCheck decides what follows. A player in
 * first place waits for the reward dialog or, when nobody shows it, is paid directly; otherwise a
 * new season starts at once.
 */
#include <gtest/gtest.h>

#include <limits>

#include <map>

#include "ProgressionFixture.h"
#include "game/core/GameConfig.h"
#include "game/progression/CurrencyManager.h"
#include "game/progression/LeagueEvents.h"
#include "game/progression/LeagueRanking.h"
#include "game/storage/XmlPath.h"
#include "game/support/Listening.h"

using namespace ringside;
using ringside::testing::ProgressionScene;

namespace {

const std::vector<std::string> kNames = {"Ace",   "Bolt", "Crush", "Dash", "Echo",
                                         "Flint", "Grit", "Hawk",  "Iron", "Jolt"};

// Lists the champions in playing order, since Book takes the row at the match index as the day's
// opponent.
std::vector<std::string> Schedule(CharacterManager& cm) {
    std::vector<std::string> out;
    for (auto& row : *cm.GetLeaguageData()->bases) out.push_back(*row.champion);
    return out;
}

// Plays one match day the way the result screen books it.
void Book(CharacterManager& cm, bool isWin) {
    // Read before the booking calls, since match has moved on by one when they are done. The index
    // is unchecked: after ten bookings it is 10, one past the last row, so no eleventh may follow
    // without a reset.
    const std::string opponent =
        *(*cm.GetLeaguageData()->bases)[cm.GetLeaguageData()->match].champion;
    cm.SetEnemy(MatchBase{RoundSide::right, opponent});
    cm.AddPoint(isWin);
    cm.AddPoint(opponent, !isWin);
    cm.AddLeaguePoint();
}

TEST(LeagueTest, BookingStopsAtTheTopInsteadOfWrapping) {
    ProgressionScene s;
    CharacterManager& cm = *s.characters;
    LeaguageData& league = *cm.GetLeaguageData();
    const int top = std::numeric_limits<int>::max();
    // A win is worth 3 points, so the plain sum from here would be 2 past the largest int; it has
    // to stop at the largest int instead.
    league.player->point = top - 1;
    league.player->win = top;
    for (LeagueBase& row : *league.bases) row.point = row.win = row.lose = top;
    Book(cm, true);
    EXPECT_EQ(league.player->point, top);
    EXPECT_EQ(league.player->win, top);
    for (const LeagueBase& row : *league.bases) {
        EXPECT_EQ(row.point, top);
        EXPECT_EQ(row.win, top);
        EXPECT_EQ(row.lose, top);
    }
}

TEST(LeagueTest, ASeasonIsOneMatchPerChampionInDataSetOrderAtFirst) {
    ProgressionScene s;
    CharacterManager& cm = *s.characters;
    EXPECT_EQ(cm.GetTotalMatch(), 10);
    EXPECT_EQ(Schedule(cm), kNames);
    EXPECT_EQ(cm.GetRanks().size(), 11u);
    for (int i = 0; i < 9; ++i) {
        EXPECT_FALSE(cm.IsFinalMatch()) << i;
        Book(cm, true);
    }
    EXPECT_TRUE(cm.IsFinalMatch());
    Book(cm, false);
    EXPECT_EQ(cm.GetLeaguageData()->match, 10);
}

TEST(LeagueTest, BookingAWinALossAndTheOtherChampions) {
    ProgressionScene s;
    CharacterManager& cm = *s.characters;
    Book(cm, true);
    const LeaguageData& d = *cm.GetLeaguageData();
    EXPECT_EQ(d.player->point, 3);
    EXPECT_EQ(d.player->win, 1);
    EXPECT_EQ(d.match, 1);
    EXPECT_EQ((*d.bases)[0].lose, 1);
    EXPECT_EQ((*d.bases)[0].win, 0) << "the opponent is not among the simulated ones";
    int wins = 0, losses = 0;
    for (std::size_t i = 1; i < d.bases->size(); ++i) {
        wins += (*d.bases)[i].win;
        losses += (*d.bases)[i].lose;
        EXPECT_EQ((*d.bases)[i].point, 3 * (*d.bases)[i].win);
    }
    // Ten champions less the opponent leave nine to simulate, an odd number: five win and four
    // lose.
    EXPECT_EQ(wins, 5);
    EXPECT_EQ(losses, 4);

    Book(cm, false);
    EXPECT_EQ(d.player->lose, 1);
    EXPECT_EQ(d.player->point, 3);
    // Bolt, the second opponent, wins here because the player lost, and may have won on the first
    // day too, hence at least 1.
    EXPECT_EQ((*d.bases)[1].win >= 1, true);
    EXPECT_EQ(d.match, 2);
}

TEST(LeagueTest, RanksAreStableWithThePlayerAheadOnTies) {
    ProgressionScene s;
    CharacterManager& cm = *s.characters;
    auto& bases = *cm.GetLeaguageData()->bases;
    // Three now share 3 points: the player comes first, then Crush from row 2 and Echo from row 4
    // in row order. Ranks count from 0, so Echo gets 2.
    bases[4].point = 3;  // Echo
    bases[2].point = 3;  // Crush
    cm.GetLeaguageData()->player->point = 3;
    cm.RankSort();
    const auto& ranks = cm.GetRanks();
    EXPECT_EQ(*ranks[0]->champion, "PLAYER");
    EXPECT_EQ(*ranks[1]->champion, "Crush");
    EXPECT_EQ(*ranks[2]->champion, "Echo");
    EXPECT_EQ(*ranks[3]->champion, "Ace");
    EXPECT_EQ(bases[4].rank, 2);
    EXPECT_EQ(cm.GetLeaguageData()->player->rank, 0);
}

// The ranking keeps row numbers: a record that grows (and moves its rows) or shrinks after the
// sort gives the rows that are there, never a stale pointer.
TEST(LeagueTest, TheRankingLooksItsRowsUpInTheRecordAsItIsNow) {
    LeaguageData league;
    league.player = LeagueBase{"PLAYER", 0, 0, 0, 3};
    league.bases = std::vector<LeagueBase>{{"Ace", 0, 0, 0, 1}, {"Bo", 0, 0, 0, 6}};
    LeagueRanking ranking;
    ranking.Sort(league);
    EXPECT_EQ(ranking.Rows(), (std::vector<int>{1, LeagueRanking::kPlayerRow, 0}));
    EXPECT_EQ(league.bases->at(1).rank, 0);
    EXPECT_EQ(league.player->rank, 1);
    EXPECT_EQ(league.bases->at(0).rank, 2);
    for (int i = 0; i < 64; ++i) league.bases->push_back(LeagueBase{std::to_string(i)});
    std::vector<const LeagueBase*> rows = ranking.Resolve(league);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], &league.bases->at(1));
    EXPECT_EQ(rows[1], &*league.player);
    // Drops Bo, who led. Resolve closes the gap and returns the player and Ace, while At keeps the
    // sorted places: place 0 gives null and place 1 is still the player.
    league.bases->resize(1);
    rows = ranking.Resolve(league);
    ASSERT_EQ(rows.size(), 2u) << "the row that went is left out";
    EXPECT_EQ(*rows[1]->champion, "Ace");
    EXPECT_EQ(ranking.At(league, 0), nullptr) << "first place's row went";
    EXPECT_EQ(ranking.At(league, 1), &*league.player);
    EXPECT_EQ(ranking.At(league, 5), nullptr);
}

TEST(LeagueTest, SeasonEndWithThePlayerFirstWaitsForTheRewardDialog) {
    ProgressionScene s;
    CharacterManager& cm = *s.characters;
    // Static because the handler below is a lambda turned into a plain function pointer, which
    // cannot capture a local. It is set to 0 again since the initialiser runs once per process,
    // not once per run of the test.
    static int rewardShown = 0;
    rewardShown = 0;
    const testsupport::Listening<SeasonRewardEvent> listening(+[](SeasonRewardEvent* reward) {
        ++rewardShown;
        // This is the answer to the sender: with shown set, payment and reset are left to the
        // dialog; left unset, OnFinishCheck pays and starts the new season itself.
        reward->shown = true;
    });
    for (int i = 0; i < 10; ++i) Book(cm, true);
    // Ten wins give 30 points; 1000 puts the player first whatever the simulated matches gave.
    cm.GetLeaguageData()->player->point = 1000;
    cm.OnFinishCheck();
    EXPECT_EQ(rewardShown, 1);
    EXPECT_EQ(cm.GetLeaguageData()->match, 10) << "nothing starts until the dialog is closed";
    EXPECT_TRUE(s.tutorial->GetData().isFirstLeague);

    cm.ResetLeague();  // what the reward dialog does when it closes
    EXPECT_EQ(cm.GetLeaguageData()->match, 0);
    EXPECT_EQ(cm.GetLeaguageData()->player->point, 0);
    std::vector<std::string> sorted = Schedule(cm);
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, kNames) << "the same champions, drawn in random order";
}

TEST(LeagueTest, SeasonEndFirstWithNoRewardDialogPaysTheRewardOnceWithTheNewSeason) {
    ProgressionScene s;
    CharacterManager& cm = *s.characters;
    CurrencyManager* wallet = s.root->add<CurrencyManager>();
    for (int i = 0; i < 10; ++i) Book(cm, true);
    cm.GetLeaguageData()->player->point = 1000;
    cm.OnFinishCheck();  // nobody shows the dialog
    EXPECT_EQ(wallet->GetCurrency(Currency::coin), GameConfig::leagueReward);
    EXPECT_EQ(cm.GetLeaguageData()->match, 0) << "the new season started";
    cm.OnFinishCheck();  // the new season has not ended: nothing more
    EXPECT_EQ(wallet->GetCurrency(Currency::coin), GameConfig::leagueReward);
}

TEST(LeagueTest, SeasonEndNotFirstStartsANewSeasonAtOnceWithTheNote) {
    ProgressionScene s;
    CharacterManager& cm = *s.characters;
    static int notes = 0;
    notes = 0;
    const testsupport::Listening<NewSeasonEvent> listening(+[](NewSeasonEvent) { ++notes; });
    // Ten losses leave the player at 0 points while each champion has at least one win, so first
    // place is out of reach.
    for (int i = 0; i < 10; ++i) Book(cm, false);
    cm.OnFinishCheck();
    EXPECT_EQ(notes, 1);
    EXPECT_EQ(cm.GetLeaguageData()->match, 0);
    EXPECT_EQ(cm.GetLeaguageData()->player->lose, 0);
    EXPECT_EQ(Schedule(cm), kNames) << "the flag was set after the reset: still data-set order";
    EXPECT_TRUE(s.tutorial->GetData().isFirstLeague);

    // Later seasons are shuffled: over a few resets some order differs from the data set.
    bool differs = false;
    // A fair shuffle of ten names repeats the data-set order once in 3,628,800 times, so with five
    // tries a failure by chance is negligible.
    for (int i = 0; i < 5 && !differs; ++i) {
        cm.ResetLeague();
        differs = Schedule(cm) != kNames;
    }
    EXPECT_TRUE(differs);
}

TEST(LeagueTest, TheLeagueSurvivesARestartAndALegacyFileIsTakenOverOnce) {
    ProgressionScene s;
    Book(*s.characters, true);
    s.restart();
    EXPECT_EQ(s.characters->GetLeaguageData()->match, 1);
    EXPECT_EQ(s.characters->GetChampions(), kNames) << "without a legacy file nothing changes";

    LeaguageData legacy = CharacterManager::EmptyLeague();
    legacy.bases->push_back(LeagueBase{std::string("Old"), 0, 1, 0, 3});
    legacy.player->lose = 1;
    legacy.match = 1;
    XmlPath::SetByPlatform("leaguage_data", legacy);
    // GetChampions does the takeover itself: this first call replaces the season with the one-row
    // record and sets the file aside, so the second call below returns the data set's ten names.
    EXPECT_EQ(s.characters->GetChampions(), std::vector<std::string>{"Old"});
    EXPECT_EQ(s.characters->GetTotalMatch(), 1);
    EXPECT_FALSE(XmlPath::ExistsByPlatform("leaguage_data")) << "set aside after the takeover";
    EXPECT_EQ(s.characters->GetChampions(), kNames);
    EXPECT_EQ(s.characters->GetTotalMatch(), 1) << "the running season is not replaced again";
}

}  // namespace
