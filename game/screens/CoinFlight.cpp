/*
 * Splits a payment into a batch of coin nodes that set off one after another, and keeps the amount
 * off the label until the whole batch is down. Fly withholds the amount and queues the batch;
 * onFrame counts the delays down, hands each coin to the paths and watches for its arrival; Land
 * removes the coins and releases the amount. Batches are independent, so several payments can be
 * in the air together.
 */
#include "game/screens/CoinFlight.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "game/screens/TxtCurrency.h"

namespace ringside {

ENG_REGISTER_COMPONENT(CoinFlight);

void CoinFlight::describe(eng::Fields<CoinFlight>& f) {
    f.add("target", &CoinFlight::target);
    f.add("paths", &CoinFlight::paths);
    f.add("layer", &CoinFlight::layer);
    f.add("coins", &CoinFlight::coins);
    f.add("speed", &CoinFlight::speed);
    f.add("spacing", &CoinFlight::spacing);
}

void CoinFlight::Fly(CoinFlight* flight, int amount, const eng::Node* from) {
    if (flight) flight->Fly(amount, from);
}

void CoinFlight::Fly(int amount, const eng::Node* from) {
    if (amount <= 0) return;
    TxtCurrency* label = target.get();
    eng::Node* under = layer ? layer.get() : node();
    // Must come before Withhold: batches are finished from onFrame, so an amount withheld while
    // this component is inactive would stay off the label.
    if (!label || !from || !paths || !isActiveAndEnabled()) return;  // nothing to watch fly
    label->Withhold(amount);
    Batch batch;
    batch.amount = amount;
    const eng::Vec3 start = from->position();
    const eng::Vec3 end = label->node()->position();
    for (int i = 0; i < coins; ++i) {
        eng::Node* coin = under->createChild("flyingCoin");
        auto* rect = coin->add<eng::UiRect>();
        rect->sizeDelta = {72, 72};
        auto* image = coin->add<eng::UiImage>();
        image->sprite = "Sprite/UI/coin";
        image->raycastTarget = false;
        // Spread the start a little so the coins leave as a small burst.
        const float dx = static_cast<float>((i % 3) - 1) * 30.0f;
        // With six coins, coins 0 to 2 start at x -30, 0 and 30 with y -13, and coins 3 to 5
        // repeat those x values with y 13.
        const float dy = static_cast<float>((i / 3) % 2) * 26.0f - 13.0f;
        coin->setPosition({start.x + dx, start.y + dy, start.z});
        coin->setActive(false);
        // At the default spacing of 0.06 the first coin waits 0 seconds and the sixth 0.3.
        batch.coins.push_back({coin, spacing * static_cast<float>(i), end});
    }
    batches_.push_back(std::move(batch));
}

void CoinFlight::onFrame() {
    const float dt = eng::time().deltaTime;
    for (std::size_t b = 0; b < batches_.size();) {
        bool landed = true;
        for (Coin& c : batches_[b].coins) {
            eng::Node* n = c.node.get();
            // A coin whose node is gone counts as landed, so it cannot hold its batch open.
            if (!n) continue;
            if (c.delay > 0) {
                c.delay -= dt;
                if (c.delay <= 0) {
                    n->setActive(true);
                    if (paths) paths->AddBase(PARABOLA_KIND::UP_Y, n, c.end, speed);
                }
                // A coin that sets off in this frame still counts as in the air; the paths are
                // asked about it from the next frame on.
                landed = false;
                continue;
            }
            if (!n->activeSelf()) {  // the first coin sets off at once
                n->setActive(true);
                if (paths) paths->AddBase(PARABOLA_KIND::UP_Y, n, c.end, speed);
            }
            if (paths && paths->IsFlying(n)) landed = false;
        }
        if (landed) {
            Land(batches_[b]);
            // Erasing moves the next batch to index b, so b advances only when nothing was erased.
            batches_.erase(batches_.begin() + static_cast<std::ptrdiff_t>(b));
        } else {
            ++b;
        }
    }
}

void CoinFlight::Land(Batch& batch) {
    for (Coin& c : batch.coins) {
        if (eng::Node* n = c.node.get()) {
            if (paths) paths->RemoveBase(n);
            eng::destroy(n);
        }
    }
    if (TxtCurrency* label = target.get()) label->Release(batch.amount);
}

void CoinFlight::onDeactivated() {
    for (Batch& b : batches_) Land(b);
    batches_.clear();
}

}  // namespace ringside
