#pragma once
// The coin label: shows the wallet's balance in the short number format and, when the balance
// changes, counts toward it a step per frame instead of jumping. Coins still flying toward the
// label (Withhold) are left out of what it counts to until they land (Release).
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/ui/UiText.h"
#include "game/core/EventListener.h"
#include "game/core/Events.h"
#include "game/core/ToggleBehaviour.h"
#include "game/progression/Currency.h"

namespace ringside {

class TxtCurrency : public ToggleBehaviour {
  public:
    double curren = 0;                   // the amount shown now
    Currency currency = Currency::coin;  // which balance the label follows

    static void describe(eng::Fields<TxtCurrency>& f);

    // Leaves amount out of the balance the label counts to, until Release gives it back.
    void Withhold(double amount) { withheld_ += amount; }
    void Release(double amount) { withheld_ = withheld_ > amount ? withheld_ - amount : 0; }
    double Withheld() const { return withheld_; }

    // The step from `shown` toward `balance`: a tenth of the gap, at least 1 below a gap of 20.
    static double Next(double shown, double balance);

  protected:
    void OnAppear() override;
    void OnCyclic() override;
    void OnDisappear() override;
    void onStarted() override;

  private:
    void OnCurrency(CurrencyEvent* event);
    eng::UiText* Text();

    eng::Ref<eng::UiText> mText;
    double withheld_ = 0;

  private:
    // The bus subscriptions, on while the behaviour is active.
    EventListener<CurrencyEvent> currencyListener_{this, &TxtCurrency::OnCurrency};
};

}  // namespace ringside
