/*
 * Keeps the strip in line with two conditions, wanted and loaded. show() only records the wish and
 * step() opens the strip, while hide() removes it at once.
 */
#include "engine/ads/UnitBanner.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"

namespace eng {

UnitBanner::~UnitBanner() {
    removeStrip();
}

void UnitBanner::show() {
    shown_ = state() != State::Destroyed;
}

void UnitBanner::hide() {
    shown_ = false;
    removeStrip();
}

void UnitBanner::removeStrip() {
    if (AdBannerStrip* s = strip_.get()) eng::destroy(s->node());
    strip_.reset();
}

void UnitBanner::step(float dt) {
    UnitAd::step(dt);
    if (state() == State::Destroyed) shown_ = false;
    if (!shown_ || !isLoaded()) {
        removeStrip();
        return;
    }
    // Also empty once the strip is gone with its scene, so it reopens in the next one.
    if (!strip_)
        if (Scene* scene = Scene::current())
            strip_ = AdBannerStrip::Open(*scene, "Advertisement", position_ == AdPosition::Top);
}

}  // namespace eng
