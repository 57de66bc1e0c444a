#pragma once
// Payload records raised on the event bus. Records are made fresh by the sender for each raise
// and are not kept by the bus, so the pointers inside them only need to live for the call.
#include <cstdint>

#include "game/core/Eventon.h"
#include "game/core/QuestKind.h"

namespace ringside {

class Unit;

// A fighter's hit points fell below 1.
struct UnitDeathEvent {
    Unit* unit = nullptr;
};
template <>
inline constexpr EventCarried kEventCarried<UnitDeathEvent> = EventCarried::byRecord;

// A hit landed: the camera shakes. Carries nothing and travels by value.
struct VibrateEvent {};

template <>
inline constexpr EventCarried kEventCarried<VibrateEvent> = EventCarried::byValue;

// The wallet's balance was read from its record (the wallet became active): when isUpdate is
// set, coin labels show the balance at once instead of counting toward it.
struct CurrencyEvent {
    bool isUpdate = false;
};
template <>
inline constexpr EventCarried kEventCarried<CurrencyEvent> = EventCarried::byRecord;

// A quest's reward was claimed.
struct QuestRewardEvent {
    QUEST_KIND kind = QUEST_KIND::NONE;
    std::int32_t value = 0;  // coins paid out
};
template <>
inline constexpr EventCarried kEventCarried<QuestRewardEvent> = EventCarried::byRecord;

}  // namespace ringside
