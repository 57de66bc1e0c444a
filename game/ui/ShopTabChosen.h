#pragma once
// The shop tab's two events, raised by the tab (BtnTab) one after the other.
#include "game/core/Eventon.h"
#include "game/progression/Atlas.h"

namespace ringside {

// A shop tab of this category was pressed: every shown cell goes back to its pool.
struct ShopTabPressedEvent {
    Atlas atlas = Atlas::skin;
};
template <>
inline constexpr EventCarried kEventCarried<ShopTabPressedEvent> = EventCarried::byValue;

// The shop should show this category. Raised after ShopTabPressedEvent, once every cell of the
// old category has gone back to its pool; the open shop listens and rebuilds its row.
struct ShopTabChosen {
    Atlas atlas = Atlas::skin;
};
template <>
inline constexpr EventCarried kEventCarried<ShopTabChosen> = EventCarried::byRecord;

}  // namespace ringside
