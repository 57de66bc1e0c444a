#pragma once
// The league hub's buttons to the daily rewards, the fortune wheel and the quests, each with a
// badge shown while something waits there (a reward to claim, spins left, a quest done). It
// rides on the hub screen's root beside UILeage.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UiButton.h"

namespace ringside {

class HubRewards : public eng::Behaviour {
  public:
    eng::Ref<eng::UiButton> btnDaily, btnWheel, btnQuest;
    eng::Ref<eng::Node> badgeDaily, badgeWheel, badgeQuest;

    static void describe(eng::Fields<HubRewards>& f);

    static bool DailyWaiting();
    static bool WheelWaiting();
    static bool QuestWaiting();

  protected:
    void onActivated() override;
    void onFrame() override;

  private:
    bool bound_ = false;
};

}  // namespace ringside
