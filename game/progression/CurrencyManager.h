#pragma once
// The wallet: the coin balance, stored as "currency_data".
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "game/progression/Currency.h"
#include "game/progression/CurrencyData.h"

namespace ringside {

class CurrencyManager : public eng::Behaviour {
  public:
    CurrencyData currencyData;

    static void describe(eng::Fields<CurrencyManager>&) {}

    // Adds coins, then saves.
    void Collect(Currency currency, int value);
    // Takes coins (never below 0), then saves. Callers check the balance first.
    void Pay(Currency currency, double value);
    double GetCurrency(Currency currency) const;

  protected:
    void onActivated() override;

  private:
    void Save();
};

}  // namespace ringside
