#pragma once
// One ad object of the unit-based network (a banner view, an interstitial, the rewarded
// video): it loads a request for its unit identifier, which answers after loadSeconds of real
// time with an ad (by the fill rate) or with a failure, at once a failure when the device is
// offline at that moment. The network steps every object it made.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/AdRequest.h"

namespace eng {

class UnitAdNetwork;

class UnitAd : public std::enable_shared_from_this<UnitAd> {
  public:
    enum class State { Idle, Loading, Loaded, Failed, Showing, Destroyed };

    explicit UnitAd(UnitAdNetwork& network, std::string unitId)
        : network_(&network), unitId_(std::move(unitId)) {}
    virtual ~UnitAd() = default;
    UnitAd(const UnitAd&) = delete;
    UnitAd& operator=(const UnitAd&) = delete;

    const std::string& unitId() const { return unitId_; }
    State state() const { return state_; }
    bool isLoaded() const { return state_ == State::Loaded; }
    int loadCount() const { return loadCount_; }

    void loadAd(const AdRequest& request);
    void destroy();

    // Handlers are added, never replaced: each one added runs on every later report.
    void addOnLoaded(std::function<void()> handler) { onLoaded_.push_back(std::move(handler)); }
    void addOnFailedToLoad(std::function<void(const std::string&)> handler) {
        onFailedToLoad_.push_back(std::move(handler));
    }

    // Real seconds of this frame; called by the network.
    virtual void step(float dt);

  protected:
    // While an ad plays it keeps itself alive, even when its owner drops it.
    void keepAlive(bool on) { self_ = on ? shared_from_this() : nullptr; }
    void setUnitId(std::string id) { unitId_ = std::move(id); }
    void setState(State s) { state_ = s; }
    UnitAdNetwork& network() const { return *network_; }

  private:
    UnitAdNetwork* network_;  // the network outlives every object it makes
    std::string unitId_;
    State state_ = State::Idle;
    float waitSeconds_ = 0;
    int loadCount_ = 0;
    std::shared_ptr<UnitAd> self_;
    std::vector<std::function<void()>> onLoaded_;
    std::vector<std::function<void(const std::string&)>> onFailedToLoad_;
};

}  // namespace eng
