// The bookkeeper's purchases: the coins and what they buy are one commit, and a purchase the
// balance does not cover books nothing.
#include "game/progression/Bookkeeper.h"

#include <gtest/gtest.h>

#include "ProgressionFixture.h"
#include "game/progression/CurrencyManager.h"
#include "game/storage/XmlPath.h"
#include "game/support/Listening.h"

namespace ringside {
namespace {

using testing::ProgressionScene;

TEST(BookkeeperTest, APurchaseTakesItsPriceWithWhatItBuysOrNothingAtAll) {
    ProgressionScene s;
    CharacterManager& cm = *s.characters;
    CurrencyManager* wallet = s.root->add<CurrencyManager>();
    static double spent = 0;
    spent = 0;
    const testsupport::Listening<PurchaseBookedEvent> listening(
        +[](PurchaseBookedEvent booked) { spent += booked.price; });
    wallet->Collect(Currency::coin, 150);
    const int crit = cm.GetPlayerData()->critRate;

    EXPECT_FALSE(Bookkeeper::BookTraining(false, 200));  // too dear
    EXPECT_FALSE(Bookkeeper::BookPurchase(Atlas::hair, 1, 151));
    EXPECT_EQ(wallet->GetCurrency(Currency::coin), 150);
    EXPECT_EQ(cm.GetPlayerData()->critRate, crit);
    EXPECT_FALSE(cm.IsUnlocked(Atlas::hair, 1));
    EXPECT_EQ(spent, 0);

    EXPECT_TRUE(Bookkeeper::BookTraining(false, 100));
    EXPECT_TRUE(Bookkeeper::BookPurchase(Atlas::hair, 1, 50));
    EXPECT_EQ(wallet->GetCurrency(Currency::coin), 0);
    EXPECT_EQ(cm.GetPlayerData()->critRate, crit + 1);
    EXPECT_TRUE(cm.IsUnlocked(Atlas::hair, 1));
    EXPECT_EQ(spent, 150);
    // Both saved, and no journal left behind.
    EXPECT_EQ(XmlPath::GetByPlatform<CurrencyData>("currency_data").coin, 0);
    EXPECT_EQ(XmlPath::GetByPlatform<PlayerData>("player_data").critRate, crit + 1);
    EXPECT_FALSE(XmlPath::ExistsByPlatform("save_journal"));
}

}  // namespace
}  // namespace ringside
