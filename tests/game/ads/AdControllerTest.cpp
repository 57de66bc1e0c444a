/*
 * Drives the ad code in a headless scene and checks which outcomes reach the bus, what the notices
 * do to game time, and when ads load and show. The fixture's tests report states through
 * AdController or play an ad, advance the driver, then read the list that the fixture's subscriber
 * fills. The gate, the time scale and that list are global, so a test that reuses them clears or
 * sets them between steps. The last test builds its own driver per case and looks at the video
 * service instead of the bus.
 */
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "game/ads/AdFixture.h"
#include "game/ads/AdmobReward.h"
#include "game/ads/UINoAd.h"
#include "game/fight/GameManager.h"
#include "game/screens/UIDisconnect.h"
#include "game/screens/UIGameplay.h"
#include "game/ui/IsOpen.h"
#include "support/LogCapture.h"

using namespace ringside;
using adtest::heard;

namespace {

class AdControllerTest : public adtest::AdFixture {};

TEST_F(AdControllerTest, GatePublishesOneOutcomePerShowAfterATenthOfARealSecond) {
    // The second pass freezes game time. The outcome must still arrive after the same delay, which
    // shows that the delay runs on real time.
    for (float scale : {1.0f, 0.0f}) {
        SCOPED_TRACE(scale);
        heard().clear();
        eng::time().timeScale = scale;
        AdController::OnAdState(AdState::showed);
        AdController::OnAdState(AdState::finished);
        const double reported = eng::time().realTime;
        AdController::OnAdState(AdState::skipped);
        driver.frames(5);  // 5/60 s: not yet
        EXPECT_TRUE(heard().empty());
        // Seven frames in all make 7/60 s, about 0.117 s, just past the tenth of a second that
        // five frames (0.083 s) had not reached.
        driver.frames(2);
        ASSERT_EQ(heard().size(), 1u);
        EXPECT_EQ(heard()[0].state, AdState::finished);
        // Publishing happens on a frame, so the measured delay may be off by up to one frame of
        // 1/60 s.
        EXPECT_NEAR(heard()[0].realTime - reported, 0.1, 1.0 / 60 + 1e-6);
        driver.seconds(1);
        EXPECT_EQ(heard().size(), 1u);  // the skipped was dropped
    }
}

// The fixture resets the gate, so a first outcome passes without a showed before it. That outcome
// closes the gate, and the next showed opens it for one more.
TEST_F(AdControllerTest, FailedBeforeAnyShowPassesAndClosesTheGate) {
    AdController::OnAdState(AdState::failed);
    AdController::OnAdState(AdState::finished);  // no showed in between: dropped
    driver.seconds(0.5f);
    ASSERT_EQ(heard().size(), 1u);
    EXPECT_EQ(heard()[0].state, AdState::failed);
    EXPECT_TRUE(AdController::GateClosed());
    AdController::OnAdState(AdState::showed);
    AdController::OnAdState(AdState::skipped);
    driver.seconds(0.5f);
    ASSERT_EQ(heard().size(), 2u);
    EXPECT_EQ(heard()[1].state, AdState::skipped);
}

TEST_F(AdControllerTest, NoAdNoticeFreezesAndPublishesFailedAtOnceOnClose) {
    AdController::OnAdState(AdState::skipped);  // gate now closed
    UINoAd::Show();
    driver.frames(1);
    ASSERT_TRUE(IsOpen<UINoAd>());
    EXPECT_EQ(eng::time().timeScale, 0.0f);
    // Lets the skipped from above be published before the list is cleared, so the failed read
    // below can only come from closing the notice.
    driver.seconds(0.5f);
    heard().clear();
    ASSERT_TRUE(ui.tap("UIManager/UINoAd/panel/btnClose"));
    ASSERT_FALSE(heard().empty());
    EXPECT_EQ(heard()[0].state, AdState::failed);
    EXPECT_EQ(eng::time().timeScale, 1.0f);
    driver.frames(1);
    EXPECT_FALSE(IsOpen<UINoAd>());
}

TEST_F(AdControllerTest, DisconnectNoticeHoldsTheGameUntilClosed) {
    UIDisconnect::Show();
    driver.frames(1);
    EXPECT_EQ(eng::time().timeScale, 0.0f);
    ASSERT_TRUE(ui.tap("UIManager/UIDisconnect/panel/btnClose"));
    EXPECT_EQ(eng::time().timeScale, 1.0f);
    EXPECT_FALSE(IsOpen<UIDisconnect>());

    // Over the match screen (alone it would be the reference and the key would do nothing),
    // the back key closes it the same way.
    UIGameplay::Show();
    UIDisconnect::Show();
    driver.frames(1);
    ASSERT_EQ(eng::time().timeScale, 0.0f);
    eng::input().pressBack();
    driver.frames(2);
    EXPECT_FALSE(IsOpen<UIDisconnect>());
    EXPECT_EQ(eng::time().timeScale, 1.0f);
}

TEST_F(AdControllerTest, RewardedVideoOutcomeOfTheVideoServiceReachesTheBus) {
    driver.frames(1);  // the ad manager begins and starts the service
    ads.video().forceFill(false);
    {
        const testsupport::LogCapture log;
        admanager->PlayRewardedAd();
        EXPECT_TRUE(log.Has(eng::LogLevel::Info, "Rewarded ad is not ready!"));
        EXPECT_EQ(driver.find("AdCard"), nullptr);
    }
    // With fill back on, two seconds give the service time to load an ad before the second
    // request.
    ads.video().forceFill(true);
    driver.seconds(2);
    admanager->PlayRewardedAd();
    ASSERT_NE(driver.find("AdCard"), nullptr);
    // Long enough for the video to play to its end and for the relay's tenth of a second after it.
    driver.seconds(5.3f);
    ASSERT_EQ(heard().size(), 1u);
    EXPECT_EQ(heard()[0].state, AdState::finished);

    // The next video has to load first, and clearing the list leaves just the outcome of the show
    // that is closed early.
    driver.seconds(2);
    heard().clear();
    admanager->PlayRewardedAd();
    driver.frames(30);
    ASSERT_TRUE(ui.tap("AdCard/panel/btnClose"));
    // Ten frames are about 0.167 s, enough for the relay's delay after the close button.
    driver.frames(10);
    ASSERT_EQ(heard().size(), 1u);
    EXPECT_EQ(heard()[0].state, AdState::skipped);
}

TEST_F(AdControllerTest, BannerRetriesEverySecondOfGameTimeUntilReady) {
    ads.video().forceFill(false);
    driver.frames(1);
    driver.seconds(3);
    EXPECT_FALSE(ads.video().bannerVisible());
    eng::time().timeScale = 0;
    ads.video().forceFill(true);
    driver.seconds(5);  // loaded, but the paused retry does not look
    EXPECT_FALSE(ads.video().bannerVisible());
    eng::time().timeScale = 1;
    // Slightly more than one retry interval of game time, so one look falls inside it whatever
    // part of the interval had passed before the pause.
    driver.seconds(1.05f);
    EXPECT_TRUE(ads.video().bannerVisible());
    EXPECT_NE(driver.find("AdBanner/strip"), nullptr);
}

TEST_F(AdControllerTest, UnitNetworkStartsOncePerOnlineSpell) {
    online = false;
    // Added while offline, because the fixture's scene has no unit-network controller and this one
    // must see no connection from its first frame.
    adsNode->add<AdmobController>();
    driver.seconds(1);
    EXPECT_EQ(ads.units().startCount(), 0);
    online = true;
    driver.seconds(1);
    EXPECT_EQ(ads.units().startCount(), 1);
    const auto& reward = ads.units().rewardedVideo();
    EXPECT_EQ(reward->loadCount(), 1);
    online = false;
    // Three offline frames are enough to end the online spell. The return then counts as a new
    // one, with a second start and a second load of the rewarded video.
    driver.frames(3);
    online = true;
    driver.seconds(2);
    EXPECT_EQ(ads.units().startCount(), 2);
    EXPECT_EQ(reward->loadCount(), 2);
    EXPECT_TRUE(AdmobReward::IsLoaded(AdmobController::rewardSample));
}

TEST_F(AdControllerTest, UnitRewardedNotLoadedOpensTheNoAdNoticeAndReloads) {
    adsNode->add<AdmobController>();
    ads.units().forceFill(false);
    driver.seconds(2);
    const auto placement = AdmobController::rewardSample;
    ASSERT_FALSE(AdmobReward::IsLoaded(placement));
    // The count is taken just before the show, so the check below measures the one reload that the
    // show causes, however many loads came earlier.
    const int loads = ads.units().rewardedVideo()->loadCount();
    AdController::OnAdState(AdState::failed);  // close the gate: show must re-open it
    AdmobReward::Show(placement);
    EXPECT_FALSE(AdController::GateClosed());
    driver.frames(1);
    EXPECT_TRUE(IsOpen<UINoAd>());
    EXPECT_EQ(ads.units().rewardedVideo()->loadCount(), loads + 1);
}

TEST_F(AdControllerTest, ThreeFinishedMatchesAskForOneInterstitial) {
    auto* game = driver.scene().createNode("GameManager")->add<GameManager>();
    driver.seconds(2);  // placements loaded
    ASSERT_NE(Admanager::instance(), nullptr);
    // Two finished matches bring no ad. The third puts the interstitial up within the call itself,
    // as no frame runs before the check.
    for (int i = 0; i < 2; ++i) game->SetGame();
    EXPECT_EQ(driver.find("AdCard"), nullptr);
    game->SetGame();
    EXPECT_NE(driver.find("AdCard"), nullptr);
    EXPECT_EQ(ads.video().showingPlacement(), Admanager::kInterstitial);
    driver.seconds(3.5f);
    for (int i = 0; i < 3; ++i) game->SetGame();  // loaded again by now
    EXPECT_EQ(ads.video().showingPlacement(), Admanager::kInterstitial);
}

}  // namespace

// The manager plays what the match and the screens ask for while it is the scene's (the one
// begun last): an older one hears the same request and plays nothing, which would show as a
// second attempt refused while the first ad is on screen. Once the scene's is gone, nobody
// plays.
TEST(AdManagerTest, OnlyTheScenesManagerPlaysWhatTheMatchAndTheResultAskFor) {
    // One request on the bus and the placement it must put on screen. The lambdas capture nothing,
    // so they convert to plain function pointers.
    struct Case {
        const char* what;
        void (*ask)();
        const char* placement;
    };
    const Case cases[] = {
        {"interstitial due", [] { Eventon<InterstitialDueEvent>::Trigger({}); },
         Admanager::kInterstitial},
        {"result shown", [] { Eventon<ResultShownEvent>::Trigger({}); }, Admanager::kRewarded},
        {"rewarded video wanted", [] { Eventon<RewardedVideoWantedEvent>::Trigger({}); },
         Admanager::kRewarded},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // A new engine and scene for each case, so no manager or running ad carries over from the
        // one before.
        eng::TestDriver driver;
        eng::VideoAdService& video = driver.engine().system<eng::AdSystem>()->video();
        driver.scene().createNode("Ads")->add<Admanager>();
        driver.frames(1);  // the manager begins and starts the service
        video.forceFill(true);
        driver.seconds(2);  // every placement loaded
        // Begun second, this manager becomes the scene's, while the first stays alive on its own
        // node and still hears the requests.
        Admanager* scenes = driver.scene().createNode("More")->add<Admanager>();
        driver.frames(1);
        ASSERT_EQ(Admanager::instance(), scenes);
        {
            const testsupport::LogCapture log;
            k.ask();
            EXPECT_EQ(video.showingPlacement(), k.placement);
            EXPECT_EQ(log.All().find("ERROR"), std::string::npos) << log.All();
        }
        driver.seconds(8);  // the ad plays to its end
        ASSERT_EQ(video.showing(), nullptr);
        eng::destroy(scenes);
        // Gives the destruction time to take effect. The older manager does not move up to take
        // the place: instance() is null although its node still exists.
        driver.seconds(2);
        ASSERT_EQ(Admanager::instance(), nullptr);
        k.ask();
        EXPECT_EQ(video.showing(), nullptr) << "the scene's manager is gone: no ad";
    }
}
