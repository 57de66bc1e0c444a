#pragma once
// Carries out one advised purchase for the career bot. The bot decides what to buy (the spend
// advisor); an implementation decides how, such as pressing the gym's and the shop's buttons,
// which takes many frames. The bot calls Apply with the same purchase on each of its steps
// (after a tap, once the screens have settled) until it is no longer busy.
#include "game/bot/SpendAdvisor.h"

namespace ringside {

class SpendActions {
  public:
    enum class Status { busy, done, failed };
    virtual ~SpendActions() = default;
    virtual Status Apply(const Purchase& purchase) = 0;
};

}  // namespace ringside
