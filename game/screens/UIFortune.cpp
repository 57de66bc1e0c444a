/*
 * Runs the fortune-wheel dialog on top of a SpinController that does the spinning, and turns two
 * announcements into visible results. OnStart marks a spin as started here; the later
 * SpinBookedEvent, heard only while the screen is active, clears the mark and sends the coins
 * flying. OnMoreTurn asks for a video and subscribes to its AdOutcomeEvent; a finished one gives
 * the turns back through OnAdState. Deactivating drops both the mark and the pending subscription,
 * so neither outlives the screen.
 */
#include "game/screens/UIFortune.h"

#include "engine/core/Node.h"
#include "engine/platform/Services.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "game/core/Eventon.h"
#include "game/core/GameConfig.h"
#include "game/progression/FortuneManager.h"
#include "game/progression/SpinController.h"
#include "game/screens/CoinFlight.h"
#include "game/screens/ScreenEvents.h"
#include "game/screens/UIDisconnect.h"

namespace ringside {

void UIFortune::describe(eng::Fields<UIFortune>& f) {
    DescribeDialog(f);
    f.add("spin", &UIFortune::spin);
    f.add("flight", &UIFortune::flight);
}
ENG_REGISTER_COMPONENT(UIFortune);

void UIFortune::onActivated() {
    SpinController* wheel = spin.get();
    // bound_ is set only once the wheel resolves, so an activation without one leaves the buttons
    // to be wired on a later opening.
    if (!bound_ && wheel) {
        bound_ = true;
        const eng::Ref<UIFortune> self = this;
        if (wheel->btnStart)
            wheel->btnStart->AddListener([self] {
                if (self) self->OnStart();
            });
        if (wheel->btnMoreTurn)
            wheel->btnMoreTurn->AddListener([self] {
                if (self) self->OnMoreTurn();
            });
        if (wheel->btnClose)
            wheel->btnClose->AddListener([self] {
                if (self) self->OnClose();
            });
    }
    spinBookedListener_.Listen();
    Display();
}

void UIFortune::onDeactivated() {
    spinning_ = false;
    spinBookedListener_.Stop();
    Release();
}

void UIFortune::Display() {
    const FortuneManager* fm = FortuneManager::Instance();
    const SpinController* wheel = spin.get();
    eng::Node* slots = wheel ? wheel->container.get() : nullptr;
    if (!fm || !slots) return;
    for (std::size_t i = 0; i < slots->childCount(); ++i) {
        eng::Node* slot = slots->child(i);
        // Slots past the end of the reward list are hidden: with 8 slots and 6 rewards, indices 6
        // and 7 are switched off.
        const bool shown = i < fm->rewards.size();
        slot->setActive(shown);
        if (!shown) continue;
        if (eng::Node* n = slot->find("txtValue"))
            if (auto* t = n->get<eng::UiText>())
                t->setText(GameConfig::GetCurrency(fm->rewards[i].value));
    }
}

eng::UiButton* UIFortune::MainButton() {
    return spin ? spin->btnStart.get() : nullptr;
}

void UIFortune::OnClose() {
    if (spin && spin->IsSpinning()) return;
    Hide();
}

void UIFortune::OnStart() {
    SpinController* wheel = spin.get();
    if (!wheel || wheel->IsSpinning()) return;
    wheel->StartSpin();
    // The wheel is asked again after StartSpin instead of assuming the spin began; if it did not,
    // a later booking is not taken for one started here.
    spinning_ = wheel->IsSpinning();
}

void UIFortune::OnSpinBooked(SpinBookedEvent booked) {
    // A spin started on this screen has arrived and was paid: its coins fly from the slot.
    if (!spinning_) return;
    spinning_ = false;
    lastPaid_ = booked.coins;
    const eng::Node* from = spin && spin->slotBoder ? spin->slotBoder.get() : node();
    CoinFlight::Fly(flight.get(), lastPaid_, from);
}

void UIFortune::OnMoreTurn() {
    if (!eng::services().isOnline()) {
        UIDisconnect::Show();
        return;
    }
    Eventon<RewardedVideoWantedEvent>::Trigger(RewardedVideoWantedEvent{});
    if (spin && spin->btnMoreTurn) spin->btnMoreTurn->interactable = false;
    Release();  // one pending video at most
    Eventon<AdOutcomeEvent>::EventDynamic += MakeHandler(this, &UIFortune::OnAdState);
    waiting_ = true;
}

void UIFortune::OnAdState(AdOutcomeEvent outcome) {
    const AdState state = outcome.state;
    waiting_ = false;  // the one-shot subscription is spent
    if (state == AdState::finished)
        if (SpinController* wheel = spin.get()) wheel->ShowAdVideoReward();
}

void UIFortune::Release() {
    // waiting_ keeps the removal paired with an earlier subscription: once OnAdState has run there
    // is nothing left to take off.
    if (!waiting_) return;
    Eventon<AdOutcomeEvent>::EventDynamic -= MakeHandler(this, &UIFortune::OnAdState);
    waiting_ = false;
}

}  // namespace ringside
