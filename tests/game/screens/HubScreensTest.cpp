// The hub between matches, driven through the real main scene: league table, pre-match show,
// season end, coin label and start-up.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Host.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/Singleton.h"
#include "game/progression/CharacterManager.h"
#include "game/progression/CurrencyManager.h"
#include "game/screens/LeagueAdapter.h"
#include "game/screens/TxtCurrency.h"
#include "game/screens/UIDisconnect.h"
#include "game/screens/UIFinish.h"
#include "game/screens/UIGameplay.h"
#include "game/screens/UILeage.h"
#include "game/screens/UILeageReward.h"
#include "game/screens/UIPause.h"
#include "game/screens/UIPreShow.h"
#include "game/screens/UIQuit.h"
#include "game/screens/UISeasonEnd.h"
#include "game/screens/UIUnlocked.h"
#include "game/storage/XmlPath.h"
#include "game/support/GameWiring.h"
#include "game/ui/IsOpen.h"
#include "game/ui/UIManager.h"
#include "support/TestDriver.h"
#include "support/UiDriver.h"

namespace ringside {
namespace {

// Paths of the two screens in the scene tree. Tests append child names to them, so a node renamed
// in the scene breaks the lookups here.
constexpr const char* kLeague = "UIManager/UILeage";
constexpr const char* kShow = "UIManager/UIPreShow";

// Each test gets a freshly loaded main scene and works on the managers living in it. Screens are
// driven by taps and keys through the UI driver, or by direct calls where a tap could not reach.
// book() moves the season on without a fight, and reopenLeague() then makes the league screen show
// the result.
class HubTest : public ::testing::Test {
  protected:
    testsupport::GameWiring wiring;  // before the driver: it outlives the scene
    eng::TestDriver driver;
    // Holds on to the driver, so it has to be declared after it: members are built in order of
    // declaration.
    eng::UiDriver ui{driver};

    void SetUp() override {
        ASSERT_TRUE(driver.engine().loadSceneNow("Main"));
        // A few frames let the scene start up before a test asks for its screens and managers.
        driver.frames(3);
    }
    CharacterManager& cm() { return *Singleton<CharacterManager>::Instance(); }
    // Gives the live data, so writes through it change the running season. A test that compares
    // before and after has to take its own copy first.
    LeaguageData& league() { return *cm().GetLeaguageData(); }
    // A screen that does not exist counts as closed, because Instance() can be null once a screen
    // has gone.
    bool open(const Dialog* d) { return d && d->node()->activeInHierarchy(); }
    // The table is filled when the screen is shown, so booked results appear after this. With the
    // season's matches all played, it is also what brings up the season summary.
    void reopenLeague() {
        UILeage::Hide();
        driver.frames(1);
        UILeage::Show();
        driver.frames(1);
    }
    // Books a whole match day as the result screen does.
    void book(bool win) {
        // The day's opponent is the champion at the current match index. After the last match that
        // index equals the list's size and at() throws, so a season has to be turned over before
        // more is booked.
        const std::string opponent =
            league().bases->at(static_cast<std::size_t>(league().match)).champion.value();
        cm().SetEnemy(MatchBase{RoundSide::right, opponent});
        // The player and the opponent get opposite results, and the last call books the other
        // champions' matches. Leaving one out would give rows with different numbers of matches
        // played.
        cm().AddPoint(win);
        cm().AddPoint(opponent, !win);
        cm().AddLeaguePoint();
    }
    std::string text(const std::string& path) { return ui.text(path); }
};

TEST_F(HubTest, LeagueListsEveryChampionAndMarksThePlayer) {
    ASSERT_TRUE(open(UILeage::Instance()));
    eng::Node* grid = driver.find(std::string(kLeague) + "/panel/grid");
    ASSERT_NE(grid, nullptr);
    const std::size_t champions = cm().GetChampions().size();
    ASSERT_EQ(grid->children().size(), champions + 2);  // header + champions + player
    // Player wins one: alone on top with the marker; every row shows the matches played.
    book(true);
    reopenLeague();
    // Looked up again after reopening, since the rows seen before have been rebuilt.
    grid = driver.find(std::string(kLeague) + "/panel/grid");
    ASSERT_EQ(grid->children().size(), champions + 2) << "rows are rebuilt, not added to";
    int marked = 0;
    // Child 0 is the header, so the index of a row is also the rank it should show.
    for (std::size_t c = 1; c < grid->children().size(); ++c) {
        eng::Node* row = grid->children()[c].get();
        const bool dot = row->find("imgDot")->activeSelf();
        marked += dot ? 1 : 0;
        EXPECT_EQ(row->find("txtMatch")->get<eng::UiText>()->text, "1");
        EXPECT_EQ(row->find("txtRank")->get<eng::UiText>()->text, std::to_string(c));
        if (dot) {
            EXPECT_EQ(row->find("txtName")->get<eng::UiText>()->text, "PLAYER");
            EXPECT_EQ(row->get<eng::UiImage>()->sprite, "Sprite/UI/league_row_player");
        } else {
            EXPECT_EQ(row->get<eng::UiImage>()->sprite, "Sprite/UI/league_row");
        }
    }
    // Exactly one marked row; the checks above tie the mark to the name PLAYER and to the player's
    // own row image.
    EXPECT_EQ(marked, 1);
    EXPECT_EQ(text(std::string(kLeague) + "/reward/txtReward"), "2000");
}

TEST_F(HubTest, ClosingTheHubWithNothingElseOpenAsksBeforeLeavingTheGame) {
    if (!eng::host::canQuit()) GTEST_SKIP() << "the browser build has no close button (below)";
    // With another screen open (over it, so the close is pressed from code) the league
    // closes and the game goes on.
    UIUnlocked::Show();
    driver.frames(1);
    // The open note lies over the league, so a tap at the button's position would not reach it.
    UILeage::Instance()->btnClose->invokeClick();
    driver.frames(1);
    EXPECT_FALSE(open(UILeage::Instance()));
    EXPECT_FALSE(open(UIQuit::Instance()));
    EXPECT_FALSE(driver.engine().quitting());
    UIUnlocked::Hide();
    // The first half closed the league, and the loop below needs it open with nothing over it.
    UILeage::Show();
    driver.frames(1);
    // Alone it asks first; STAY, Enter and Escape each keep the game and the league.
    for (const char* answer : {"STAY", "Enter", "Escape"}) {
        SCOPED_TRACE(answer);
        ASSERT_TRUE(ui.tap(std::string(kLeague) + "/btnClose"));
        driver.frames(1);
        ASSERT_TRUE(open(UIQuit::Instance()));
        EXPECT_FALSE(driver.engine().quitting());
        // A second click on the same spot (where a dialog's close used to be) lands on the
        // question's dimmed backdrop, not on the league's X.
        ASSERT_TRUE(ui.tap(std::string(kLeague) + "/btnClose"));
        EXPECT_FALSE(driver.engine().quitting());
        // Enter and Escape share their first letter, so the second one tells them apart: 'n' is
        // Enter and what remains is Escape.
        if (answer[0] == 'S')
            ASSERT_TRUE(ui.tap("UIManager/UIQuit/panel/btnStay"));
        else if (answer[1] == 'n')
            ui.pressConfirm();
        else
            ui.pressBack();
        driver.frames(1);
        EXPECT_FALSE(open(UIQuit::Instance()));
        EXPECT_TRUE(open(UILeage::Instance()));
        EXPECT_FALSE(driver.engine().quitting());
    }
    // Asked once more after three refusals, to show that keeping the game did not use up the
    // question.
    ASSERT_TRUE(ui.tap(std::string(kLeague) + "/btnClose"));
    driver.frames(1);
    ASSERT_TRUE(ui.tap("UIManager/UIQuit/panel/btnLeave"));
    EXPECT_TRUE(driver.engine().quitting());
}

TEST_F(HubTest, EachRewardDialogClosesInsideItsPanelClearOfTheLeaguesX) {
    if (!eng::host::canQuit()) GTEST_SKIP() << "the browser build has no close button to clear";
    // Taken while the button is in plain view, because the dialogs opened below cover the league.
    const std::optional<eng::Vec2> leagueX = ui.centreOf(std::string(kLeague) + "/btnClose");
    ASSERT_TRUE(leagueX);
    for (const char* name : {"UICheckIn", "UIFortune", "UIQuest"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(UIManager::Instance()->OpenDialogNamed(name));
        driver.frames(1);
        const std::string root = std::string("UIManager/") + name;
        const std::optional<eng::Vec2> own = ui.centreOf(root + "/panel/btnClose");
        // Has to stop the test when empty, as the position is dereferenced further down.
        ASSERT_TRUE(own) << "the close button sits in the panel";
        // A click where the league's X is neither closes the dialog nor asks to quit.
        ui.press(*leagueX);
        ui.release(*leagueX);
        driver.frames(1);
        EXPECT_TRUE(driver.find(root)->activeInHierarchy());
        EXPECT_FALSE(open(UIQuit::Instance()));
        ASSERT_TRUE(ui.tap(root + "/panel/btnClose"));
        driver.frames(1);
        // A closed dialog may be gone from the tree or merely inactive, and both count as closed.
        EXPECT_FALSE(driver.find(root) && driver.find(root)->activeInHierarchy());
        // and the click after it, on the same spot, lands on the league's X, which only asks.
        ui.press(*own);
        ui.release(*own);
        driver.frames(1);
        EXPECT_FALSE(open(UIQuit::Instance())) << "the dialog's close is not over the league's X";
        EXPECT_FALSE(driver.engine().quitting());
    }
}

TEST_F(HubTest, InTheBrowserTheHubHasNoCloseButton) {
    // A page is left by closing its tab; a close button would leave a dead canvas.
    if (eng::host::canQuit()) GTEST_SKIP() << "the desktop's close button: the test above";
    driver.frames(1);
    EXPECT_FALSE(UILeage::Instance()->btnClose->node()->activeInHierarchy());
    // tap() reports false when there is no active button to hit, so nothing was clicked.
    EXPECT_FALSE(ui.tap(std::string(kLeague) + "/btnClose"));
    EXPECT_FALSE(driver.engine().quitting());
}

TEST_F(HubTest, ScreensAreFoundAndOpenedByName) {
    UIManager* manager = UIManager::Instance();
    EXPECT_TRUE(manager->HasDialog("UIUnlocked"));
    EXPECT_FALSE(manager->HasDialog("UINoSuchScreen"));
    EXPECT_FALSE(manager->HasDialog("CharacterManager")) << "a registered class, but no screen";
    // An unknown name is answered with false, so a caller can try a name without checking
    // HasDialog first.
    EXPECT_FALSE(manager->OpenDialogNamed("UINoSuchScreen"));
    ASSERT_TRUE(manager->OpenDialogNamed("UIUnlocked"));
    driver.frames(1);
    UIUnlocked* note = UIUnlocked::Instance();
    ASSERT_TRUE(open(note)) << "the screen's own Instance() knows the one opened by name";
    // Opened, hidden and opened again by name: Instance() has to lead to the screen now showing,
    // not stay with the hidden state.
    UIUnlocked::Hide();
    ASSERT_TRUE(manager->OpenDialogNamed("UIUnlocked"));
    driver.frames(1);
    EXPECT_TRUE(open(UIUnlocked::Instance()));
}

// The result screen books the match day: the player's row, the opponent's row the other way,
// and half of the other champions winning, half losing.
TEST_F(HubTest, TheResultBooksThePlayerTheOpponentAndTheRestOfTheDay) {
    // Both passes run on the same season, so the checks compare changes and not totals.
    for (bool win : {true, false}) {
        SCOPED_TRACE(win);
        // Kept from before the booking, which moves the match index on to the next opponent.
        const std::size_t at = static_cast<std::size_t>(league().match);
        const std::string opponent = league().bases->at(at).champion.value();
        cm().SetEnemy(MatchBase{RoundSide::right, opponent});
        // A copy, not a reference, so that it still holds the old numbers after the booking.
        const LeaguageData before = league();
        // Showing the result is what books the day; the screen need not be closed for the rows to
        // change.
        UIFinish::ShowResult(win);
        ASSERT_TRUE(UIFinish::Instance());
        const LeagueBase& me = *league().player;
        EXPECT_EQ(me.win - before.player->win, win ? 1 : 0);
        EXPECT_EQ(me.lose - before.player->lose, win ? 0 : 1);
        EXPECT_EQ(me.point - before.player->point, win ? 3 : 0);
        EXPECT_EQ(league().match, before.match + 1);
        int othersWon = 0, othersLost = 0;
        for (std::size_t i = 0; i < league().bases->size(); ++i) {
            const LeagueBase& now = league().bases->at(i);
            const LeagueBase& was = before.bases->at(i);
            if (i == at) {
                EXPECT_EQ(now.win - was.win, win ? 0 : 1);
                EXPECT_EQ(now.lose - was.lose, win ? 1 : 0);
                EXPECT_EQ(now.point - was.point, win ? 0 : 3);
                continue;
            }
            EXPECT_EQ(now.win - was.win + now.lose - was.lose, 1) << "one match each";
            // Three points for a win and none for a loss, the same rule as for the player.
            EXPECT_EQ(now.point - was.point, 3 * (now.win - was.win));
            othersWon += now.win - was.win;
            othersLost += now.lose - was.lose;
        }
        const int others = static_cast<int>(league().bases->size()) - 1;
        // Integer division leaves the odd champion among the winners: 7 others would give 3 losses
        // and 4 wins.
        EXPECT_EQ(othersLost, others / 2);
        EXPECT_EQ(othersWon, others - others / 2);
        UIFinish::Hide();
        driver.frames(1);
    }
}

TEST_F(HubTest, TheSeasonRewardIsPaidOncePerSeason) {
    CurrencyManager* wallet = Singleton<CurrencyManager>::Instance();
    for (int season = 1; season <= 2; ++season) {
        SCOPED_TRACE(season);
        const int n = cm().GetTotalMatch();
        // Winning every match puts the player first, which the reward depends on.
        for (int k = 0; k < n; ++k) book(true);
        reopenLeague();
        ASSERT_TRUE(open(UISeasonEnd::Instance()));
        // Closing the summary opens the reward dialog in the same call, without a frame between.
        UISeasonEnd::Instance()->OnClose();
        ASSERT_TRUE(open(UILeageReward::Instance()));
        // The button and the back key in the same frame.
        UILeageReward::Instance()->OnClose();
        // The dialog still exists at this point, so the second call really runs and must not pay
        // again.
        UILeageReward::Instance()->OnClose();
        driver.frames(1);
        // The wallet carries over between seasons: 2000 after the first and 4000 after the second.
        // A double payment would show as 4000 already in the first pass.
        EXPECT_EQ(wallet->GetCurrency(Currency::coin), 2000 * season);
        EXPECT_EQ(league().match, 0);
        // The new season's note is taken away so that the second pass starts from the league
        // alone.
        UIUnlocked::Hide();
        driver.frames(1);
    }
}

TEST_F(HubTest, FirstVisitHintShowsOnceAndPlayHidesIt) {
    const std::string hint = std::string(kLeague) + "/tutorial";
    ASSERT_TRUE(driver.find(hint)->activeSelf());
    ASSERT_TRUE(ui.tap(std::string(kLeague) + "/btnPlay"));
    // The hint goes at the tap on PLAY itself; closing the pre-match show afterwards does not
    // bring it back.
    EXPECT_FALSE(driver.find(hint)->activeSelf());
    EXPECT_TRUE(open(UIPreShow::Instance()));
    ASSERT_TRUE(ui.tap(std::string(kShow) + "/btnClose"));
    EXPECT_FALSE(open(UIPreShow::Instance()));
    reopenLeague();
    EXPECT_FALSE(driver.find(hint)->activeSelf());
}

TEST_F(HubTest, PreShowHeadlineAndPodiums) {
    ASSERT_TRUE(ui.tap(std::string(kLeague) + "/btnPlay"));
    // The match index counts from 0 and the headline from 1. The text is compared exactly,
    // including the space before the line break.
    EXPECT_EQ(text(std::string(kShow) + "/headline/txtMatch"), "MATCH \n1");
    const MatchBase me = cm().GetPlayerMatch();
    const MatchBase them = cm().GetEnemyMatch();
    ASSERT_NE(me.side, RoundSide::none);
    EXPECT_NE(me.side, them.side);
    // Opponents come in the order of the league's list, so match 0 is against its first champion.
    EXPECT_EQ(them.name, league().bases->front().champion);
    // The player may stand on either side, so the paths are worked out from the side the manager
    // reports.
    const std::string mine = std::string(kShow) + (me.side == RoundSide::left ? "/left" : "/right");
    const std::string theirs =
        std::string(kShow) + (me.side == RoundSide::left ? "/right" : "/left");
    EXPECT_EQ(text(mine + "/plate/txtName"), "PLAYER");
    EXPECT_EQ(text(mine + "/plate/txtRank"), "RANK: 1");
    EXPECT_EQ(text(mine + "/plate/txtWin"), "W: 0");
    EXPECT_EQ(text(mine + "/plate/txtLose"), "L:0");
    ASSERT_TRUE(ui.tap(std::string(kShow) + "/btnClose"));

    // Written straight into the live league to reach the last match without playing: with 10
    // champions the final has index 9.
    league().player->lose = 3;
    league().match = static_cast<int>(league().bases->size()) - 1;
    ASSERT_TRUE(ui.tap(std::string(kLeague) + "/btnPlay"));
    EXPECT_EQ(text(std::string(kShow) + "/headline/txtMatch"), "FINAL MATCH");
    // The side is asked for again, since this second show need not put the player where the first
    // one did.
    const std::string mine2 =
        std::string(kShow) + (cm().GetPlayerMatch().side == RoundSide::left ? "/left" : "/right");
    EXPECT_EQ(text(mine2 + "/plate/txtLose"), "L:3");
    // The back key closes it without starting anything; the league stays.
    ui.pressBack();
    driver.frames(1);
    EXPECT_FALSE(open(UIPreShow::Instance()));
    EXPECT_TRUE(open(UILeage::Instance()));
}

TEST_F(HubTest, EnterPressesTheScreensMainButtonAndEscapeClosesWhatBackCloses) {
    ui.pressConfirm();  // PLAY
    driver.frames(1);
    ASSERT_TRUE(open(UIPreShow::Instance()));
    ui.pressBack();
    driver.frames(1);
    EXPECT_FALSE(open(UIPreShow::Instance()));
    EXPECT_TRUE(open(UILeage::Instance()));

    // The no-connection notice holds the game; Enter is its OK.
    UIDisconnect::Show();
    driver.frames(1);
    ASSERT_TRUE(open(UIDisconnect::Instance()));
    ui.pressConfirm();
    driver.frames(1);
    EXPECT_FALSE(open(UIDisconnect::Instance()));
    // A notice that closed but left the time scale at 0 would freeze the game behind it.
    EXPECT_GT(eng::time().timeScale, 0);

    ui.pressConfirm();  // PLAY
    driver.frames(1);
    ASSERT_TRUE(open(UIPreShow::Instance()));
    ui.pressConfirm();  // FIGHT!
    // Enough time for the pre-match show to go and the fight scene to come up.
    driver.seconds(2);
    EXPECT_FALSE(open(UIPreShow::Instance()));
    ASSERT_TRUE(IsOpen<UIGameplay>()) << "the match began";
    // The first match's drag hint holds it until the player steers: the keys do too.
    ASSERT_TRUE(UIGameplay::Instance()->tutorial->activeSelf());
    // Steering is held for one frame and then let go, so no movement carries over into the pause
    // checks.
    eng::input().setSteer({1, 0});
    driver.frames(1);
    eng::input().setSteer({0, 0});
    driver.frames(1);
    EXPECT_FALSE(UIGameplay::Instance()->tutorial->activeSelf());

    // In the match Escape pauses and resumes, and so does P (a pad's Start).
    for (bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "P");
        // The same key is pressed twice per pass, first to pause and then to resume. The match
        // screen has to stay open through both.
        escape ? ui.pressBack() : ui.pressPause();
        driver.frames(1);
        ASSERT_TRUE(IsOpen<UIPause>());
        escape ? ui.pressBack() : ui.pressPause();
        driver.frames(1);
        EXPECT_FALSE(IsOpen<UIPause>());
        EXPECT_TRUE(IsOpen<UIGameplay>());
    }
}

TEST_F(HubTest, SeasonIsOneMatchPerChampionThenRewardForFirstPlace) {
    const int n = cm().GetTotalMatch();
    // With a single match the first would also be the final, and the headline checks could not
    // tell them apart.
    ASSERT_GT(n, 1);
    for (int k = 0; k < n; ++k) {
        ASSERT_TRUE(ui.tap(std::string(kLeague) + "/btnPlay")) << k;
        // Pass 0 expects "MATCH" with 1 below it; the last pass expects the final's headline in
        // place of a number.
        EXPECT_EQ(text(std::string(kShow) + "/headline/txtMatch"),
                  k == n - 1 ? std::string("FINAL MATCH") : "MATCH \n" + std::to_string(k + 1));
        EXPECT_EQ(cm().IsFinalMatch(), k == n - 1);
        // The show is closed, not started, and the result booked from code, so a season runs
        // without any fight.
        ASSERT_TRUE(ui.tap(std::string(kShow) + "/btnClose"));
        book(true);
        // The last booking is left out here, because reopening then ends the season, and that is
        // checked step by step below.
        if (k < n - 1) {
            reopenLeague();
            EXPECT_FALSE(open(UILeageReward::Instance())) << k;
        }
    }
    // One past the last match index, which is how a finished season is told from one with its
    // final still to play.
    EXPECT_EQ(league().match, n);
    reopenLeague();
    // First the summary of the finished season (the table behind it still final), then the
    // reward.
    ASSERT_TRUE(open(UISeasonEnd::Instance()));
    EXPECT_FALSE(open(UILeageReward::Instance()));
    // The player is not in the list of champions, so the table has one more place than there are
    // matches.
    EXPECT_EQ(text("UIManager/UISeasonEnd/panel/txtRank"),
              "You finished 1st of " + std::to_string(n + 1));
    EXPECT_EQ(text("UIManager/UISeasonEnd/panel/plate/txtWinCell/txtWin"), std::to_string(n));
    EXPECT_EQ(text("UIManager/UISeasonEnd/panel/plate/txtLoseCell/txtLose"), "0");
    EXPECT_EQ(text("UIManager/UISeasonEnd/panel/plate/txtPointCell/txtPoint"),
              std::to_string(league().player->point));
    EXPECT_EQ(text("UIManager/UISeasonEnd/panel/txtReward"),
              "Champion! The season reward of 2000 coins is yours.");
    EXPECT_EQ(Singleton<CurrencyManager>::Instance()->GetCurrency(Currency::coin), 0)
        << "the summary pays nothing";
    ui.pressConfirm();  // CONTINUE
    driver.frames(1);
    EXPECT_FALSE(open(UISeasonEnd::Instance()));
    ASSERT_TRUE(open(UILeageReward::Instance()));
    EXPECT_EQ(league().match, n) << "nothing starts until the reward is taken";
    EXPECT_EQ(Singleton<CurrencyManager>::Instance()->GetCurrency(Currency::coin), 0);
    // Taking the reward does three things at once: it pays the coins, clears the table and opens
    // the new season's note.
    ASSERT_TRUE(ui.tap("UIManager/UILeageReward/panel/btnClose"));
    driver.frames(1);
    EXPECT_EQ(Singleton<CurrencyManager>::Instance()->GetCurrency(Currency::coin), 2000);
    EXPECT_EQ(league().match, 0);
    EXPECT_EQ(league().player->point, 0);
    ASSERT_TRUE(open(UIUnlocked::Instance()));
    EXPECT_EQ(text("UIManager/UIUnlocked/panel/txtNote"), "NEW SEASION STARTED!");
    eng::UiText* item =
        driver.find("UIManager/UIUnlocked/panel/itemPlate/txtItem")->get<eng::UiText>();
    EXPECT_EQ(item->text, "GOOD LUCK!");
    EXPECT_EQ(item->color, UIUnlocked::kWishColor);
    EXPECT_GT(item->color.g, 0.8f) << "the wish is shown in green";
    EXPECT_LT(item->color.r, 0.5f);
    EXPECT_LT(item->color.b, 0.5f);
    // The table was redrawn: every row at 0.
    eng::Node* grid = driver.find(std::string(kLeague) + "/panel/grid");
    // The league was not reopened here, so the rows must have been redrawn by the change of season
    // itself.
    for (std::size_t c = 1; c < grid->children().size(); ++c)
        EXPECT_EQ(grid->children()[c]->find("txtPoint")->get<eng::UiText>()->text, "0");
    EXPECT_TRUE(std::filesystem::exists(XmlPath::PlatformFile("league_data")));
}

TEST_F(HubTest, SeasonEndingBelowFirstStartsTheNextAtOnce) {
    const int n = cm().GetTotalMatch();
    // Losing every match keeps the player off first place however the other results fall.
    for (int k = 0; k < n; ++k) book(false);
    reopenLeague();
    ASSERT_TRUE(open(UISeasonEnd::Instance()));
    EXPECT_EQ(league().match, n) << "the finished season stands while its summary is read";
    const std::string place = text("UIManager/UISeasonEnd/panel/txtRank");
    // The exact place depends on how the champions fared among themselves, so the test checks that
    // the text begins this way and does not name first place.
    EXPECT_EQ(place.rfind("You finished ", 0), 0u) << place;
    EXPECT_EQ(place.find("1st"), std::string::npos) << place;
    EXPECT_EQ(text("UIManager/UISeasonEnd/panel/plate/txtWinCell/txtWin"), "0");
    EXPECT_EQ(text("UIManager/UISeasonEnd/panel/plate/txtLoseCell/txtLose"), std::to_string(n));
    EXPECT_EQ(text("UIManager/UISeasonEnd/panel/txtReward"),
              "Finish first to win the season reward of 2000 coins.");
    // Two taps in one go turn the season over once.
    UISeasonEnd::Instance()->btnClose->invokeClick();
    // Comes before a frame has passed, when the screen may still take a second close. The season
    // must not be turned over twice.
    UISeasonEnd::Instance()->OnClose();
    driver.frames(1);
    EXPECT_FALSE(open(UISeasonEnd::Instance()));
    // Without first place the reward dialog is skipped, and the note of the new season follows the
    // summary directly.
    EXPECT_FALSE(open(UILeageReward::Instance()));
    EXPECT_EQ(league().match, 0);
    ASSERT_TRUE(open(UIUnlocked::Instance()));
    EXPECT_EQ(text("UIManager/UIUnlocked/panel/txtNote"), "NEW SEASION STARTED!");
    EXPECT_EQ(Singleton<CurrencyManager>::Instance()->GetCurrency(Currency::coin), 0);
}

TEST(SeasonEnd, PlacesReadAsOrdinals) {
    const std::pair<int, const char*> cases[] = {
        {1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},   {11, "11th"}, {12, "12th"},
        {13, "13th"}, {14, "14th"}, {21, "21st"}, {22, "22nd"}, {23, "23rd"}, {111, "111th"}};
    // 11, 12 and 13 take "th" although they end in 1, 2 and 3, and so does 111. The last two
    // digits decide before the last one: 21 is "21st" again.
    for (const auto& [n, text] : cases) EXPECT_EQ(UISeasonEnd::Ordinal(n), text) << n;
    EXPECT_EQ(UISeasonEnd::PlaceText(5, 14), "You finished 5th of 14");
}

TEST_F(HubTest, CoinLabelCountsToTheBalance) {
    TxtCurrency* label = driver.find(std::string(kLeague) + "/coins/txtCoin")->get<TxtCurrency>();
    ASSERT_NE(label, nullptr);
    CurrencyManager* wallet = Singleton<CurrencyManager>::Instance();
    wallet->Collect(Currency::coin, 120);
    // Puts the label level with the balance, so the next 50 coins are the whole gap it has to
    // count.
    label->curren = 120;
    wallet->Collect(Currency::coin, 50);
    // A frame covers a tenth of the gap in whole coins: 50 left gives 5 and shows 125, 45 left
    // gives 4 and shows 129, 41 left gives 4 and shows 133, 37 left gives 3 and shows 136.
    const int expected[] = {125, 129, 133, 136, 139, 142, 144, 146, 148, 150, 152, 153};
    for (int want : expected) {
        driver.frames(1);
        EXPECT_EQ(text(std::string(kLeague) + "/coins/txtCoin"), std::to_string(want));
    }
    // From 153 there are 17 coins left. Below 10 a tenth is less than one coin, so the label has
    // to keep moving by at least 1 to arrive within these frames.
    driver.frames(30);
    EXPECT_EQ(text(std::string(kLeague) + "/coins/txtCoin"), "170");
    EXPECT_EQ(label->curren, 170);
    // Down: 2000 shown over a balance of 0 drops 200 first and lands exactly on 0.
    EXPECT_EQ(TxtCurrency::Next(2000, 0), 1800);
    double s = 2000;
    // The limit of 200 steps ends the loop if the count stalls above 0. Overshooting ends it as
    // well, and the check below then finds a negative number.
    for (int i = 0; i < 200 && s > 0; ++i) s = TxtCurrency::Next(s, 0);
    EXPECT_EQ(s, 0);
}

// A balance read again from the wallet's record is shown at once, less the coins still flying
// toward the label, instead of being counted toward.
TEST_F(HubTest, CoinLabelJumpsToABalanceTheWalletReadsAgain) {
    TxtCurrency* label = driver.find(std::string(kLeague) + "/coins/txtCoin")->get<TxtCurrency>();
    ASSERT_NE(label, nullptr);
    CurrencyManager* wallet = Singleton<CurrencyManager>::Instance();
    wallet->Collect(Currency::coin, 300);
    label->curren = 0;
    // 20 coins are on their way, so the label should show 300 - 20 = 280.
    label->Withhold(20);
    // Switching the wallet's node off and on makes it read its stored record again.
    wallet->node()->setActive(false);
    wallet->node()->setActive(true);
    ASSERT_EQ(wallet->GetCurrency(Currency::coin), 300);
    // One frame is enough for a jump. Counting from 0 by tenths would show 28 here.
    driver.frames(1);
    EXPECT_EQ(label->curren, 280);
    EXPECT_EQ(text(std::string(kLeague) + "/coins/txtCoin"), "280");
}

TEST(StartUp, LoadsTheMainSceneAfterOneSecond) {
    testsupport::GameWiring wiring;  // before the driver: it outlives the scene
    eng::TestDriver driver;
    ASSERT_TRUE(driver.engine().loadSceneNow("Start"));
    // Just short of the second, and the 10 frames after it go just past: 64 frames are about 1.07
    // s at 60 a second.
    driver.frames(54);  // 0.9 s
    EXPECT_EQ(driver.engine().sceneName(), "Start");
    driver.frames(10);
    EXPECT_EQ(driver.engine().sceneName(), "Main");
    // The new scene needs a moment before its screens can be found.
    driver.frames(2);
    EXPECT_NE(UILeage::Instance(), nullptr);
}

TEST(StartUp, CareerFromStartUpToThePreShowAndBackWritesTheSaves) {
    testsupport::GameWiring wiring;  // before the driver: it outlives the scene
    eng::TestDriver driver;
    eng::UiDriver ui(driver);
    ASSERT_TRUE(driver.engine().loadSceneNow("Start"));
    driver.seconds(1.2f);
    ASSERT_EQ(driver.engine().sceneName(), "Main");
    driver.frames(2);
    ASSERT_TRUE(ui.tap("UIManager/UILeage/btnPlay"));
    ASSERT_TRUE(ui.tap("UIManager/UIPreShow/btnStart"));
    driver.frames(1);
    EXPECT_EQ(UIPreShow::Instance(), nullptr);
    // The league may have been destroyed or merely hidden by the start of the match, and either is
    // accepted.
    EXPECT_TRUE(UILeage::Instance() == nullptr ||
                !UILeage::Instance()->node()->activeInHierarchy());
    CharacterManager* cm = Singleton<CharacterManager>::Instance();
    ASSERT_NE(cm, nullptr);
    // The sides were drawn for the pre-match show and must still be known once it has closed,
    // since the fight needs them.
    EXPECT_NE(cm->GetPlayerMatch().side, RoundSide::none);
    // The rows went back to their pool under the character manager.
    int parked = 0;
    for (const auto& child : cm->node()->children()) parked += child->get<LeagueAdapter>() ? 1 : 0;
    // One row for each champion and one for the player. A smaller count would mean rows were lost
    // with the screen, a larger one that new rows were made instead of reusing parked ones.
    EXPECT_EQ(parked, static_cast<int>(cm->GetChampions().size()) + 1);
    EXPECT_TRUE(std::filesystem::exists(XmlPath::PlatformFile("tutorial_data")));
}

}  // namespace
}  // namespace ringside
