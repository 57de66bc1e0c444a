/*
 * Takes the interstitial's length from the network's settings when it opens.
 */
#include "engine/ads/UnitInterstitial.h"

#include "engine/ads/UnitAdNetwork.h"

namespace eng {

float UnitInterstitial::seconds() const {
    return network().config().interstitialSeconds;
}

}  // namespace eng
