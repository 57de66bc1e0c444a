#pragma once
// The full-screen kinds of the unit-based network (interstitial, rewarded video): show()
// plays a loaded ad as an AdCard; when the card ends the ad is used up, the closed handlers
// run, and, for a card watched to its end, the reward handlers first.
#include <functional>
#include <vector>

#include "engine/ads/AdCard.h"
#include "engine/ads/UnitAd.h"

namespace eng {

class UnitFullScreenAd : public UnitAd {
  public:
    using UnitAd::UnitAd;
    ~UnitFullScreenAd() override;

    // False (nothing shown) unless loaded and nothing else is on screen.
    bool show();
    AdCard* card() const { return card_.get(); }

    void addOnClosed(std::function<void()> handler) { onClosed_.push_back(std::move(handler)); }

    void step(float dt) override;

  protected:
    virtual float seconds() const = 0;
    virtual const char* caption() const = 0;
    // The card was watched to its end.
    virtual void watched() {}

  private:
    Ref<AdCard> card_;
    std::vector<std::function<void()>> onClosed_;
};

}  // namespace eng
