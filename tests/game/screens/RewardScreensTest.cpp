// The hub's reward screens driven through the real main scene: the daily reward claimed, the
// wheel spun until its turns run out and given back by a video, a quest claimed; coins checked
// on the wallet and its label, and every record in its stored form.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Node.h"
#include "engine/platform/Services.h"
#include "engine/ui/UiGroup.h"
#include "game/core/Eventon.h"
#include "game/core/Singleton.h"
#include "game/fight/CurveParabola.h"
#include "game/fight/Enemy.h"
#include "game/fight/GameState.h"
#include "game/fight/Player.h"
#include "game/progression/CharacterManager.h"
#include "game/progression/CheckInRewardManager.h"
#include "game/progression/CurrencyManager.h"
#include "game/progression/FortuneManager.h"
#include "game/progression/LuckySpin.h"
#include "game/progression/QuestManager.h"
#include "game/progression/SpinController.h"
#include "game/screens/TxtCurrency.h"
#include "game/screens/UICheckIn.h"
#include "game/screens/UIDisconnect.h"
#include "game/screens/UIFortune.h"
#include "game/screens/UIQuest.h"
#include "game/storage/XmlScalar.h"
#include "game/support/GameWiring.h"
#include "game/ui/IsOpen.h"
#include "support/PrefsText.h"
#include "support/TestDriver.h"
#include "support/UiDriver.h"

namespace ringside {
namespace {

using testing::PrefsText;
using testing::Stored;

constexpr const char* kHub = "UIManager/UILeage";

class RewardScreensTest : public ::testing::Test {
  protected:
    testsupport::GameWiring wiring;  // before the driver: it outlives the scene
    eng::TestDriver driver;
    eng::UiDriver ui{driver};

    void SetUp() override {
        eng::services().clock.setFixed(eng::Clock::fromLocal({2026, 1, 29, 9, 0, 0}));
        ASSERT_TRUE(driver.engine().loadSceneNow("Main"));
        driver.frames(3);
    }
    double Coins() { return Singleton<CurrencyManager>::Instance()->GetCurrency(Currency::coin); }
    // The wallet's file, as saved.
    static std::string CoinFile() {
        std::ifstream in(eng::services().paths.persistentDataDir + "currency_data.xml",
                         std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    bool Badge(const char* button) {
        eng::Node* b = driver.find(std::string(kHub) + "/" + button + "/badge");
        return b && b->activeSelf();
    }
    // Frames until the wheel's border stops (a spin walks at most a few seconds).
    void WaitForSpin() {
        SpinController* spin = UIFortune::Instance()->spin.get();
        for (int f = 0; f < 60 * 20 && spin->IsSpinning(); ++f) driver.frames(1);
        ASSERT_FALSE(spin->IsSpinning());
    }
};

TEST_F(RewardScreensTest, DailyRewardAndWheelPayCoinsThatFlyToTheLabelFirst) {
    // A first launch: today's reward waits and the wheel has its five turns.
    EXPECT_TRUE(Badge("btnDaily"));
    EXPECT_TRUE(Badge("btnWheel"));
    EXPECT_FALSE(Badge("btnQuest"));
    ASSERT_TRUE(ui.tap(std::string(kHub) + "/btnDaily"));
    ASSERT_TRUE(IsOpen<UICheckIn>());
    EXPECT_EQ(ui.text("UIManager/UICheckIn/panel/days/day1/txtValue"), "100");
    ASSERT_TRUE(ui.tap("UIManager/UICheckIn/panel/btnClaim"));
    // The first coin sets off from the claimed day's cell (the others follow a little apart).
    const auto& flights = UICheckIn::Instance()->node()->get<CurveParabola>()->parabolaBases;
    ASSERT_FALSE(flights.empty());
    const eng::Vec3 cell = driver.find("UIManager/UICheckIn/panel/days/day1")->position();
    EXPECT_NEAR(flights[0].startPosition.x, cell.x, 40);
    EXPECT_NEAR(flights[0].startPosition.y, cell.y, 40);
    EXPECT_EQ(flights[0].endPosition, driver.find("UIManager/UICheckIn/coins/txtCoin")->position());
    EXPECT_EQ(Coins(), 100);  // in the wallet (and saved) at once
    EXPECT_NE(CoinFile().find("<coin>100</coin>"), std::string::npos) << CoinFile();
    EXPECT_EQ(ui.text("UIManager/UICheckIn/coins/txtCoin"), "0")
        << "counted before the coins landed";
    driver.seconds(2);
    EXPECT_EQ(ui.text("UIManager/UICheckIn/coins/txtCoin"), "100");
    EXPECT_TRUE(driver.find("UIManager/UICheckIn/panel/days/day1/imgCheck")->activeSelf());
    EXPECT_EQ(ui.text("UIManager/UICheckIn/panel/btnClaim/caption"), "COME BACK TOMORROW");
    EXPECT_EQ(Stored("checkin_data"),
              PrefsText("CheckInRewardData",
                        {"  <day>0</day>", "  <time>", "    <day>29</day>", "    <month>1</month>",
                         "    <year>2026</year>", "  </time>", "  <checkeds>", "    <int>0</int>",
                         "  </checkeds>"}));
    ASSERT_TRUE(ui.tap("UIManager/UICheckIn/panel/btnClose"));
    driver.frames(2);
    EXPECT_FALSE(Badge("btnDaily"));

    // One spin pays the slot it stops on.
    ASSERT_TRUE(ui.tap(std::string(kHub) + "/btnWheel"));
    ASSERT_TRUE(IsOpen<UIFortune>());
    EXPECT_EQ(ui.text("UIManager/UIFortune/panel/info/txtCurrentPlayTurn"), "Play Turn \n5");
    // With spins left MORE SPINS is faded out, and live once they are gone (below).
    auto moreSpinsAlpha = [this] {
        return driver.find("UIManager/UIFortune/panel/btnMoreTurn")->get<eng::UiGroup>()->alpha;
    };
    EXPECT_LT(moreSpinsAlpha(), 1);
    ASSERT_TRUE(ui.tap("UIManager/UIFortune/panel/btnStart"));
    ui.pressBack();  // ignored while the border walks: the spin would be lost
    EXPECT_TRUE(IsOpen<UIFortune>());
    WaitForSpin();
    FortuneManager* fm = FortuneManager::Instance();
    const int won = fm->rewards[static_cast<std::size_t>(fm->GetNowIndex())].value;
    EXPECT_EQ(UIFortune::Instance()->LastPaid(), won);
    EXPECT_EQ(Coins(), 100 + won);
    driver.seconds(2);
    EXPECT_EQ(ui.text("UIManager/UIFortune/coins/txtCoin"), std::to_string(100 + won));
    EXPECT_EQ(ui.text("UIManager/UIFortune/panel/info/txtCurrentPlayTurn"), "Play Turn \n4");
    EXPECT_EQ(Stored("fortune_data"),
              PrefsText("FortunesData", {"  <turn>4</turn>", "  <second>0</second>"}));
    // The border is remembered where it stopped: on the drawn slot.
    const eng::Vec3 at = UIFortune::Instance()->spin->slotBoder->position();
    const eng::Vec3 slot = driver
                               .find("UIManager/UIFortune/panel/wheel/container/slot" +
                                     std::to_string(fm->GetNowIndex()))
                               ->position();
    EXPECT_EQ(at, slot);
    const std::string border = Stored("border_position");
    EXPECT_NE(border.find("<xPosition>" + XmlScalar::FormatFloat(at.x) + "</xPosition>"),
              std::string::npos)
        << border;
    EXPECT_NE(border.find("<yPosition>" + XmlScalar::FormatFloat(at.y) + "</yPosition>"),
              std::string::npos);

    // The other four turns, then the cool-down shows and the start button is off.
    double paid = 100 + won;
    for (int s = 0; s < 4; ++s) {
        ASSERT_TRUE(ui.tap("UIManager/UIFortune/panel/btnStart"));
        WaitForSpin();
        paid += UIFortune::Instance()->LastPaid();
    }
    driver.frames(2);
    const int lastDrawn = fm->GetNowIndex();
    EXPECT_EQ(Coins(), paid);
    EXPECT_EQ(fm->GetData().turn, 0);
    EXPECT_EQ(ui.text("UIManager/UIFortune/panel/info/txtResetTime"), "Reset Minute \n5:0");
    EXPECT_FALSE(ui.tap("UIManager/UIFortune/panel/btnStart") &&
                 UIFortune::Instance()->spin->IsSpinning());
    EXPECT_FLOAT_EQ(moreSpinsAlpha(), 1);
    EXPECT_LT(driver.find("UIManager/UIFortune/panel/btnStart")->get<eng::UiGroup>()->alpha, 1);

    // More spins offline: the no-connection notice, no turns.
    eng::services().online = [] { return false; };
    ASSERT_TRUE(ui.tap("UIManager/UIFortune/panel/btnMoreTurn"));
    EXPECT_TRUE(IsOpen<UIDisconnect>());
    ASSERT_TRUE(ui.tap("UIManager/UIDisconnect/panel/btnClose"));
    EXPECT_EQ(fm->GetData().turn, 0);
    // Online, a video watched to its end gives the five turns back.
    eng::services().online = {};
    ASSERT_TRUE(ui.tap("UIManager/UIFortune/panel/btnMoreTurn"));
    EXPECT_TRUE(UIFortune::Instance()->IsWaitingForVideo());
    driver.seconds(8);
    EXPECT_EQ(fm->GetData().turn, 5);
    EXPECT_EQ(Stored("fortune_data"),
              PrefsText("FortunesData", {"  <turn>5</turn>", "  <second>0</second>"}));

    // The next launch, a day later, offers the second day's reward on the same record.
    eng::services().clock.setFixed(eng::Clock::fromLocal({2026, 1, 30, 9, 0, 0}));
    ASSERT_TRUE(driver.engine().loadSceneNow("Main"));
    driver.frames(3);
    EXPECT_EQ(Coins(), paid);
    EXPECT_EQ(CheckInRewardManager::Instance()->GetData().day, 1);
    EXPECT_TRUE(Badge("btnDaily"));
    EXPECT_EQ(UICheckIn::WaitingIndex(CheckInRewardManager::Instance()), 1);
    // The wheel opens with its border where the last spin left it.
    ASSERT_TRUE(ui.tap(std::string(kHub) + "/btnWheel"));
    driver.frames(2);
    const std::string lastSlot =
        "UIManager/UIFortune/panel/wheel/container/slot" + std::to_string(lastDrawn);
    EXPECT_EQ(UIFortune::Instance()->spin->slotBoder->position(),
              driver.find(lastSlot)->position());
    EXPECT_EQ(UIFortune::Instance()->spin->currentSlot, lastDrawn);
}

TEST_F(RewardScreensTest, TheCalendarOffersItsRewardsAgainAfterAWholeWeekClaimed) {
    // A launch a day, claiming what waits, until the count wraps past a whole claimed table.
    const int entries = CheckInRewardManager::Instance()->GetRewardCount();
    for (int d = 0; d < entries; ++d) {
        if (d > 0) {
            eng::services().clock.setFixed(eng::Clock::fromLocal({2026, 1, 29 + d, 9, 0, 0}));
            ASSERT_TRUE(driver.engine().loadSceneNow("Main"));
            driver.frames(3);
        }
        ASSERT_TRUE(ui.tap(std::string(kHub) + "/btnDaily"));
        ASSERT_TRUE(ui.tap("UIManager/UICheckIn/panel/btnClaim")) << "day " << d;
        EXPECT_EQ(ui.text("UIManager/UICheckIn/panel/btnClaim/caption"), "COME BACK TOMORROW");
        ASSERT_TRUE(ui.tap("UIManager/UICheckIn/panel/btnClose"));
        driver.frames(2);
    }
    const double paid = Coins();
    eng::services().clock.setFixed(eng::Clock::fromLocal({2026, 1, 29 + entries, 9, 0, 0}));
    ASSERT_TRUE(driver.engine().loadSceneNow("Main"));
    driver.frames(3);
    EXPECT_TRUE(Badge("btnDaily"));
    ASSERT_TRUE(ui.tap(std::string(kHub) + "/btnDaily"));
    EXPECT_EQ(ui.text("UIManager/UICheckIn/panel/btnClaim/caption"), "CLAIM");
    EXPECT_FALSE(driver.find("UIManager/UICheckIn/panel/days/day1/imgCheck")->activeSelf());
    ASSERT_TRUE(ui.tap("UIManager/UICheckIn/panel/btnClaim"));
    EXPECT_EQ(Coins(), paid + CheckInRewardManager::Instance()->GetReward(0).value);
}

TEST_F(RewardScreensTest, AQuestClaimedOnThePanelPaysAndGrows) {
    QuestManager* quests = QuestManager::Instance();
    ASSERT_NE(quests, nullptr);
    quests->Collect(QUEST_KIND::QUEST_A, 3);  // three matches won
    driver.frames(1);
    EXPECT_TRUE(Badge("btnQuest"));
    ASSERT_TRUE(ui.tap(std::string(kHub) + "/btnQuest"));
    ASSERT_TRUE(IsOpen<UIQuest>());
    EXPECT_EQ(ui.text("UIManager/UIQuest/panel/list/quest0/txtProgress"), "3/3");
    EXPECT_EQ(ui.text("UIManager/UIQuest/panel/list/quest1/txtProgress"), "0/2");
    EXPECT_EQ(ui.text("UIManager/UIQuest/panel/list/quest0/btnClaim/caption"), "CLAIM");
    EXPECT_EQ(ui.text("UIManager/UIQuest/panel/list/quest1/btnClaim/caption"), "NOT YET");
    EXPECT_FALSE(ui.tap("UIManager/UIQuest/panel/list/quest1/btnClaim") && Coins() > 0);
    ASSERT_TRUE(ui.tap("UIManager/UIQuest/panel/list/quest0/btnClaim"));
    EXPECT_EQ(Coins(), 30);
    driver.frames(1);
    EXPECT_EQ(ui.text("UIManager/UIQuest/panel/list/quest0/txtProgress"), "3/6");
    EXPECT_EQ(ui.text("UIManager/UIQuest/panel/list/quest0/txtReward"), "110");
    EXPECT_EQ(
        Stored("quest_data"),
        PrefsText("QuestData", {"  <saveds>", "    <QuestSaved>", "      <kind>QUEST_A</kind>",
                                "      <collected>3</collected>", "      <pupose>6</pupose>",
                                "      <reward>110</reward>", "    </QuestSaved>",
                                "    <QuestSaved>", "      <kind>QUEST_B</kind>",
                                "      <collected>0</collected>", "      <pupose>2</pupose>",
                                "      <reward>10</reward>", "    </QuestSaved>", "  </saveds>"}));
    // Closing at once lands the coins in the air: the hub's label counts them all.
    ui.pressBack();
    EXPECT_FALSE(IsOpen<UIQuest>());
    driver.seconds(2);
    EXPECT_EQ(ui.text(std::string(kHub) + "/coins/txtCoin"), "30");
    EXPECT_FALSE(Badge("btnQuest"));
}

TEST_F(RewardScreensTest, EnterPressesClaimSpinAndTheQuestsClaim) {
    ASSERT_TRUE(ui.tap(std::string(kHub) + "/btnDaily"));
    ui.pressConfirm();
    EXPECT_EQ(Coins(), 100) << "Enter claimed the day";
    ui.pressConfirm();
    EXPECT_EQ(Coins(), 100) << "nothing more waits today";
    ui.pressBack();
    driver.frames(1);

    ASSERT_TRUE(ui.tap(std::string(kHub) + "/btnWheel"));
    ui.pressConfirm();
    EXPECT_TRUE(UIFortune::Instance()->spin->IsSpinning()) << "Enter spun the wheel";
    // The wheel turns under the pointer with the border and rests on the slot the border
    // stops on.
    LuckySpin* wheel = UIFortune::Instance()->spin->wheel.get();
    ASSERT_NE(wheel, nullptr);
    driver.frames(5);
    EXPECT_TRUE(wheel->isSpin);
    EXPECT_GT(wheel->slotContainer->rotation(), 0);
    WaitForSpin();
    for (int f = 0; f < 60 * 3 && wheel->isSpin; ++f) driver.frames(1);
    EXPECT_FALSE(wheel->isSpin) << "the wheel stops within moments of the border";
    const int slot = FortuneManager::Instance()->GetNowIndex();
    const float angle = std::fmod(wheel->slotContainer->rotation() + 3600.0f, 360.0f);
    EXPECT_NEAR(std::fmod(angle - 45.0f * slot + 540.0f, 360.0f) - 180.0f, 0, 1.0f);
    EXPECT_EQ(Coins(), 100 + UIFortune::Instance()->LastPaid());
    ui.pressBack();
    driver.frames(1);

    // Enter takes the first quest whose goal is reached, not a greyed one above it.
    QuestManager::Instance()->Collect(QUEST_KIND::QUEST_B, 2);
    driver.frames(1);
    const double before = Coins();
    ASSERT_TRUE(ui.tap(std::string(kHub) + "/btnQuest"));
    ui.pressConfirm();
    EXPECT_EQ(Coins(), before + 10);
    ui.pressConfirm();
    EXPECT_EQ(Coins(), before + 10) << "no claim is left to take";
}

TEST_F(RewardScreensTest, MatchesWonAndKnockOutsCountTowardTheQuests) {
    QuestManager* quests = QuestManager::Instance();
    CharacterManager* cm = Singleton<CharacterManager>::Instance();
    // Bare fighters, not in a match: only their kind matters to the count.
    eng::Node* holder = driver.scene().createNode("fighters");
    holder->setActive(false);
    Enemy* enemy = holder->createChild("enemy")->add<Enemy>();
    Player* player = holder->createChild("player")->add<Player>();
    struct Match {
        bool win;
        Unit* knockedOut;    // whose hit points fell below 1, if anyone's
        int won, knockOuts;  // the counts after the match
    };
    for (const Match m : {Match{true, enemy, 1, 1},
                          {false, player, 1, 1},
                          {true, nullptr, 2, 1},
                          {false, nullptr, 2, 1},
                          {true, enemy, 3, 2}}) {
        Eventon<GameStateEvent>::Trigger(GameStateEvent{GameState::Play});
        if (m.knockedOut) {
            UnitDeathEvent death{m.knockedOut};
            Eventon<UnitDeathEvent>::Trigger(&death);
            Eventon<UnitDeathEvent>::Trigger(&death);  // one knock-out per match at most
        }
        Eventon<GameStateEvent>::Trigger(
            GameStateEvent{GameState::Play});  // a revive goes on with the same match
        cm->AddPoint(m.win);
        Eventon<GameStateEvent>::Trigger(GameStateEvent{GameState::Clear});
        ASSERT_NE(quests->GetSaved(0), nullptr);
        ASSERT_NE(quests->GetSaved(1), nullptr);
        EXPECT_EQ(quests->GetSaved(0)->collected, m.won);
        EXPECT_EQ(quests->GetSaved(1)->collected, m.knockOuts);
    }
}

}  // namespace
}  // namespace ringside
