#pragma once
// Development scene helper: once the managers have started, sets both participants (the
// player on the left against the first champion) and starts a match at once.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace ringside {

class FightStarter : public eng::Behaviour {
  public:
    bool playerLeft = true;

    static void describe(eng::Fields<FightStarter>& f);
    // Sets the participants and raises Play; false when there is no character manager yet.
    bool StartMatch();

  protected:
    void onStarted() override;

  private:
    eng::Routine Begin();
};

}  // namespace ringside
