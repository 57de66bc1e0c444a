// The real game killed with SIGKILL over and over on one data folder, at random moments and at
// moments timed to its file writes: after each kill and the next start, every record reads, the
// league is whole, the wallet holds exactly what the booked wins paid, and no temporary file is
// left.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <random>
#include <regex>

#include "game/core/GameConfig.h"
#include "game/progression/CurrencyData.h"
#include "game/progression/LeaguageData.h"
#include "game/progression/TutorialData.h"
#include "game/storage/XmlReader.h"
#include "support/RunGame.h"
#include "support/ScratchDir.h"

namespace ringside {
namespace {

namespace fs = std::filesystem;
using testsupport::runGame;

#ifdef RINGSIDE_SANITIZED
constexpr int kKills = 30;  // the sanitizer build runs the game several times slower
#else
constexpr int kKills = 100;
#endif

struct Career {
    double coins = 0;
    std::optional<LeaguageData> league;
};

template <class T>
std::optional<T> readRecord(const fs::path& file) {
    if (!fs::exists(file)) return std::nullopt;
    return XmlReader::Read<T>(testsupport::slurp(file.string()), file.string());
}

// Reads every record (throwing XmlParseError for one that does not parse or holds values the
// game cannot write) and checks the league rows add up.
Career readCareer(const fs::path& dir) {
    Career c;
    if (auto wallet = readRecord<CurrencyData>(dir / "currency_data.xml")) c.coins = wallet->coin;
    readRecord<TutorialData>(dir / "tutorial_data.xml");
    c.league = readRecord<LeaguageData>(dir / "league_data.xml");
    if (c.league) {
        for (const LeagueBase& row : *c.league->bases) {
            EXPECT_EQ(row.win + row.lose, c.league->match)
                << "row of " << row.champion.value_or("?") << " is booked in part";
        }
    }
    return c;
}

std::vector<std::string> leftovers(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (name.find(".tmp-") != std::string::npos || name.find(".bad-") != std::string::npos ||
            name == "save_journal.xml")
            names.push_back(name);
    }
    return names;
}

// Coins gained between two looks must be exactly what the wins booked in between paid.
void expectPaidOnce(const Career& before, const Career& after, int kill) {
    const double gained = after.coins - before.coins;
    const int winPay = GameConfig::matchReward;
    if (!before.league || !after.league) {
        EXPECT_EQ(gained, after.league ? winPay * after.league->player->win : 0.0)
            << "kill " << kill;
        return;
    }
    const LeagueBase& was = *before.league->player;
    const LeagueBase& now = *after.league->player;
    if (after.league->match >= before.league->match) {
        EXPECT_EQ(gained, winPay * (now.win - was.win)) << "kill " << kill << ": same season";
        return;
    }
    // A season ended in between: the wins of its unseen last matches, maybe the reward, then
    // the wins of the new season.
    const int unseen = static_cast<int>(before.league->bases->size()) - before.league->match;
    bool explained = false;
    for (int lateWins = 0; lateWins <= unseen; ++lateWins)
        for (int reward : {0, GameConfig::leagueReward})
            explained = explained || gained == winPay * (lateWins + now.win) + reward;
    EXPECT_TRUE(explained) << "kill " << kill << ": " << gained << " coins over a season's end";
}

TEST(CrashSafety, KilledRunsNeverLoseOrRepeatAResult) {
    testsupport::ScratchDir scratch;
    const fs::path data = scratch.file("data");
    fs::create_directories(data);
    std::mt19937 rng(20261224);
    Career last = readCareer(data);
    int opponentChecks = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        std::vector<std::string> env;
        std::chrono::milliseconds after(0);
        if (kill % 2 == 0) {
            // A match result is three writes (journal, wallet, league) of three steps each.
            env.push_back("RINGSIDE_TEST_KILL_AT_WRITE_STEP=" +
                          std::to_string(std::uniform_int_distribution<int>(1, 30)(rng)));
        } else {
            after = std::chrono::milliseconds(std::uniform_int_distribution<int>(20, 900)(rng));
        }
        const std::string seed = std::to_string(kill + 1);
        const auto run = runGame({"--headless", "--no-spend", "--no-rewards", "--autoplay", "3",
                                  "--seed", seed, "--data-dir", data.string()},
                                 scratch.path(), env, {}, after);
        ASSERT_TRUE(run.signal == SIGKILL || run.exitCode == 0) << run.err;

        // The next start finishes what the killed run committed and clears its temporary files.
        const auto start =
            runGame({"--headless", "--frames", "1", "--data-dir", data.string()}, scratch.path());
        ASSERT_EQ(start.exitCode, 0) << start.err;
        EXPECT_EQ(leftovers(data), std::vector<std::string>{}) << "kill " << kill;
        Career now;
        ASSERT_NO_THROW(now = readCareer(data)) << "kill " << kill;
        expectPaidOnce(last, now, kill);

        // The career goes on where the saves say: the next opponent is the scheduled one.
        if (kill % 4 == 3 && now.league &&
            now.league->match < static_cast<int>(now.league->bases->size())) {
            const auto probe = runGame({"--headless", "--no-spend", "--no-rewards", "--autoplay",
                                        "1", "--seed", seed, "--data-dir", data.string()},
                                       scratch.path());
            ASSERT_EQ(probe.exitCode, 0) << probe.err;
            std::smatch m;
            const std::regex line("match [0-9]+: vs (.+?) - ");
            ASSERT_TRUE(std::regex_search(probe.out, m, line)) << probe.out;
            EXPECT_EQ(m[1].str(), now.league->bases->at(now.league->match).champion.value())
                << "kill " << kill;
            ++opponentChecks;
            ASSERT_NO_THROW(now = readCareer(data));
            expectPaidOnce(last, now, kill);
        }
        last = now;
    }
    EXPECT_GT(opponentChecks, 0);
}

}  // namespace
}  // namespace ringside
