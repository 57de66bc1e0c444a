#pragma once
// The engine's part of advertising: both stand-in ad services, stepped once per frame in
// real time (ads load and play on while the game is paused). The app adds it with the
// deployment settings; tests add one with their own.
#include "engine/ads/AdConfig.h"
#include "engine/ads/UnitAdNetwork.h"
#include "engine/ads/VideoAdService.h"
#include "engine/core/System.h"

namespace eng {

class AdSystem : public System {
  public:
    explicit AdSystem(const AdConfig& config = AdConfig{}) : video_(config), units_(config) {}
    // The system of the running engine, or nullptr.
    static AdSystem* current();

    VideoAdService& video() { return video_; }
    UnitAdNetwork& units() { return units_; }

    void frameBegin(Engine& engine) override;

  private:
    VideoAdService video_;
    UnitAdNetwork units_;
};

}  // namespace eng
