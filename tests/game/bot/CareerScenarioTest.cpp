// The career as a player goes through it, headless on the real scenes: start-up, league,
// pre-show, the match (drag hint, fight, revive offer), result screen and back to the
// league, all through the screens and the pointer (the career bot taps them), then a second
// run on the same save files that carries on where the first one stopped.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/UiRect.h"
#include "game/bot/CareerBot.h"
#include "game/bot/ScreenSpendActions.h"
#include "game/bot/SpendAdvisor.h"
#include "game/core/ObjectPooling.h"
#include "game/core/Singleton.h"
#include "game/fight/Area.h"
#include "game/fight/GameManager.h"
#include "game/fight/Player.h"
#include "game/fight/Unit.h"
#include "game/progression/CharacterManager.h"
#include "game/progression/CurrencyManager.h"
#include "game/progression/EquiptmentDataset.h"
#include "game/progression/EquiptmentManger.h"
#include "game/progression/LeaguageData.h"
#include "game/progression/TutorialManager.h"
#include "game/screens/UIFight.h"
#include "game/screens/UIFinish.h"
#include "game/screens/UIGameplay.h"
#include "game/screens/UIGym.h"
#include "game/screens/UILeage.h"
#include "game/screens/UIPreShow.h"
#include "game/screens/UIRevice.h"
#include "game/screens/UIShop.h"
#include "game/screens/UIUnlocked.h"
#include "game/storage/XmlPath.h"
#include "game/support/GameWiring.h"
#include "game/ui/IsOpen.h"
#include "support/ScratchDir.h"
#include "support/TestDriver.h"
#include "support/UiDriver.h"

namespace ringside {
namespace {

namespace fs = std::filesystem;

// The records a career writes, by their keys.
constexpr const char* kSaveKeys[] = {"player_data",   "league_data", "currency_data",
                                     "tutorial_data", "store_data",  "audio_data"};
constexpr int kFramesPerMatch = 60 * 60 * 3;  // a 60 s match, the hub and the ads, with room
// These careers follow the coins match by match, so the bot keeps them.
constexpr CareerBot::Settings kKeepCoins{.spend = false};

// What one finished match did to the wallet and the player's league row.
struct Booked {
    CareerBot::MatchReport report;
    double coinsBefore = 0, coinsAfter = 0;
    int winsBefore = 0, winsAfter = 0;
    int losesBefore = 0, losesAfter = 0;
    int pointsBefore = 0, pointsAfter = 0;
    std::string scheduled;  // the season's opponent for that match day
    bool resumed = false;   // a revive offer closed into a fight on full hit points
};

class Career {
  public:
    // A fresh engine on the start-up scene, on the save files of `saves` (if any).
    explicit Career(const std::string& saves = "") : driver(eng::TestDriver::withPhysics()) {
        if (!saves.empty())
            for (const char* key : kSaveKeys)
                if (const fs::path from = fs::path(saves) / key; fs::exists(from))
                    fs::copy_file(from, XmlPath::PlatformFile(key));
        EXPECT_TRUE(driver->engine().loadSceneNow("Start"));
    }

    CharacterManager* cm() { return Singleton<CharacterManager>::Instance(); }
    double coins() {
        const CurrencyManager* w = Singleton<CurrencyManager>::Instance();
        return w ? w->GetCurrency(Currency::coin) : -1;
    }
    const LeagueBase& row() { return *cm()->GetLeaguageData()->player; }

    // Who takes a knock-out punch once in every match, in the fight's first frames (before the
    // first lunge lands: the strongest champions can floor a new player in two punches).
    enum class Down { nobody, player, enemy };

    // Runs frames with the bot until it is done, booking each match as it is reported.
    std::vector<Booked> Play(CareerBot& bot, int matches, Down down = Down::nobody) {
        std::vector<Booked> booked;
        Booked pending;
        bool knocked = false;
        bool offerWasOpen = false;
        int fightFrames = 0;
        for (int frame = 0; frame < kFramesPerMatch * matches && !bot.Done(); ++frame) {
            if (cm() && cm()->GetLeaguageData() &&
                bot.Played() == static_cast<int>(booked.size()) && IsOpen<UILeage>()) {
                // At the hub between matches: the figures before the next one.
                pending.coinsBefore = coins();
                pending.winsBefore = row().win;
                pending.losesBefore = row().lose;
                pending.pointsBefore = row().point;
                const LeaguageData& league = *cm()->GetLeaguageData();
                const auto day = static_cast<std::size_t>(league.match);
                pending.scheduled =
                    day < league.bases->size() ? league.bases->at(day).champion.value_or("") : "";
                knocked = false;
                fightFrames = 0;
                pending.resumed = false;
            }
            GameManager* game = Singleton<GameManager>::Instance();
            Player* player = game && game->GetPlayer() ? game->GetPlayer()->get<Player>() : nullptr;
            const bool fighting = player && game->GetState() == GameState::Play &&
                                  IsOpen<UIGameplay>() && !IsOpen<UIFight>() &&
                                  !IsOpen<UIFinish>() &&
                                  !UIGameplay::Instance()->tutorial->activeSelf();
            fightFrames = fighting ? fightFrames + 1 : fightFrames;
            if (down != Down::nobody && fighting && !knocked && fightFrames > 2) {
                knocked = true;
                eng::Node* target = down == Down::player ? player->node() : game->GetEnemy();
                if (Unit* unit = target ? target->get<Unit>() : nullptr) unit->OnHpMinus(1000);
            }
            bot.Step();
            driver->frames(1);
            const bool offerOpen = IsOpen<UIRevice>();
            if (offerWasOpen && !offerOpen && !IsOpen<UIFinish>() && player &&
                game->GetPlayer() == player->node() && player->GetHp() >= 1 &&
                game->GetState() == GameState::Play)
                pending.resumed = true;
            offerWasOpen = offerOpen;
            if (bot.Played() > static_cast<int>(booked.size())) {
                pending.report = *bot.LastReport();
                pending.coinsAfter = coins();
                pending.winsAfter = row().win;
                pending.losesAfter = row().lose;
                pending.pointsAfter = row().point;
                booked.push_back(pending);
            }
        }
        return booked;
    }

    testsupport::GameWiring wiring;  // before the driver: it outlives the scene

    std::unique_ptr<eng::TestDriver> driver;
};

// Each match paid and booked what its result says.
void ExpectBookedAsReported(const Booked& b) {
    SCOPED_TRACE("match " + std::to_string(b.report.number));
    EXPECT_EQ(b.report.opponent, b.scheduled);
    EXPECT_EQ(b.coinsAfter - b.coinsBefore, b.report.won ? 50 : 0);
    EXPECT_EQ(b.winsAfter - b.winsBefore, b.report.won ? 1 : 0);
    EXPECT_EQ(b.losesAfter - b.losesBefore, b.report.won ? 0 : 1);
    EXPECT_EQ(b.pointsAfter - b.pointsBefore, b.report.won ? 3 : 0);
    EXPECT_EQ(b.report.coins, b.coinsAfter);
    EXPECT_EQ(b.report.points, b.pointsAfter);
}

// Back at the league after the last match, with the fight cleared away.
void ExpectBackAtTheLeague(Career& c) {
    EXPECT_TRUE(IsOpen<UILeage>());
    EXPECT_FALSE(IsOpen<UIFinish>());
    EXPECT_FALSE(IsOpen<UIGameplay>());
    EXPECT_EQ(Singleton<GameManager>::Instance()->GetState(), GameState::Clear);
    EXPECT_TRUE(c.driver->scene().findAllActive<Area>().empty());
}

TEST(CareerScenario, MatchesThroughTheScreensAreBookedSavedAndContinuedOnTheNextRun) {
    testsupport::ScratchDir saves;
    int wins = 0;
    double rewards = 0;  // what the reward screens paid on the bot's visits
    {
        Career first;
        std::ostringstream out;
        CareerBot bot(2, out, kKeepCoins);
        const std::vector<Booked> booked = first.Play(bot, 2);
        ASSERT_TRUE(bot.Done()) << out.str();
        ASSERT_EQ(booked.size(), 2u);
        EXPECT_EQ(booked[0].report.number, 1);
        EXPECT_EQ(booked[0].report.opponent, "Benny Brick");
        EXPECT_EQ(booked[1].report.number, 2);
        for (const Booked& b : booked) {
            ExpectBookedAsReported(b);
            wins += b.report.won;
        }
        EXPECT_NE(out.str().find("match 2: vs " + booked[1].report.opponent), std::string::npos)
            << out.str();
        ExpectBackAtTheLeague(first);
        EXPECT_EQ(first.cm()->GetLeaguageData()->match, 2);
        rewards = bot.RewardCoins();
        EXPECT_NE(out.str().find("daily reward: 100 coins\n"), std::string::npos) << out.str();
        // The wheel's count of spins left reads in the singular at one and the plural otherwise.
        EXPECT_NE(out.str().find(" coins (1 spin left)\n"), std::string::npos) << out.str();
        EXPECT_NE(out.str().find(" coins (0 spins left)\n"), std::string::npos) << out.str();
        EXPECT_GT(rewards, 100) << "the daily reward and the wheel's spins";
        EXPECT_EQ(first.coins(), 50.0 * wins + rewards);

        // The records on disk say the same.
        LeaguageData league;
        ASSERT_TRUE(XmlPath::TryLoadByPlatform("league_data", league));
        ASSERT_TRUE(league.player.has_value());
        EXPECT_EQ(league.match, 2);
        EXPECT_EQ(league.player->win, wins);
        EXPECT_EQ(league.player->point, 3 * wins);
        EXPECT_TRUE(fs::exists(XmlPath::PlatformFile("tutorial_data")));
        EXPECT_TRUE(fs::exists(XmlPath::PlatformFile("currency_data")));
        // Matches alone never touch the player record; its first change writes it.
        EXPECT_FALSE(fs::exists(XmlPath::PlatformFile("player_data")));
        first.cm()->SetName("CHAMP");
        EXPECT_TRUE(fs::exists(XmlPath::PlatformFile("player_data")));

        for (const char* key : kSaveKeys)
            if (fs::exists(XmlPath::PlatformFile(key)))
                fs::copy_file(XmlPath::PlatformFile(key), fs::path(saves.path()) / key);
    }

    // A second run on those files carries on with match 3; the player is knocked out once
    // in each match, so the first offer is declined and the second one is taken.
    Career second(saves.path());
    std::ostringstream out;
    CareerBot bot(2, out, kKeepCoins);
    bot.SetRewardVisits(false);  // the wallet then moves by match coins alone
    const std::vector<Booked> booked = second.Play(bot, 2, Career::Down::player);
    ASSERT_TRUE(bot.Done()) << out.str();
    ASSERT_EQ(booked.size(), 2u);
    EXPECT_EQ(second.cm()->GetPlayerData()->name, "CHAMP");
    EXPECT_EQ(booked[0].report.number, 3);
    EXPECT_EQ(booked[1].report.number, 4);
    EXPECT_EQ(booked[0].pointsBefore, 3 * wins);
    EXPECT_EQ(booked[0].coinsBefore, 50.0 * wins + rewards);
    for (const Booked& b : booked) ExpectBookedAsReported(b);
    EXPECT_EQ(bot.Offers(), 2);
    EXPECT_EQ(bot.Revives(), 1);
    EXPECT_FALSE(booked[0].report.won) << "a declined offer is a defeat";
    EXPECT_FALSE(booked[0].report.revived);
    EXPECT_FALSE(booked[0].resumed);
    EXPECT_TRUE(booked[1].report.revived);
    EXPECT_TRUE(booked[1].resumed) << "the watched video put the player back into the fight";
    ExpectBackAtTheLeague(second);
    LeaguageData league;
    ASSERT_TRUE(XmlPath::TryLoadByPlatform("league_data", league));
    EXPECT_EQ(league.match, 4);
}

std::string FileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A record file as the game writes it: declaration, root with the two namespaces, two-space
// indentation, LF, no newline at the end.
std::string RecordText(const std::string& root, const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<" + root +
           " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
           " xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n" +
           body + "</" + root + ">";
}

std::string RowText(const std::string& element, const LeagueBase& row, const char* indent) {
    const std::string in = indent;
    return in + "<" + element + ">\n" + in + "  <champion>" + row.champion.value_or("") +
           "</champion>\n" + in + "  <rank>" + std::to_string(row.rank) + "</rank>\n" + in +
           "  <win>" + std::to_string(row.win) + "</win>\n" + in + "  <lose>" +
           std::to_string(row.lose) + "</lose>\n" + in + "  <point>" + std::to_string(row.point) +
           "</point>\n" + in + "</" + element + ">\n";
}

// The player wins every match of the first season by knock-out: twelve matches in data-set
// order, first place, the reward paid through its dialog, and a new season saved; a second run
// on the same files opens that new season with the same wallet and the hints already seen.
TEST(CareerScenario, AWholeSeasonWonEndsInTheRewardAndANewSeasonSavedInItsExactForm) {
    testsupport::ScratchDir saves;
    std::vector<std::string> champions;
    std::vector<std::string> nextSeason;
    {
        Career c;
        c.driver->seconds(1.2f);  // the start-up scene hands over to the main one
        ASSERT_TRUE(c.cm());
        const std::size_t total = c.cm()->GetChampions().size();
        ASSERT_GE(total, 12u);
        champions = c.cm()->GetChampions();
        std::ostringstream out;
        CareerBot bot(static_cast<int>(total), out, kKeepCoins);
        bot.SetRewardVisits(false);  // the season's own coins only
        const std::vector<Booked> booked =
            c.Play(bot, static_cast<int>(total), Career::Down::enemy);
        ASSERT_TRUE(bot.Done()) << out.str();
        ASSERT_EQ(booked.size(), total);
        for (std::size_t k = 0; k < total; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(booked[k].report.number, static_cast<int>(k) + 1);
            EXPECT_EQ(booked[k].report.opponent, champions[k]) << "first season in data-set order";
            EXPECT_TRUE(booked[k].report.won);
            if (k + 1 < total) ExpectBookedAsReported(booked[k]);
        }
        EXPECT_EQ(booked.back().report.rank, 1);
        EXPECT_NE(out.str().find("season 1 over: rank 1, reward 2000 coins\n"), std::string::npos)
            << out.str();
        EXPECT_EQ(bot.Offers(), 0);
        ExpectBackAtTheLeague(c);

        // Reward paid once, a fresh season of every champion with nothing played.
        const double coins = 50.0 * static_cast<double>(total) + 2000;
        EXPECT_EQ(c.coins(), coins);
        const LeaguageData& league = *c.cm()->GetLeaguageData();
        EXPECT_EQ(league.match, 0);
        ASSERT_TRUE(league.bases.has_value());
        ASSERT_EQ(league.bases->size(), total);
        for (const LeagueBase& row : *league.bases) nextSeason.push_back(row.champion.value_or(""));
        EXPECT_TRUE(std::is_permutation(nextSeason.begin(), nextSeason.end(), champions.begin()));

        std::string rows;
        for (const LeagueBase& row : *league.bases) {
            EXPECT_EQ(row.win + row.lose + row.point, 0) << *row.champion;
            rows += RowText("LeagueBase", row, "    ");
        }
        EXPECT_EQ(FileText(XmlPath::PlatformFile("league_data")),
                  RecordText("LeaguageData", "  <bases>\n" + rows + "  </bases>\n" +
                                                 RowText("player", *league.player, "  ") +
                                                 "  <match>0</match>\n"));
        EXPECT_EQ(
            FileText(XmlPath::PlatformFile("currency_data")),
            RecordText("CurrencyData", "  <coin>" + std::to_string(int(coins)) + "</coin>\n"));
        EXPECT_EQ(FileText(XmlPath::PlatformFile("tutorial_data")),
                  RecordText("TutorialData",
                             "  <isUILeage>true</isUILeage>\n"
                             "  <isUIPreShow>true</isUIPreShow>\n"
                             "  <isDrag>true</isDrag>\n"
                             "  <isCritUpgrade>false</isCritUpgrade>\n"
                             "  <isStunUpgrade>false</isStunUpgrade>\n"
                             "  <isCrit>false</isCrit>\n"
                             "  <isStun>false</isStun>\n"
                             "  <isHp>false</isHp>\n"
                             "  <isPower>false</isPower>\n"
                             "  <isFirstLeague>true</isFirstLeague>\n"));
        for (const char* key : kSaveKeys)
            if (fs::exists(XmlPath::PlatformFile(key)))
                fs::copy_file(XmlPath::PlatformFile(key), fs::path(saves.path()) / key);
    }

    Career again(saves.path());
    again.driver->seconds(1.5f);
    ASSERT_TRUE(IsOpen<UILeage>());
    EXPECT_EQ(again.coins(), 50.0 * static_cast<double>(champions.size()) + 2000);
    const LeaguageData& league = *again.cm()->GetLeaguageData();
    EXPECT_EQ(league.match, 0);
    std::vector<std::string> schedule;
    for (const LeagueBase& row : *league.bases) schedule.push_back(row.champion.value_or(""));
    EXPECT_EQ(schedule, nextSeason) << "the saved season, not a new draw";
    std::ostringstream out;
    CareerBot bot(1, out, kKeepCoins);
    const std::vector<Booked> booked = again.Play(bot, 1);
    ASSERT_EQ(booked.size(), 1u) << out.str();
    EXPECT_EQ(booked[0].report.number, 1);
    EXPECT_EQ(booked[0].report.opponent, nextSeason[0]);
    ExpectBookedAsReported(booked[0]);
}

// Counts the openings of the gym, the shop and the unlocked notice, looking once a frame.
struct Openings {
    int gym = 0, shop = 0, notice = 0;
    bool gymWas = false, shopWas = false, noticeWas = false;
    void Look() {
        Count(IsOpen<UIGym>(), gymWas, gym);
        Count(IsOpen<UIShop>(), shopWas, shop);
        Count(IsOpen<UIUnlocked>(), noticeWas, notice);
    }
    static void Count(bool now, bool& was, int& openings) {
        openings += now && !was;
        was = now;
    }
};

// Coins at the league are spent before the match as the advisor says, through the wallet and
// the player record, one line each, until nothing affordable helps; a bot told to keep its
// coins buys nothing.
TEST(CareerScenario, TheBotSpendsItsCoinsAtTheLeagueBeforeTheMatch) {
    for (const bool spend : {true, false}) {
        SCOPED_TRACE(spend ? "spending" : "keeping");
        testsupport::ScratchDir saves;
        {
            std::ofstream wallet(fs::path(saves.path()) / "currency_data", std::ios::binary);
            wallet << RecordText("CurrencyData", "  <coin>1000</coin>\n");
        }
        Career c(saves.path());
        std::ostringstream out;
        CareerBot bot(1, out, {.spend = spend});
        bot.SetRewardVisits(false);  // the wallet then moves by purchases alone
        const EquiptmentManger* shop = nullptr;
        // Until the bot presses PLAY: the shopping happens at the league before it, on the
        // gym's and the shop's screens, which open and close again for each purchase.
        Openings seen;
        for (int frame = 0; frame < 60 * 120 && !IsOpen<UIPreShow>(); ++frame) {
            bot.Step();
            c.driver->frames(1);
            seen.Look();
        }
        ASSERT_TRUE(IsOpen<UIPreShow>()) << out.str();
        EXPECT_FALSE(IsOpen<UIShop>() || IsOpen<UIGym>() || IsOpen<UIUnlocked>());
        shop = Singleton<EquiptmentManger>::Instance();
        ASSERT_TRUE(shop && shop->equiptmentDataset);
        const PlayerData& player = *c.cm()->GetPlayerData();
        EXPECT_EQ(c.coins(), 1000 - bot.Spent());
        if (!spend) {
            EXPECT_EQ(bot.Purchases(), 0);
            EXPECT_EQ(out.str(), "");
            EXPECT_FALSE(fs::exists(XmlPath::PlatformFile("player_data")));
            continue;
        }
        EXPECT_GT(bot.Purchases(), 1);
        EXPECT_GT(bot.Spent(), 0);
        EXPECT_FALSE(AdviseNextPurchase(c.coins(), *shop->equiptmentDataset, player))
            << "stopped with something affordable left";
        // One line per purchase: every item bought is owned at the price the line gives, the
        // last one of each slot is worn, and each training shows in the rates.
        const EquiptmentDataset& cat = *shop->equiptmentDataset;
        struct Slot {
            const std::optional<EquiptmentData>* data;
            std::vector<std::pair<std::string, int>> items;  // name, price
        };
        std::vector<Slot> slots = {{&player.hair, {}},
                                   {&player.shirt, {}},
                                   {&player.glove, {}},
                                   {&player.pant, {}},
                                   {&player.shoe, {}}};
        for (const Hair& i : cat.hairs) slots[0].items.emplace_back(*i.name, i.price);
        for (const Shirt& i : cat.shirts) slots[1].items.emplace_back(*i.name, i.price);
        for (const Glove& i : cat.gloves) slots[2].items.emplace_back(*i.name, i.price);
        for (const Pant& i : cat.pants) slots[3].items.emplace_back(*i.name, i.price);
        for (const Shoe& i : cat.shoes) slots[4].items.emplace_back(*i.name, i.price);
        std::istringstream lines(out.str());
        std::string line;
        int bought = 0;
        int trained = 0;
        int wore = 0;
        std::map<const Slot*, int> lastBought;
        while (std::getline(lines, line)) {
            if (line.rfind("trained ", 0) == 0) ++trained;
            if (line.rfind("wore ", 0) == 0) ++wore;
            if (line.rfind("bought ", 0) != 0) continue;
            ++bought;
            bool found = false;
            for (const Slot& slot : slots)
                for (std::size_t i = 0; i < slot.items.size(); ++i)
                    if (line == "bought " + slot.items[i].first + " for " +
                                    std::to_string(slot.items[i].second) + " coins") {
                        found = true;
                        const auto& owned = (*slot.data)->unlockeds;
                        EXPECT_NE(std::find(owned.begin(), owned.end(), int(i)), owned.end())
                            << line;
                        lastBought[&slot] = static_cast<int>(i);
                    }
            EXPECT_TRUE(found) << line;
        }
        for (const auto& [slot, index] : lastBought) EXPECT_EQ((*slot->data)->equipted, index);
        EXPECT_EQ(bought + trained, bot.Purchases()) << out.str();
        EXPECT_EQ(trained, (player.critRate - 10) + (player.stunRate - 10));
        // Each purchase was one visit to its screen, each item bought showed its notice.
        EXPECT_EQ(seen.gym, trained);
        EXPECT_EQ(seen.shop, bought + wore);
        EXPECT_EQ(seen.notice, bought);
        EXPECT_GT(bot.SpendVisits().drags, 0) << "an item beyond the five cells shown";
        // The record on disk is the one in memory.
        PlayerData saved;
        ASSERT_TRUE(XmlPath::TryLoadByPlatform("player_data", saved));
        EXPECT_EQ(saved.glove->equipted, player.glove->equipted);
        EXPECT_EQ(saved.hair->unlockeds, player.hair->unlockeds);
    }
}

// One purchase after another on the real screens, tapped as the career bot taps (a press, the
// release on the next frame, 20 frames to settle): trainings in the gym, gear in the shop (the
// last cell of a tab dragged into view first), wearing an owned item, and purchases the
// wallet cannot pay, which change nothing and leave the hub as it was. The first visits'
// hints are tapped away.
TEST(CareerScenario, PurchasesGoThroughTheGymAndTheShopScreens) {
    Career c;
    c.driver->seconds(1.2f);
    ASSERT_TRUE(IsOpen<UILeage>());
    const EquiptmentManger* shop = Singleton<EquiptmentManger>::Instance();
    ASSERT_TRUE(shop && shop->equiptmentDataset);
    const EquiptmentDataset& cat = *shop->equiptmentDataset;
    ASSERT_EQ(cat.gloves.size(), 10u);
    ASSERT_EQ(cat.hairs.size(), 10u);
    const int glovesPrice = cat.gloves[9].price;
    // Two trainings at 100, the last gloves, and 80 left: less than any further purchase here.
    ASSERT_GT(cat.hairs[9].price, 80);
    Singleton<CurrencyManager>::Instance()->Collect(Currency::coin, 200 + glovesPrice + 80);
    std::optional<eng::Vec2> release;
    ScreenSpendActions actions([&](eng::Node* n) {
        eng::UiRect* r = n ? n->get<eng::UiRect>() : nullptr;
        if (!r) return false;
        release = r->screenRect().center();
        eng::input().pressPointer(*release);
        return true;
    });
    const PlayerData& me = *c.cm()->GetPlayerData();
    using Kind = Purchase::Kind;
    using Status = SpendActions::Status;
    struct Case {
        const char* what;
        Purchase purchase;
        Status status;
        int paid;
        Openings seen;
    };
    const Purchase crit{.kind = Kind::crit, .price = 100, .rate = 11};
    const Purchase stun{.kind = Kind::stun, .price = 100, .rate = 11};
    const Purchase lastGloves{
        .kind = Kind::item, .atlas = Atlas::gloves, .index = 9, .price = double(glovesPrice)};
    const Purchase firstGloves{.kind = Kind::wear, .atlas = Atlas::gloves, .index = 0};
    const Purchase lastHair{
        .kind = Kind::item, .atlas = Atlas::hair, .index = 9, .price = double(cat.hairs[9].price)};
    const Purchase crit12{.kind = Kind::crit, .price = 150, .rate = 12};  // after one training
    const Case cases[] = {
        {"crit", crit, Status::done, 100, {.gym = 1}},
        {"stun", stun, Status::done, 100, {.gym = 1}},
        {"the last gloves", lastGloves, Status::done, glovesPrice, {.shop = 1, .notice = 1}},
        {"wear the first gloves", firstGloves, Status::done, 0, {.shop = 1}},
        {"worn already", firstGloves, Status::failed, 0, {}},
        {"hair beyond the wallet", lastHair, Status::failed, 0, {.shop = 1}},
        {"crit beyond the wallet", crit12, Status::failed, 0, {.gym = 1}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const double before = c.coins();
        Openings seen;
        Status status = Status::busy;
        for (int step = 0; step < 60 * 60 && status == Status::busy; ++step) {
            status = actions.Apply(k.purchase);
            c.driver->frames(1);
            seen.Look();
            if (release) {
                eng::input().releasePointer(*release);
                release.reset();
                c.driver->frames(1);
                for (int settle = 0; settle < 20; ++settle, seen.Look()) c.driver->frames(1);
            }
        }
        EXPECT_EQ(status, k.status);
        EXPECT_EQ(before - c.coins(), k.paid);
        EXPECT_EQ(seen.gym, k.seen.gym);
        EXPECT_EQ(seen.shop, k.seen.shop);
        EXPECT_EQ(seen.notice, k.seen.notice);
        EXPECT_TRUE(IsOpen<UILeage>());
        EXPECT_FALSE(IsOpen<UIShop>() || IsOpen<UIGym>() || IsOpen<UIUnlocked>());
    }
    EXPECT_EQ(me.critRate, 11);
    EXPECT_EQ(me.stunRate, 11);
    EXPECT_TRUE(c.cm()->IsUnlocked(Atlas::gloves, 9));
    EXPECT_TRUE(c.cm()->IsEquipted(Atlas::gloves, 0));
    EXPECT_FALSE(c.cm()->IsUnlocked(Atlas::hair, 9));
    EXPECT_GT(actions.Made().drags, 0);
    const TutorialData& hints = Singleton<TutorialManager>::Instance()->GetData();
    EXPECT_TRUE(hints.isCrit && hints.isStun && hints.isHp && hints.isPower);
}

TEST(CareerScenario, DisplayFightersOnThePodiumsKeepTheirLimbs) {
    Career c;
    eng::UiDriver ui(*c.driver);
    c.driver->seconds(1.2f);
    ASSERT_TRUE(ui.tap("UIManager/UILeage/btnPlay"));
    c.driver->seconds(3);  // posed and left standing with physics running
    UIPreShow* show = UIPreShow::Instance();
    ASSERT_TRUE(show && show->player && show->enemy);
    for (eng::Node* model : {show->player->node(), show->enemy->node()}) {
        SCOPED_TRACE(model->name());
        for (const eng::RigidBody* b : model->getAllInChildren<eng::RigidBody>())
            EXPECT_FALSE(b->simulated()) << b->node()->name();
        // Each glove hangs where the template puts it on its forearm (units).
        for (const char* glove :
             {"upperArmRight/forearmRight/gloveRight", "upperArmLeft/forearmLeft/gloveLeft"}) {
            const eng::Node* g = model->find(glove);
            ASSERT_TRUE(g);
            EXPECT_NEAR(g->localPosition().x, 0, 0.05f);
            EXPECT_NEAR(g->localPosition().y, -1.05f, 0.05f);
        }
    }
}

}  // namespace
}  // namespace ringside
