#pragma once
// Carries out one advised purchase for the career bot. The bot decides what to buy (the spend
// advisor); an implementation decides how: straight on the managers, or by pressing the gym's
// and the shop's buttons, which takes several frames. The bot calls Apply once per frame with
// the same purchase until it is no longer busy.
#include "game/bot/SpendAdvisor.h"

namespace ringside {

class SpendActions {
  public:
    enum class Status { busy, done, failed };
    virtual ~SpendActions() = default;
    virtual Status Apply(const Purchase& purchase) = 0;
};

// On the managers, in one call, as the gym and the shop do it: the wallet pays the price, then
// the character manager trains the rate or unlocks and wears the item; wearing an owned item
// costs nothing. Fails, changing nothing, when a manager is missing or the coins fall short.
class ManagerSpendActions : public SpendActions {
  public:
    Status Apply(const Purchase& purchase) override;
};

}  // namespace ringside
