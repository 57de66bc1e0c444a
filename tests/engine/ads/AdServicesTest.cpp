/*
 * Runs the ad system against an engine whose clock the tests step by hand, and checks what it
 * reports and draws. Placement videos report through one listener, which the fixture turns into
 * strings in reports; ad units report through callbacks added to each ad. A load answers after a
 * delay, so a test starts or loads, advances time past the delay, shows, and then looks at the
 * outcome. The last test needs no engine and reads the configuration from a file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/ads/AdConfig.h"
#include "engine/ads/AdSystem.h"
#include "engine/platform/Services.h"
#include "support/ScratchDir.h"
#include "support/TestDriver.h"
#include "support/UiDriver.h"

namespace {

class AdServicesTest : public ::testing::Test {
  protected:
    eng::TestDriver driver;
    eng::UiDriver ui{driver};
    eng::AdSystem& ads = *driver.engine().system<eng::AdSystem>();
    std::vector<std::string> reports;

    // Call this before start, so that the first ready or error is recorded too. A finish line ends
    // in the number of the VideoFinish value: the tests below get 0 for a video that ran out, 1
    // for one closed early and 2 for one that could not be shown.
    void listen() {
        ads.video().setListener({
            .ready = [this](const std::string& p) { reports.push_back("ready " + p); },
            .error = [this](const std::string& m) { reports.push_back("error " + m); },
            .started = [this](const std::string& p) { reports.push_back("start " + p); },
            .finished =
                [this](const std::string& p, eng::VideoFinish r) {
                    reports.push_back("finish " + p + " " + std::to_string(static_cast<int>(r)));
                },
        });
    }
};

TEST_F(AdServicesTest, PlacementLoadsAfterTheDelayOnlyWhileOnline) {
    bool online = false;
    // The lambda reads the local by reference, so changing online later changes what the engine
    // sees without replacing the service.
    eng::services().online = [&] { return online; };
    listen();
    ads.video().start("game");
    // Longer than the load delay, so being offline is what keeps the placement from being ready.
    driver.seconds(3);
    EXPECT_FALSE(ads.video().isReady("Rewarded_Android"));
    online = true;
    // The two steps bracket the delay: not ready 1.4 s after going online, ready by 1.6 s. The 3 s
    // spent offline do not count towards it.
    driver.seconds(1.4f);
    EXPECT_FALSE(ads.video().isReady("Rewarded_Android"));
    driver.seconds(0.2f);
    EXPECT_TRUE(ads.video().isReady("Rewarded_Android"));
    EXPECT_NE(std::find(reports.begin(), reports.end(), "ready Rewarded_Android"), reports.end());
}

TEST_F(AdServicesTest, NoFillReportsAnErrorAndTriesAgain) {
    listen();
    // Set before start, so that the very first load already finds no advertisement.
    ads.video().forceFill(false);
    ads.video().start("game");
    driver.seconds(1.6f);
    EXPECT_FALSE(ads.video().isReady("Banner_Android"));
    EXPECT_NE(
        std::find(reports.begin(), reports.end(), "error no fill for placement Banner_Android"),
        reports.end());
    ads.video().forceFill(true);
    // Nothing asks for a new load here: the retry and its load delay both have to fit into these
    // 5.1 s.
    driver.seconds(5.1f);
    EXPECT_TRUE(ads.video().isReady("Banner_Android"));
}

TEST_F(AdServicesTest, VideoWatchedToTheEndCompletesClosedEarlySkips) {
    listen();
    ads.video().start("game");
    driver.seconds(2);
    // Drops the ready lines of the first load, because the comparison below expects the start line
    // to be the sole entry.
    reports.clear();
    ads.video().show("Rewarded_Android");
    ASSERT_NE(ads.video().showing(), nullptr);
    EXPECT_EQ(reports, std::vector<std::string>{"start Rewarded_Android"});
    EXPECT_FALSE(ads.video().isReady("Rewarded_Android"));  // used up
    // The player sees an advertisement; the placement's name is for the log alone.
    driver.frames(1);
    // Guards the loop: with no text drawn, the checks inside it would never run and the test would
    // pass without having looked at anything.
    bool anyText = false;
    const eng::DrawList& drawn = ui.drawn();
    for (const eng::DrawCommand& c : drawn.commands())
        if (c.kind == eng::DrawCommand::Kind::Text) {
            anyText = true;
            const std::string_view text = drawn.text(c);
            EXPECT_EQ(text.find("Rewarded"), std::string_view::npos) << text;
            EXPECT_EQ(text.find("Video ad"), std::string_view::npos) << text;
        }
    EXPECT_TRUE(anyText);
    driver.seconds(5.1f);
    EXPECT_EQ(reports.back(), "finish Rewarded_Android 0");
    EXPECT_EQ(driver.find("AdCard"), nullptr);

    driver.seconds(2);  // loaded again
    ads.video().show("Rewarded_Android");
    // One second is well short of the video's end, so the close button gives 1 where the run above
    // gave 0.
    driver.seconds(1);
    ASSERT_TRUE(ui.tap("AdCard/panel/btnClose"));
    driver.frames(1);
    EXPECT_EQ(reports.back(), "finish Rewarded_Android 1");
}

TEST_F(AdServicesTest, ShowingAnUnreadyPlacementFails) {
    listen();
    ads.video().start("game");
    // No time has passed since start, so the load is still pending. The failure is reported inside
    // show itself, before another frame runs.
    ads.video().show("Interstitial_Android");
    EXPECT_EQ(reports.back(), "finish Interstitial_Android 2");
    EXPECT_EQ(ads.video().showing(), nullptr);
}

TEST_F(AdServicesTest, UnitAdsFailToLoadOfflineAndRewardOnlyWhenWatched) {
    auto& units = ads.units();
    units.start("app");
    bool online = false;
    eng::services().online = [&] { return online; };
    auto inters = units.createInterstitial("unit/i");
    std::string failure;
    inters->addOnFailedToLoad([&](const std::string& e) { failure = e; });
    inters->loadAd({});
    driver.seconds(1.6f);
    EXPECT_EQ(failure, "network unreachable");

    online = true;
    const auto& reward = units.rewardedVideo();
    // Both counters run across the two showings below: closing early makes them 0 and 1, watching
    // to the end 1 and 2.
    int rewarded = 0, closed = 0;
    reward->addOnRewarded([&](const eng::AdReward&) { ++rewarded; });
    reward->addOnClosed([&] { ++closed; });
    reward->loadAd({}, "unit/r");
    driver.seconds(1.6f);
    ASSERT_TRUE(reward->isLoaded());
    ASSERT_TRUE(reward->show());
    driver.seconds(1);
    reward->card()->Close();
    driver.frames(1);
    EXPECT_EQ(rewarded, 0);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(reward->isLoaded());

    // A showing uses up the loaded ad, so it has to be loaded again before the second show.
    reward->loadAd({}, "unit/r");
    driver.seconds(1.6f);
    ASSERT_TRUE(reward->show());
    driver.seconds(5.1f);
    EXPECT_EQ(rewarded, 1);
    EXPECT_EQ(closed, 2);
}

TEST(AdConfigTest, ReadsTheAdsObjectAndKeepsDefaultsForTheRest) {
    const testsupport::ScratchDir scratch;
    const std::filesystem::path dir = scratch.path();
    const std::string file = (dir / "deployment.json").string();
    {
        // The inner block closes the stream, so the text is on disk before load reads it.
        std::ofstream out(file);
        out << R"({"mainScene": "Main", "ads": {"fillRate": 0.25, "videoSeconds": "long",
                   "rewardedUnitId": "unit/x"}})";
    }
    const eng::AdConfig c = eng::AdConfig::load(file);
    EXPECT_FLOAT_EQ(c.fillRate, 0.25f);
    EXPECT_EQ(c.rewardedUnitId, "unit/x");
    EXPECT_FLOAT_EQ(c.videoSeconds, eng::AdConfig{}.videoSeconds);  // wrong kind: default
    // A file that does not exist gives the defaults as well, with no exception.
    EXPECT_EQ(eng::AdConfig::load((dir / "missing.json").string()).unitAppId,
              eng::AdConfig{}.unitAppId);
}

}  // namespace
