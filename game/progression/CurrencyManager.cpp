/*
 * Keeps the coin balance in memory and writes it to storage after each change. Activation loads
 * the record and then fires CurrencyEvent, so listeners read the loaded balance. Collect and Pay
 * end in Save, which writes only while SaveAllowed() permits, so a blocked save still leaves the
 * new balance in memory.
 */
#include "game/progression/CurrencyManager.h"

#include "game/core/Events.h"
#include "game/core/SaveGate.h"
#include "game/storage/XmlPath.h"

namespace ringside {

ENG_REGISTER_COMPONENT(CurrencyManager);

namespace {
constexpr const char* kKey = "currency_data";
}

void CurrencyManager::onActivated() {
    currencyData = CurrencyData{};
    XmlPath::TryLoadByPlatform(kKey, currencyData);
    // Coin labels already showing jump to the balance read instead of counting toward it.
    CurrencyEvent loaded{true};
    Eventon<CurrencyEvent>::Trigger(&loaded);
}

void CurrencyManager::Collect(Currency currency, int value) {
    if (currency == Currency::coin) currencyData.coin += value;
    Save();
}

// The subtraction is clamped: paying 8 from a balance of 5 gives -3, which is stored as 0.
void CurrencyManager::Pay(Currency currency, double value) {
    if (currency == Currency::coin) {
        currencyData.coin -= value;
        if (currencyData.coin <= 0) currencyData.coin = 0;
    }
    Save();
}

double CurrencyManager::GetCurrency(Currency currency) const {
    return currency == Currency::coin ? currencyData.coin : 0.0;
}

void CurrencyManager::Save() {
    if (SaveAllowed()) XmlPath::TrySaveByPlatform(kKey, currencyData);
}

}  // namespace ringside
