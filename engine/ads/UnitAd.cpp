/*
 * Runs the load cycle of a unit ad: loadAd() starts a wait, and step() counts it down and settles
 * it as Loaded or Failed.
 */
#include "engine/ads/UnitAd.h"

#include "engine/ads/AdFill.h"
#include "engine/ads/UnitAdNetwork.h"
#include "engine/platform/Services.h"

namespace eng {

// Calling this while loading or loaded starts over with a full wait, and a loaded ad stops being
// ready.
void UnitAd::loadAd(const AdRequest&) {
    if (state_ == State::Destroyed || state_ == State::Showing) return;
    ++loadCount_;
    state_ = State::Loading;
    waitSeconds_ = network_->config().loadSeconds;
}

void UnitAd::destroy() {
    state_ = State::Destroyed;
}

void UnitAd::step(float dt) {
    if (state_ != State::Loading) return;
    waitSeconds_ -= dt;
    if (waitSeconds_ > 1e-4f) return;
    std::string error;
    // Checked only when the wait is over, so a connection lost and regained meanwhile does no
    // harm.
    if (!network_->started())
        error = "the network is not started";
    else if (!services().isOnline())
        error = "network unreachable";
    else if (!rollFill(network_->config().fillRate, network_->forcedFill()))
        error = "no fill";
    if (error.empty()) {
        // Set before the handlers run, so they already see the ad as loaded.
        state_ = State::Loaded;
        const auto handlers = onLoaded_;  // a handler may add more
        for (const auto& h : handlers) h();
    } else {
        state_ = State::Failed;
        const auto handlers = onFailedToLoad_;
        for (const auto& h : handlers) h(error);
    }
}

}  // namespace eng
