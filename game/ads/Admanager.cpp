/*
 * Shows ads when requests arrive on the bus, and turns the video service's callbacks into outcomes
 * for AdController. Starting the component makes it the current manager, subscribes it, starts the
 * service and installs the callbacks. Each request handler checks that it belongs to the current
 * manager before playing. Only reports about the rewarded placement are passed on.
 */
#include "game/ads/Admanager.h"

#include "engine/ads/AdSystem.h"
#include "engine/platform/Log.h"
#include "game/ads/AdController.h"

namespace ringside {

ENG_REGISTER_COMPONENT(Admanager);

namespace {

// Looked up on each use instead of cached; callers must handle null, which means no AdSystem is
// running.
eng::VideoAdService* service() {
    eng::AdSystem* ads = eng::AdSystem::current();
    return ads ? &ads->video() : nullptr;
}

}  // namespace

void Admanager::describe(eng::Fields<Admanager>& f) {
    f.add("gameId", &Admanager::gameId);
}

void Admanager::onStarted() {
    // The last manager to start takes over; earlier ones stay subscribed but fail the instance()
    // check in their handlers.
    mInstance = this;
    interstitialDue_.Listen();
    resultShown_.Listen();
    rewardedVideoWanted_.Listen();
    eng::VideoAdService* video = service();
    if (!video) {
        eng::logWarning("Admanager: no ad services in this engine; ads are off");
        return;
    }
    video->start(gameId.empty() ? video->config().videoGameId : gameId);
    // The service holds these callbacks and may outlive the component, so they capture a Ref and
    // test it before each call.
    const eng::Ref<Admanager> self = this;
    video->setListener({
        .ready =
            [self](const std::string& p) {
                if (self) self->OnReady(p);
            },
        .error =
            [self](const std::string& m) {
                if (self) self->OnError(m);
            },
        .started =
            [self](const std::string& p) {
                if (self) self->OnVideoStart(p);
            },
        .finished =
            [self](const std::string& p, eng::VideoFinish r) {
                if (self) self->OnVideoFinish(p, r);
            },
    });
    ShowBaner();
}

void Admanager::onDestroyed() {
    // A newer manager may already have replaced this one, and its registration must survive this
    // teardown.
    if (mInstance.get() == this) mInstance.reset();
    interstitialDue_.Stop();
    resultShown_.Stop();
    rewardedVideoWanted_.Stop();
}

// Only the scene's manager (the one begun last) plays: a second one heard the same request.
void Admanager::OnInterstitialDue(InterstitialDueEvent) {
    if (instance() == this) PlayAd();
}

void Admanager::OnResultShown(ResultShownEvent) {
    if (instance() == this) PlayRewardedAd();
}

void Admanager::OnRewardedVideoWanted(RewardedVideoWantedEvent) {
    if (instance() == this) PlayRewardedAd();
}

void Admanager::PlayAd() {
    eng::VideoAdService* video = service();
    if (video && video->isReady(kInterstitial)) video->show(kInterstitial);
}

void Admanager::PlayRewardedAd() {
    eng::VideoAdService* video = service();
    if (video && video->isReady(kRewarded))
        video->show(kRewarded);
    else
        eng::logInfo("Rewarded ad is not ready!");
}

void Admanager::ShowBaner() {
    eng::VideoAdService* video = service();
    if (!video) return;
    if (!video->isReady(kBanner)) {
        // RetryBanner waits, then calls back here, so the two keep polling until the banner is
        // ready or the service is gone.
        startRoutine(RetryBanner());
        return;
    }
    video->setBannerPosition(eng::BannerPosition::BottomCenter);
    video->showBanner(kBanner);
}

eng::Routine Admanager::RetryBanner() {
    co_await eng::Wait{kBannerRetry};
    ShowBaner();
}

void Admanager::OnReady(const std::string&) {
    eng::logInfo("ADS ARE READY!");
}

void Admanager::OnError(const std::string& message) {
    eng::logInfo("ERROR: " + message);
}

void Admanager::OnVideoStart(const std::string& placement) {
    eng::logInfo("VIDEO STARTED");
    // Reopens the gate that the previous outcome closed; without this, the result of this video
    // would be dropped.
    if (placement == kRewarded) AdController::OnAdState(AdState::showed);
}

void Admanager::OnVideoFinish(const std::string& placement, eng::VideoFinish result) {
    // An interstitial's finish must stop here, or it would be published as the outcome of a
    // rewarded video.
    if (placement != kRewarded) return;
    switch (result) {
        case eng::VideoFinish::Completed:
            eng::logInfo("PLAYER SHOULD BE REWARDED!");
            AdController::OnAdState(AdState::finished);
            break;
        case eng::VideoFinish::Skipped:
            AdController::OnAdState(AdState::skipped);
            break;
        case eng::VideoFinish::Failed:
            AdController::OnAdState(AdState::failed);
            break;
    }
}

}  // namespace ringside
