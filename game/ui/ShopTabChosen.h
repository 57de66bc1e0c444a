#pragma once
// Event payload: a shop tab was pressed and the shop should show this category. Raised by the
// tab (BtnTab) after the Atlas payload, once every cell of the old category has gone back to
// its pool; the open shop listens and rebuilds its row.
#include "game/progression/Atlas.h"

namespace ringside {

struct ShopTabChosen {
    Atlas atlas = Atlas::skin;
};

}  // namespace ringside
