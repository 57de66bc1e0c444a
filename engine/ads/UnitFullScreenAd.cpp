/*
 * Plays a loaded ad on a card: show() opens it and sets Showing, then step() polls it and, once it
 * ends, removes it and runs the handlers.
 */
#include "engine/ads/UnitFullScreenAd.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"

namespace eng {

UnitFullScreenAd::~UnitFullScreenAd() {
    if (AdCard* c = card_.get()) eng::destroy(c->node());
}

bool UnitFullScreenAd::show() {
    Scene* scene = Scene::current();
    if (!isLoaded() || !scene || AdCard::AnyOpen(*scene)) return false;
    setState(State::Showing);
    keepAlive(true);
    card_ = AdCard::Open(*scene, seconds(), caption());
    return true;
}

void UnitFullScreenAd::step(float dt) {
    UnitAd::step(dt);
    if (state() != State::Showing) return;
    AdCard* card = card_.get();
    // A card that has vanished counts as closed, not watched.
    if (card && !card->ended()) return;
    const bool watchedToEnd = card && card->watchedToEnd();
    if (card) eng::destroy(card->node());
    card_.reset();
    // Set before the handlers because loadAd() does nothing while Showing; a closed handler can
    // therefore request the next ad.
    setState(State::Idle);  // used up: load again for the next one
    if (watchedToEnd) watched();
    const auto handlers = onClosed_;
    for (const auto& h : handlers) h();
    keepAlive(false);  // last: this may be the final owner
}

}  // namespace eng
