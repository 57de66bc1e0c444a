#pragma once
// The banner a stand-in ad service shows: a strip at the bottom (or top) centre of the
// screen, on a canvas just under the full-screen ad card.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace eng {

class AdBannerStrip : public Component {
  public:
    static constexpr int kSortingOrder = 29000;

    // Builds the strip as a new root node "AdBanner" of the scene. atTop false: bottom centre.
    static AdBannerStrip* Open(Scene& scene, const std::string& caption, bool atTop);
};

}  // namespace eng
