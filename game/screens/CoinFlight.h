#pragma once
// Coins booked on a screen fly to its wallet label before the label counts them. The coins
// are in the wallet already (the bookkeeper paid and saved them); Fly has the label leave the
// amount out until the last coin of that payment lands; the coins fly along the screen's
// parabola paths. Closing the screen lands every coin still in the air.
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/fight/CurveParabola.h"

namespace ringside {

class TxtCurrency;

class CoinFlight : public eng::Behaviour {
  public:
    eng::Ref<TxtCurrency> target;   // the wallet label the coins fly to
    eng::Ref<CurveParabola> paths;  // moves the coins
    eng::Ref<eng::Node> layer;      // coins are made under this node (drawn over the screen)
    int coins = 6;                  // coins per payment
    float speed = 1.6f;             // path progress per second
    float spacing = 0.06f;          // seconds between two coins of a payment

    static void describe(eng::Fields<CoinFlight>& f);

    // Sends amount coins, booked just now, flying from the node's place to the label.
    void Fly(int amount, const eng::Node* from);
    // Through flight; nothing to show when the screen has none.
    static void Fly(CoinFlight* flight, int amount, const eng::Node* from);
    // Some payment is still in the air.
    bool IsFlying() const { return !batches_.empty(); }

  protected:
    void onFrame() override;
    void onDeactivated() override;

  private:
    struct Coin {
        eng::Ref<eng::Node> node;
        float delay = 0;  // seconds before it sets off
        eng::Vec3 end;
    };
    struct Batch {
        std::vector<Coin> coins;
        int amount = 0;
    };
    void Land(Batch& batch);

    std::vector<Batch> batches_;
};

}  // namespace ringside
