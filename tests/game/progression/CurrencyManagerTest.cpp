/*
 * Drives a CurrencyManager through collecting, overpaying and a reload, and checks the balance,
 * the saved file and the events raised. The listener joins the shared static event channel before
 * the first collect, so that both changes are counted, and leaves it at the end because it lives
 * on the test's stack.
 */
#include <gtest/gtest.h>

#include "engine/platform/FileSystem.h"
#include "engine/platform/Services.h"
#include "game/core/Eventon.h"
#include "game/progression/CurrencyManager.h"
#include "support/TestDriver.h"

using namespace ringside;

namespace {

struct Listener {
    int heard = 0;
    double last = -1;
    void On(CurrencyData* d) {
        ++heard;
        last = d->coin;
    }
};

TEST(CurrencyManagerTest, CollectPayNeverBelowZeroAndSavesAcrossRuns) {
    eng::TestDriver driver;
    eng::Node* n = driver.scene().createNode("wallet");
    auto* wallet = n->add<CurrencyManager>();
    Listener listener;
    Eventon<CurrencyData>::EventStatic += MakeHandler(&listener, &Listener::On);
    wallet->Collect(Currency::coin, 50);
    const std::string file = eng::services().paths.persistentDataDir + "currency_data.xml";
    EXPECT_TRUE(eng::FileSystem::exists(file));
    EXPECT_EQ(wallet->GetCurrency(Currency::coin), 50);
    // 50 - 80 would be -30: the balance stops at 0, and the change is still announced as the
    // second event.
    wallet->Pay(Currency::coin, 80);
    EXPECT_EQ(wallet->GetCurrency(Currency::coin), 0);
    EXPECT_EQ(listener.heard, 2);
    EXPECT_EQ(listener.last, 0);
    EXPECT_EQ(wallet->GetCurrency(static_cast<Currency>(3)), 0);

    wallet->Collect(Currency::coin, 120);
    n->setActive(false);
    n->setActive(true);  // loads again from the file
    EXPECT_EQ(wallet->GetCurrency(Currency::coin), 120);
    Eventon<CurrencyData>::EventStatic -= MakeHandler(&listener, &Listener::On);
}

}  // namespace
