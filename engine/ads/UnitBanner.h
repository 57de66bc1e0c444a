#pragma once
// A banner view of the unit-based network: loaded by unit identifier, shown as a strip.
#include "engine/ads/AdBannerStrip.h"
#include "engine/ads/UnitAd.h"

namespace eng {

enum class AdSize { Banner };  // the standard 320 x 50 banner
enum class AdPosition { Bottom, Top };

class UnitBanner : public UnitAd {
  public:
    UnitBanner(UnitAdNetwork& network, std::string unitId, AdSize size, AdPosition position)
        : UnitAd(network, std::move(unitId)), size_(size), position_(position) {}
    ~UnitBanner() override;

    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }
    // Shown once loaded (at once if it already is); hidden until shown again.
    void show();
    void hide();
    bool wantsShown() const { return shown_; }
    bool visible() const { return static_cast<bool>(strip_); }

    void step(float dt) override;

  private:
    void removeStrip();
    AdSize size_;
    AdPosition position_;
    bool shown_ = false;
    Ref<AdBannerStrip> strip_;
};

}  // namespace eng
