#pragma once
// One category tab of the shop, as bound in the shop's template: the category and its button.
#include "engine/core/Object.h"
#include "engine/ui/UiButton.h"
#include "game/progression/Atlas.h"

namespace ringside {

struct ShopTab {
    Atlas atlas = Atlas::skin;
    eng::Ref<eng::UiButton> btn;
};

}  // namespace ringside
