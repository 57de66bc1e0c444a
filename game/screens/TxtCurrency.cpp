/*
 * Moves the shown amount toward the wallet's balance less the withheld coins. The start sets it
 * directly, each cyclic pass takes one step from Next and writes the text, and a currency event
 * marked as an update jumps to the target. The bus is heard only between OnAppear and OnDisappear.
 */
#include "game/screens/TxtCurrency.h"

#include <limits>

#include <cstdint>

#include "engine/core/Node.h"
#include "game/core/GameConfig.h"
#include "game/core/Singleton.h"
#include "game/progression/CurrencyManager.h"

namespace ringside {

void TxtCurrency::describe(eng::Fields<TxtCurrency>& f) {
    f.add("curren", &TxtCurrency::curren);
    f.addEnum("currency", &TxtCurrency::currency, {{"coin", Currency::coin}});
}
ENG_REGISTER_COMPONENT(TxtCurrency);

eng::UiText* TxtCurrency::Text() {
    if (!mText) mText = get<eng::UiText>();
    return mText.get();
}

// From 100 toward 150 the gap of 50 gives 500 / 100 = 5, so 105 is shown next; a gap of 19 gives
// 190, below 200, and so a step of 1.
double TxtCurrency::Next(double shown, double balance) {
    auto stepFor = [](double gap) {
        // Truncated to whole coins; a gap past the 32-bit range counts as its top, and the
        // tenfold is taken in 64 bits so neither step can overflow.
        constexpr double kTop = std::numeric_limits<std::int32_t>::max();
        const std::int64_t d =
            gap >= kTop ? std::numeric_limits<std::int32_t>::max() : static_cast<std::int32_t>(gap);
        return static_cast<double>(10 * d < 200 ? 1 : (10 * d) / 100);
    };
    if (shown < balance) {
        shown += stepFor(balance - shown);
        // A gap of 0.5 still takes a step of 1, so without this clamp the amount would swing
        // around the balance.
        if (shown >= balance) shown = balance;
    } else if (shown > balance) {
        shown -= stepFor(shown - balance);
        if (shown <= balance) shown = balance;
    }
    return shown;
}

void TxtCurrency::OnAppear() {
    currencyListener_.Listen();
}

void TxtCurrency::OnDisappear() {
    currencyListener_.Stop();
}

void TxtCurrency::onStarted() {
    // The first look shows the balance as it is, without counting.
    if (CurrencyManager* wallet = Singleton<CurrencyManager>::Instance())
        curren = wallet->GetCurrency(currency) - withheld_;
}

void TxtCurrency::OnCyclic() {
    CurrencyManager* wallet = Singleton<CurrencyManager>::Instance();
    if (!wallet) return;
    curren = Next(curren, wallet->GetCurrency(currency) - withheld_);
    if (eng::UiText* text = Text()) text->setText(GameConfig::GetCurrency(curren));
}

void TxtCurrency::OnCurrency(CurrencyEvent* event) {
    if (!event || !event->isUpdate) return;
    if (CurrencyManager* wallet = Singleton<CurrencyManager>::Instance())
        curren = wallet->GetCurrency(currency) - withheld_;
}

}  // namespace ringside
