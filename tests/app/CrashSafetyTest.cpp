// The real game killed with SIGKILL over and over on one data folder, at random moments and at
// moments timed to its file writes: after each kill and the next start, every record reads, the
// league is whole, the wallet holds exactly what the booked wins paid, and no temporary file is
// left.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <regex>
#include <set>
#include <sstream>

#include "engine/assets/ComponentRegistry.h"
#include "engine/platform/SqlitePreferences.h"
#include "game/core/GameConfig.h"
#include "game/progression/CheckInRewardData.h"
#include "game/progression/CurrencyData.h"
#include "game/progression/FortunesData.h"
#include "game/progression/LeaguageData.h"
#include "game/progression/QuestData.h"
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

// --- rewards claimed in the hub -------------------------------------------------------------

// What the bot's reference run was paid, in order: each line "daily reward: N coins",
// "lucky wheel: N coins (...)" or "quest reward: N coins (...)".
struct Payments {
    std::vector<int> daily, wheel, quest;
};

Payments readPayments(const std::string& out) {
    Payments paid;
    std::istringstream lines(out);
    std::smatch m;
    const std::regex line("^(daily reward|lucky wheel|quest reward): ([0-9]+) coins");
    for (std::string text; std::getline(lines, text);) {
        if (!std::regex_search(text, m, line)) continue;
        const int coins = std::stoi(m[2].str());
        (m[1] == "daily reward"  ? paid.daily
         : m[1] == "lucky wheel" ? paid.wheel
                                 : paid.quest)
            .push_back(coins);
    }
    return paid;
}

struct QuestSteps {
    int first = 0, raise = 0, rewardFirst = 0, rewardRaise = 0;
};

// The quests of the main scene, in their order (the stored entries follow it).
std::vector<QuestSteps> sceneQuests() {
    const eng::Json scene =
        eng::Json::parse(testsupport::slurp(RINGSIDE_TEST_SOURCE_DIR "/../assets/Scene/Main.json"));
    std::vector<QuestSteps> steps;
    std::function<void(const eng::Json&)> walk = [&](const eng::Json& j) {
        if (j.is_object()) {
            if (j.contains("bases") && j["bases"].is_array() && !j["bases"].empty() &&
                j["bases"][0].contains("reward")) {
                for (const eng::Json& q : j["bases"])
                    steps.push_back({q["first"].get<int>(), q["raise"].get<int>(),
                                     q["reward"]["first"].get<int>(),
                                     q["reward"]["raise"].get<int>()});
            }
            for (const auto& item : j.items()) walk(item.value());
        } else if (j.is_array()) {
            for (const eng::Json& item : j) walk(item);
        }
    };
    walk(scene);
    return steps;
}

template <class T>
std::optional<T> readPreference(eng::Preferences& prefs, const char* key) {
    const auto text = prefs.get(key);
    if (!text) return std::nullopt;
    return XmlReader::Read<T>(*text, key);
}

int sumOfFirst(const std::vector<int>& amounts, std::size_t n) {
    int sum = 0;
    for (std::size_t i = 0; i < n && i < amounts.size(); ++i) sum += amounts[i];
    return sum;
}

// The game killed at every step of its saves (one kill per run, from a fresh folder, the same
// seed) while the bot claims the daily reward, spins the wheel five times and claims a quest
// between its matches. After the next start, each claim on record is paid exactly once and no
// payment lacks its claim: the wallet holds the matches' coins plus what the claims on record
// paid in the uninterrupted run, nothing more, nothing less.
// RINGSIDE_CRASH_SEEDS="1 2 3 ..." repeats it for each seed (scripts/crash-soak.sh: a thousand
// kills and more); the test command runs seed 1, whose third match comes after a quest claim.
class ClaimKills : public ::testing::Test {
  protected:
    void KillEverywhere(const std::string& seed);
};

TEST_F(ClaimKills, AClaimKilledAtAnyWriteIsPaidOnceWithItsClaimOrNotAtAll) {
    const char* seeds = std::getenv("RINGSIDE_CRASH_SEEDS");
    std::istringstream list(seeds && *seeds ? seeds : "1");
    int runs = 0;
    for (std::string seed; list >> seed; ++runs) {
        SCOPED_TRACE("seed " + seed);
        KillEverywhere(seed);
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(runs, 0);
}

void ClaimKills::KillEverywhere(const std::string& seed) {
    testsupport::ScratchDir scratch;
    const std::vector<std::string> play = {"--headless", "--no-spend", "--autoplay",
                                           "3",          "--seed",     seed};
    auto withFolder = [&](std::vector<std::string> args, const fs::path& folder) {
        args.push_back("--data-dir");
        args.push_back(folder.string());
        return args;
    };
    const fs::path reference = scratch.file("reference");
    fs::create_directories(reference);
    const auto whole = runGame(withFolder(play, reference), scratch.path());
    ASSERT_EQ(whole.exitCode, 0) << whole.err;
    const Payments paid = readPayments(whole.out);
    ASSERT_EQ(paid.daily.size(), 1u) << whole.out;
    ASSERT_EQ(paid.wheel.size(), 5u) << whole.out;
    if (seed == "1") {
        ASSERT_FALSE(paid.quest.empty()) << whole.out;
    }
    const std::vector<QuestSteps> quests = sceneQuests();
    ASSERT_FALSE(quests.empty());

#ifdef RINGSIDE_SANITIZED
    const int stride = 3;  // one step of every write: the sanitizer build runs several times slower
#else
    const int stride = 1;
#endif
    const fs::path data = scratch.file("data");
    int killed = 0;
    std::set<int> dailySeen, spinsSeen, questsSeen;
    for (int step = 1; step < 1000; step += stride) {
        fs::remove_all(data);
        fs::create_directories(data);
        const auto run = runGame(withFolder(play, data), scratch.path(),
                                 {"RINGSIDE_TEST_KILL_AT_WRITE_STEP=" + std::to_string(step)});
        if (run.exitCode == 0) break;  // past the run's last write
        ASSERT_EQ(run.signal, SIGKILL) << run.err;
        ++killed;
        const auto start =
            runGame({"--headless", "--frames", "1", "--data-dir", data.string()}, scratch.path());
        ASSERT_EQ(start.exitCode, 0) << start.err;
        EXPECT_EQ(leftovers(data), std::vector<std::string>{}) << "step " << step;
        Career now;
        ASSERT_NO_THROW(now = readCareer(data)) << "step " << step;

        eng::SqlitePreferences prefs((data / "prefs.db").string());
        const auto calendar = readPreference<CheckInRewardData>(prefs, "checkin_data");
        const auto wheel = readPreference<FortunesData>(prefs, "fortune_data");
        const auto progress = readPreference<QuestData>(prefs, "quest_data");
        const std::size_t daily = calendar ? calendar->checkeds.size() : 0;
        const std::size_t spins = !wheel             ? 0
                                  : wheel->turn <= 0 ? 5
                                                     : static_cast<std::size_t>(5 - wheel->turn);
        int questCoins = 0, questClaims = 0;
        if (progress && progress->saveds) {
            ASSERT_EQ(progress->saveds->size(), quests.size());
            for (std::size_t i = 0; i < quests.size(); ++i) {
                const QuestSteps& q = quests[i];
                const int claims = ((*progress->saveds)[i].pupose - q.first) / q.raise;
                for (int c = 0; c < claims; ++c) questCoins += q.rewardFirst + c * q.rewardRaise;
                questClaims += claims;
            }
        }
        const int wins = now.league ? now.league->player->win : 0;
        EXPECT_EQ(now.coins, GameConfig::matchReward * wins + sumOfFirst(paid.daily, daily) +
                                 sumOfFirst(paid.wheel, spins) + questCoins)
            << "step " << step << ": " << daily << " daily, " << spins << " spins, " << questClaims
            << " quest claims, " << wins << " wins";
        dailySeen.insert(static_cast<int>(daily));
        spinsSeen.insert(static_cast<int>(spins));
        questsSeen.insert(questClaims);
    }
    EXPECT_GT(killed, 20);
    // The kills fell before, between and after every claim.
    EXPECT_EQ(dailySeen, (std::set<int>{0, 1}));
    EXPECT_EQ(spinsSeen, (std::set<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(questsSeen.size(), paid.quest.size() + 1);
    std::printf("seed %s: %d kills, each claim paid once with its claim or not at all\n",
                seed.c_str(), killed);
}

}  // namespace
}  // namespace ringside
