#include <gtest/gtest.h>

#include <vector>

#include "game/core/Eventon.h"
#include "game/fight/FightEvents.h"
#include "game/fight/GameManager.h"
#include "game/fight/StoreData.h"
#include "game/storage/XmlPath.h"
#include "game/support/Listening.h"
#include "support/TestDriver.h"

namespace ringside::testing {
namespace {

TEST(GameManagerTest, RatingIsStoredInTheFileAndReadBackUnlessSavingIsOff) {
    eng::TestDriver driver;
    auto* game = driver.scene().createNode("GameManager")->add<GameManager>();
    driver.frames(1);
    EXPECT_EQ(game->GetRated(), -1) << "never rated";
    EXPECT_FALSE(XmlPath::ExistsByPlatform("store_data")) << "nothing written before a rating";

    // A low and then a top rating: both are the record, the file follows each one.
    for (int rate : {2, 4}) {
        SCOPED_TRACE(rate);
        game->OnRating(rate);
        EXPECT_EQ(game->GetRated(), rate);
        ASSERT_TRUE(XmlPath::ExistsByPlatform("store_data"));
        EXPECT_EQ(XmlPath::GetByPlatform<StoreData>("store_data").rated, rate);
    }

    // The next run starts from the file.
    game->storeData.rated = -1;
    game->LoadStoreData();
    EXPECT_EQ(game->GetRated(), 4);

    // With saving off the rating still changes, but the file keeps the old one.
    game->isSave = false;
    game->OnRating(1);
    EXPECT_EQ(game->GetRated(), 1);
    EXPECT_EQ(XmlPath::GetByPlatform<StoreData>("store_data").rated, 4);
}

int interstitials = 0;
void CountInterstitial(InterstitialDueEvent) {
    ++interstitials;
}

TEST(GameManagerTest, InterstitialAfterTheThirdAndSixthFinishedMatchOnly) {
    eng::TestDriver driver;
    auto* game = driver.scene().createNode("GameManager")->add<GameManager>();
    driver.frames(1);
    const testsupport::Listening<InterstitialDueEvent> listening(&CountInterstitial);
    interstitials = 0;
    std::vector<int> askedAfter;
    // Seven matches go one past the sixth, so a request straight after it would show too.
    for (int match = 1; match <= 7; ++match) {
        const int before = interstitials;
        game->SetGame();
        // A match is listed once however many requests it raised; the total of 2 below rules out
        // doubles.
        if (interstitials != before) askedAfter.push_back(match);
    }
    EXPECT_EQ(askedAfter, (std::vector<int>{3, 6}));
    EXPECT_EQ(interstitials, 2);
}

}  // namespace
}  // namespace ringside::testing
