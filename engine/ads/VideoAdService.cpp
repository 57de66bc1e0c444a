/*
 * Runs ads by placement: a placement waits out its load, becomes ready, is used up by show() and
 * then loads again. step() restores a lost banner, settles a finished card and advances the loads,
 * in that order. showingPlacement_ links show() to the step() that reports the outcome, and is
 * empty while no video plays.
 */
#include "engine/ads/VideoAdService.h"

#include "engine/ads/AdFill.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/platform/Services.h"

namespace eng {

// Only the first call sets up the placements; later ones just replace the identifier and add to
// the count.
void VideoAdService::start(const std::string& gameId) {
    gameId_ = gameId;
    ++startCount_;
    if (started_) return;
    started_ = true;
    for (const std::string& name : config_.videoPlacements) placementOf(name);
}

// An unknown name gets an entry with a full load wait, so even asking isReady() about it sets it
// loading.
VideoAdService::Placement& VideoAdService::placementOf(const std::string& name) {
    auto [it, added] = placements_.try_emplace(name);
    if (added) it->second.waitSeconds = config_.loadSeconds;
    return it->second;
}

bool VideoAdService::isReady(const std::string& placement) {
    if (!started_) return false;
    return placementOf(placement).ready;
}

void VideoAdService::report(const std::string& message) {
    if (listener_.error) listener_.error(message);
}

void VideoAdService::finish(const std::string& placement, VideoFinish result) {
    if (listener_.finished) listener_.finished(placement, result);
}

// Each refusal reports an error and then finishes as Failed, so a caller waiting for the finished
// report still gets one.
void VideoAdService::show(const std::string& placement) {
    if (!started_) {
        report("the video service is not started");
        finish(placement, VideoFinish::Failed);
        return;
    }
    Placement& p = placementOf(placement);
    Scene* scene = Scene::current();
    if (!p.ready || !scene) {
        report("placement " + placement + " is not ready");
        finish(placement, VideoFinish::Failed);
        return;
    }
    if (AdCard::AnyOpen(*scene)) {
        report("another ad is on screen");
        finish(placement, VideoFinish::Failed);
        return;
    }
    // The ad is used up: the next one loads once this one is over.
    p.ready = false;
    p.waitSeconds = config_.loadSeconds;
    showingPlacement_ = placement;
    card_ = AdCard::Open(*scene, config_.videoSeconds, "Video ad \xC2\xB7 " + placement);
    if (listener_.started) listener_.started(placement);
}

// Unlike show(), this leaves the placement ready. A refused call does not touch a banner already
// up.
void VideoAdService::showBanner(const std::string& placement) {
    if (!started_ || !placementOf(placement).ready) {
        report("banner placement " + placement + " is not ready");
        return;
    }
    bannerWanted_ = true;
    bannerPlacement_ = placement;
    // Removing the old strip first keeps a repeated call from leaving two. If there is no scene
    // now, step() opens the banner later.
    if (banner_) destroy(banner_->node());
    banner_.reset();
    if (Scene* scene = Scene::current())
        banner_ = AdBannerStrip::Open(*scene, "Advertisement",
                                      bannerPosition_ == BannerPosition::TopCenter);
}

void VideoAdService::hideBanner() {
    // Without this step() would open the strip again.
    bannerWanted_ = false;
    if (banner_) destroy(banner_->node());
    banner_.reset();
}

void VideoAdService::step(float dt) {
    if (!started_) return;
    // A new scene took the banner with the old one: it comes back in the new scene.
    if (bannerWanted_ && !banner_)
        if (Scene* scene = Scene::current())
            banner_ = AdBannerStrip::Open(*scene, "Advertisement",
                                          bannerPosition_ == BannerPosition::TopCenter);

    if (!showingPlacement_.empty()) {
        AdCard* card = card_.get();
        // A card that is gone without having ended, for example with its scene, is reported as
        // Skipped.
        if (!card || card->ended()) {
            const bool watched = card && card->watchedToEnd();
            if (card) destroy(card->node());
            card_.reset();
            // Emptied before the report, so a finished handler that calls show() does not have its
            // new placement wiped afterwards.
            const std::string placement = std::exchange(showingPlacement_, {});
            finish(placement, watched ? VideoFinish::Completed : VideoFinish::Skipped);
        }
    }

    // Placed after the card check, so a playing ad is still settled while offline.
    if (!services().isOnline()) return;  // loads only move on while the device is online
    for (auto& [name, p] : placements_) {
        if (p.ready || name == showingPlacement_) continue;
        p.waitSeconds -= dt;
        if (p.waitSeconds > 1e-4f) continue;
        if (rollFill(config_.fillRate, forcedFill_)) {
            p.ready = true;
            if (listener_.ready) listener_.ready(name);
        } else {
            // With the defaults a placement gets its first answer after 1.5 seconds online, and
            // after no fill tries again 5 seconds later.
            p.waitSeconds = config_.retrySeconds;
            report("no fill for placement " + name);
        }
    }
}

}  // namespace eng
