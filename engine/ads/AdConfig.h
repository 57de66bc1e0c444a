#pragma once
// Deployment settings of the two stand-in ad services: identifiers, how often an ad request
// is filled and how long things take. Read from the "ads" object of the deployment config
// file; every key is optional and falls back to the working default below.
#include <string>
#include <vector>

namespace eng {

struct AdConfig {
    // Placement-based video service.
    std::string videoGameId = "rs-video-0000000";
    std::vector<std::string> videoPlacements = {"Banner_Android", "Interstitial_Android",
                                                "Rewarded_Android"};
    // Unit-based network.
    std::string unitAppId = "rs-app~0000000000";
    std::string bannerUnitId = "rs-unit/banner";
    std::string interstitialUnitId = "rs-unit/interstitial";
    std::string rewardedUnitId = "rs-unit/rewarded";
    std::string nativeUnitId = "rs-unit/native";

    float fillRate = 1.0f;      // 0..1, chance that a finished load has an ad
    float loadSeconds = 1.5f;   // real seconds online from a request to its answer
    float retrySeconds = 5.0f;  // placement service: real seconds before trying again after no fill
    float videoSeconds = 5.0f;  // real seconds of a full-screen video ad
    float interstitialSeconds = 3.0f;  // real seconds of a unit-network interstitial

    // Reads the "ads" object of a deployment config file. A missing file or key keeps the
    // default; an unreadable file or a value of the wrong kind is logged and kept default.
    static AdConfig load(const std::string& file);
    // The deployment config file of the bundled content ("Config/deployment.json").
    static AdConfig loadDeployment();
};

}  // namespace eng
