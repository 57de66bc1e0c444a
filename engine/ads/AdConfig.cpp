/*
 * Turns the "ads" object of a JSON file into an AdConfig. load() starts from the struct's defaults
 * and overwrites them one key at a time, so a value of the wrong type costs only its own setting.
 * A missing file, object or key passes silently, while a parse failure or a wrong type leaves a
 * warning in the log.
 */
#include "engine/ads/AdConfig.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetStore.h"
#include "engine/platform/Log.h"
#include "engine/platform/Services.h"

namespace eng {

namespace {

using Json = nlohmann::json;

// The default is whatever out already holds, so it must be set before the call. An empty text is
// accepted as a value.
void read(const Json& ads, const char* key, std::string& out, const std::string& file) {
    if (!ads.contains(key)) return;
    if (ads[key].is_string())
        out = ads[key].get<std::string>();
    else
        logWarning(file + ": ads." + key + " must be a text; the default is kept");
}

// Out-of-range numbers are clamped without a warning: a fillRate of 1.5 becomes 1 and a
// loadSeconds of -3 becomes 0.
void read(const Json& ads, const char* key, float& out, float min, float max,
          const std::string& file) {
    if (!ads.contains(key)) return;
    if (ads[key].is_number())
        out = std::clamp(ads[key].get<float>(), min, max);
    else
        logWarning(file + ": ads." + key + " must be a number; the default is kept");
}

}  // namespace

AdConfig AdConfig::load(const std::string& file) {
    AdConfig config;
    std::error_code ec;
    // With an error_code this check returns false instead of throwing when the path cannot be
    // examined, so that case ends in the defaults too.
    if (!std::filesystem::exists(file, ec)) return config;
    Json root;
    try {
        root = parseJsonFile(file);
    } catch (const AssetError& e) {
        logWarning(std::string(e.what()) + "; the ads use their default settings");
        return config;
    }
    if (!root.is_object() || !root.contains("ads")) return config;
    const Json& ads = root["ads"];
    if (!ads.is_object()) {
        logWarning(file + ": \"ads\" must be an object; the ads use their defaults");
        return config;
    }
    read(ads, "videoGameId", config.videoGameId, file);
    read(ads, "unitAppId", config.unitAppId, file);
    read(ads, "bannerUnitId", config.bannerUnitId, file);
    read(ads, "interstitialUnitId", config.interstitialUnitId, file);
    read(ads, "rewardedUnitId", config.rewardedUnitId, file);
    read(ads, "nativeUnitId", config.nativeUnitId, file);
    if (ads.contains("videoPlacements")) {
        const Json& list = ads["videoPlacements"];
        // The list is taken whole or not at all: one entry that is not a text keeps the default
        // list. An empty list passes the test and replaces the default with no placements.
        if (list.is_array() &&
            std::all_of(list.begin(), list.end(), [](const Json& j) { return j.is_string(); }))
            config.videoPlacements = list.get<std::vector<std::string>>();
        else
            logWarning(file + ": ads.videoPlacements must be a list of texts; the default is kept");
    }
    read(ads, "fillRate", config.fillRate, 0.0f, 1.0f, file);
    // Zero is allowed for the durations; a request then gets its answer on the next step that
    // handles it.
    read(ads, "loadSeconds", config.loadSeconds, 0.0f, 600.0f, file);
    read(ads, "retrySeconds", config.retrySeconds, 0.0f, 600.0f, file);
    read(ads, "videoSeconds", config.videoSeconds, 0.0f, 600.0f, file);
    read(ads, "interstitialSeconds", config.interstitialSeconds, 0.0f, 600.0f, file);
    return config;
}

// The path is built from the asset directory in services(), so that has to be set before this
// call.
AdConfig AdConfig::loadDeployment() {
    return load(
        (std::filesystem::path(services().paths.assetDir) / "Config" / "deployment.json").string());
}

}  // namespace eng
