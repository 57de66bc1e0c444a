/*
 * Holds the balance in memory; each Collect or Pay changes it and then goes through Save, which
 * stores it and tells listeners.
 */
#include "game/progression/CurrencyManager.h"

#include "game/core/Eventon.h"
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
}

void CurrencyManager::Collect(Currency currency, int value) {
    if (currency == Currency::coin) currencyData.coin += value;
    Save();
}

void CurrencyManager::Pay(Currency currency, double value) {
    if (currency == Currency::coin) {
        currencyData.coin -= value;
        // Paying 30 from a balance of 20 leaves 0, not -10.
        if (currencyData.coin <= 0) currencyData.coin = 0;
    }
    Save();
}

double CurrencyManager::GetCurrency(Currency currency) const {
    return currency == Currency::coin ? currencyData.coin : 0.0;
}

void CurrencyManager::Save() {
    if (SaveAllowed()) XmlPath::TrySaveByPlatform(kKey, currencyData);
    // Raised even when saving is not allowed, so that displays follow the balance in memory.
    Eventon<CurrencyData>::Trigger(&currencyData);
}

}  // namespace ringside
