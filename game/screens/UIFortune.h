#pragma once
// The fortune-wheel dialog, opened from the league hub: eight slots round the wheel with their
// coins, the border walking over them (SpinController), the turns left and the cool-down.
// A finished spin pays the slot's value in coins, which fly to the screen's wallet label.
// "More spins" asks the advertiser for a rewarded video (RewardedVideoWantedEvent); watched to
// its end, it gives the turns back. Offline it shows the no-connection notice instead.
#include "engine/core/Object.h"
#include "game/core/EventListener.h"
#include "game/progression/BookingEvents.h"
#include "game/screens/AdState.h"
#include "game/ui/DialogOf.h"

namespace ringside {

class SpinController;
class CoinFlight;

class UIFortune : public DialogOf<UIFortune> {
  public:
    // SPIN.
    eng::UiButton* MainButton() override;
    eng::Ref<SpinController> spin;
    eng::Ref<CoinFlight> flight;

    static void describe(eng::Fields<UIFortune>& f);

    static void Show() { Open(); }
    static void Hide() { Close(); }
    // Closes, except while the border is walking (the spin would be lost).
    void OnClose();
    void OnStart();
    // Asks for the rewarded video that gives the turns back.
    void OnMoreTurn();
    bool IsWaitingForVideo() const { return waiting_; }
    // The coins the last finished spin paid.
    int LastPaid() const { return lastPaid_; }

  protected:
    void onActivated() override;
    void onDeactivated() override;

  private:
    void Display();
    void OnSpinBooked(SpinBookedEvent booked);
    void OnAdState(AdOutcomeEvent outcome);
    void Release();

    bool bound_ = false;
    bool waiting_ = false;   // a one-shot AdState subscription is pending
    bool spinning_ = false;  // a spin started here has not been paid yet
    int lastPaid_ = 0;

  private:
    // The bus subscriptions, on while the behaviour is active.
    EventListener<SpinBookedEvent> spinBookedListener_{this, &UIFortune::OnSpinBooked};
};

}  // namespace ringside
