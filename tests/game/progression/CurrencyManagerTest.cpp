/*
 * Takes one wallet through collecting, overpaying and reloading, and counts the balance events
 * heard along the way.
 */
#include <gtest/gtest.h>

#include "engine/platform/FileSystem.h"
#include "engine/platform/Services.h"
#include "game/core/Events.h"
#include "game/progression/CurrencyManager.h"
#include "support/TestDriver.h"

using namespace ringside;

namespace {

struct Listener {
    int heard = 0;
    bool update = false;
    // Counts the events but keeps the flag of the last one only.
    void On(CurrencyEvent* e) {
        ++heard;
        update = e->isUpdate;
    }
};

TEST(CurrencyManagerTest, CollectPayNeverBelowZeroAndSavesAcrossRuns) {
    eng::TestDriver driver;
    eng::Node* n = driver.scene().createNode("wallet");
    auto* wallet = n->add<CurrencyManager>();
    Listener listener;
    // The event is static and the handler points at a local listener, so it has to be removed
    // again before the test returns.
    Eventon<CurrencyEvent>::EventStatic += MakeHandler(&listener, &Listener::On);
    wallet->Collect(Currency::coin, 50);
    const std::string file = eng::services().paths.persistentDataDir + "currency_data.xml";
    EXPECT_TRUE(eng::FileSystem::exists(file));
    EXPECT_EQ(wallet->GetCurrency(Currency::coin), 50);
    // Paying 80 out of 50 stops at 0 and not at -30.
    wallet->Pay(Currency::coin, 80);
    EXPECT_EQ(wallet->GetCurrency(Currency::coin), 0);
    EXPECT_EQ(listener.heard, 0) << "labels count toward what is paid and collected";
    EXPECT_EQ(wallet->GetCurrency(static_cast<Currency>(3)), 0);

    wallet->Collect(Currency::coin, 120);
    n->setActive(false);
    n->setActive(true);  // loads again from the file
    EXPECT_EQ(wallet->GetCurrency(Currency::coin), 120);
    EXPECT_EQ(listener.heard, 1) << "a balance read from the record is shown at once";
    EXPECT_TRUE(listener.update);
    Eventon<CurrencyEvent>::EventStatic -= MakeHandler(&listener, &Listener::On);
}

}  // namespace
