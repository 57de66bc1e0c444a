/*
 * Ad reports arrive through a static call, but the delayed publish is a routine and needs a live
 * component, so it runs on the controller cached at activation.
 */
#include "game/ads/AdController.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/platform/Services.h"
#include "game/core/Eventon.h"

namespace ringside {

ENG_REGISTER_COMPONENT(AdController);

void AdController::onActivated() {
    if (!mInstance)
        if (eng::Scene* scene = node()->scene()) mInstance = scene->findActive<AdController>();
}

void AdController::OnAdState(AdState state) {
    if (state == AdState::showed) {
        isEvent = false;
        return;
    }
    if (isEvent) return;
    AdController* relay = mInstance.get();
    // Without a controller the report is lost and the gate stays open.
    if (!relay || !relay->isActiveAndEnabled()) return;
    // The gate closes when the routine starts, not when it publishes, so a second outcome inside
    // the 0.1 s delay is dropped.
    relay->startRoutine(relay->Publish(state));
    isEvent = true;
}

bool AdController::IsConnecting() {
    return eng::services().isOnline();
}

eng::Routine AdController::Publish(AdState state) {
    co_await eng::WaitReal{kPublishDelay};
    Eventon<AdOutcomeEvent>::Trigger(AdOutcomeEvent{state});
}

}  // namespace ringside
