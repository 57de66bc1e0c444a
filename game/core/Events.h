#pragma once
// Payload records raised on the event bus. Records are made fresh by the sender for each raise
// and are not kept by the bus, so the pointers inside them only need to live for the call.
#include <cstdint>

#include "game/core/Eventon.h"
#include "game/core/QuestKind.h"

namespace ringside {

class Unit;
class Dialog;

// A fighter's hit points fell below 1.
struct UnitDeathEvent {
    Unit* unit = nullptr;
};

// A hit landed: the camera shakes. Carries nothing and travels by value.
struct VibrateEvent {};

template <>
inline constexpr bool kEventByValue<VibrateEvent> = true;

// The wallet changed; when isUpdate is set, coin labels reload the amount they show.
struct CurrencyEvent {
    bool isUpdate = false;
};

// The screen manager is about to close this dialog.
struct CloseDialogEvent {
    Dialog* dialog = nullptr;
};

// A quest's reward was claimed.
struct QuestRewardEvent {
    QUEST_KIND kind = QUEST_KIND::NONE;
    std::int32_t value = 0;  // coins paid out
};

}  // namespace ringside
