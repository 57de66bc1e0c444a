#pragma once
// What the ad layer hears on the bus for the whole run: a fighter's knock-out becomes the
// revive offer or the result (KnockOut.h). Made once where the game starts its scene (see
// app/main.cpp), before the first scene loads; its subscriptions end with it, so a second
// game put together in one process hears each event once.
#include "game/core/EventListener.h"
#include "game/core/Events.h"

namespace ringside {

class AdWiring {
  public:
    AdWiring();
    AdWiring(const AdWiring&) = delete;
    AdWiring& operator=(const AdWiring&) = delete;

  private:
    EventListener<UnitDeathEvent> knockOut_;
};

}  // namespace ringside
