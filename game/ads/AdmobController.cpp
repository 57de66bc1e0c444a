/*
 * Sets up the unit-based network in two steps. On activation Config builds one placement per ad
 * kind and hands it to the matching adapter; from then on Init is tried on each frame and, once
 * online, starts the network and has the adapters load. Config has to come first, because the
 * requests walk the adapters' lists.
 */
#include "game/ads/AdmobController.h"

#include "engine/ads/AdSystem.h"
#include "engine/core/Scene.h"
#include "game/ads/AdController.h"
#include "game/ads/AdmobBanner.h"
#include "game/ads/AdmobInterstitial.h"
#include "game/ads/AdmobReward.h"

namespace ringside {

ENG_REGISTER_COMPONENT(AdmobController);

namespace {

// Answers a reference to one of its arguments, so neither may be a temporary that ends before the
// result is used.
const std::string& orDefault(const std::string& value, const std::string& fallback) {
    return value.empty() ? fallback : value;
}

}  // namespace

void AdmobController::describe(eng::Fields<AdmobController>& f) {
    f.add("isNative", &AdmobController::isNative);
    f.add("gameId", &AdmobController::gameId);
    f.add("bannerSampleID", &AdmobController::bannerSampleID);
    f.add("intersSampleID", &AdmobController::intersSampleID);
    f.add("rewardSampleID", &AdmobController::rewardSampleID);
    f.add("nativeSampleID", &AdmobController::nativeSampleID);
}

AdmobController* AdmobController::Instance() {
    if (!mInstance)
        if (eng::Scene* scene = eng::Scene::current())
            mInstance = scene->findActive<AdmobController>();
    return mInstance.get();
}

void AdmobController::Config() {
    // Used when there is no ad system. The reference below may bind to this local, so it has to
    // live as long as config does.
    const eng::AdConfig defaults;
    eng::AdSystem* ads = eng::AdSystem::current();
    const eng::AdConfig& config = ads ? ads->units().config() : defaults;

    auto banner = std::make_shared<BannerPlacement>();
    banner->id = orDefault(bannerSampleID, config.bannerUnitId);
    // On a later activation with the same identifier this answers the placement listed the first
    // time, so the sample keeps the view it already holds.
    bannerSample = AdmobBanner::Init(banner);

    auto inters = std::make_shared<IntersPlacement>();
    inters->id = orDefault(intersSampleID, config.interstitialUnitId);
    intersSample = AdmobInterstitial::Init(inters);

    auto reward = std::make_shared<RewardPlacement>();
    reward->id = orDefault(rewardSampleID, config.rewardedUnitId);
    rewardSample = AdmobReward::Init(reward);
}

void AdmobController::Init() {
    if (!AdController::IsConnecting()) {
        isInited = false;
        return;
    }
    if (isInited) return;
    eng::AdSystem* ads = eng::AdSystem::current();
    // isInited stays false here, so the next online frame tries again.
    if (!ads) return;
    ads->units().start(orDefault(gameId, ads->units().config().unitAppId));
    AdmobReward::Request();
    AdmobInterstitial::Request();
    AdmobBanner::Request();
    isInited = true;
}

}  // namespace ringside
