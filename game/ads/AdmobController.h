#pragma once
// Keeps the unit-based network started and one ad of each kind loaded whenever the device
// is online: started and requested on the first online frame, and again on the first online
// frame after every offline spell.
#include <memory>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/ads/BannerPlacement.h"
#include "game/ads/IntersPlacement.h"
#include "game/ads/RewardPlacement.h"

namespace ringside {

class AdmobController : public eng::Behaviour {
  public:
    bool isInited = false;  // started and requested since the device was last offline
    bool isNative = false;  // not read by the game
    static inline std::shared_ptr<BannerPlacement> bannerSample;
    static inline std::shared_ptr<IntersPlacement> intersSample;
    static inline std::shared_ptr<RewardPlacement> rewardSample;
    // Empty identifiers take the deployment settings.
    std::string gameId;
    std::string bannerSampleID, intersSampleID, rewardSampleID, nativeSampleID;

    static void describe(eng::Fields<AdmobController>& f);

    // The scene's controller (the first one found when not yet known), or nullptr.
    static AdmobController* Instance();

  protected:
    void onActivated() override { Config(); }
    void onFrame() override { Init(); }

  private:
    void Config();
    void Init();

    static inline eng::Ref<AdmobController> mInstance;
};

}  // namespace ringside
