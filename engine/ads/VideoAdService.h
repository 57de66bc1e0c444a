#pragma once
// Stand-in for a placement-based video ad service. Started with a game identifier, it loads
// one ad per placement (the configured ones at start, any other on first ask): a load takes
// loadSeconds of real time while the device is online, then is filled by the fill rate or
// reports an error and tries again after retrySeconds. A shown placement plays a full-screen
// AdCard and loads again afterwards; the banner placement shows a strip and stays.
//
// Reports go to the one listener, from the frame step (never from inside a call).
#include <map>
#include <optional>
#include <string>

#include "engine/ads/AdBannerStrip.h"
#include "engine/ads/AdCard.h"
#include "engine/ads/AdConfig.h"
#include "engine/ads/VideoAdListener.h"

namespace eng {

enum class BannerPosition { BottomCenter, TopCenter };

class VideoAdService {
  public:
    explicit VideoAdService(AdConfig config) : config_(std::move(config)) {}

    void start(const std::string& gameId);
    bool started() const { return started_; }
    const std::string& gameId() const { return gameId_; }
    int startCount() const { return startCount_; }

    void setListener(VideoAdListener listener) { listener_ = std::move(listener); }

    bool isReady(const std::string& placement);
    // Plays the placement's ad. Not started, not ready or another ad on screen: reports an
    // error and a Failed finish.
    void show(const std::string& placement);
    void setBannerPosition(BannerPosition position) { bannerPosition_ = position; }
    // Shows the banner strip if the placement is ready (else reports an error).
    void showBanner(const std::string& placement);
    void hideBanner();
    bool bannerVisible() const { return static_cast<bool>(banner_); }

    // The ad on screen, or nullptr.
    AdCard* showing() const { return card_.get(); }
    const std::string& showingPlacement() const { return showingPlacement_; }

    // Real seconds of this frame.
    void step(float dt);

    AdConfig& config() { return config_; }
    // Forces every later fill decision (nullopt: back to the fill rate).
    void forceFill(std::optional<bool> fill) { forcedFill_ = fill; }

  private:
    struct Placement {
        bool ready = false;
        float waitSeconds = 0;  // until the pending load answers
    };
    Placement& placementOf(const std::string& name);
    void finish(const std::string& placement, VideoFinish result);
    void report(const std::string& message);

    AdConfig config_;
    VideoAdListener listener_;
    std::map<std::string, Placement> placements_;
    bool started_ = false;
    int startCount_ = 0;
    std::string gameId_;
    std::optional<bool> forcedFill_;

    BannerPosition bannerPosition_ = BannerPosition::BottomCenter;
    bool bannerWanted_ = false;
    std::string bannerPlacement_;
    Ref<AdBannerStrip> banner_;

    Ref<AdCard> card_;
    std::string showingPlacement_;
};

}  // namespace eng
