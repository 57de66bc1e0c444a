/*
 * Registers the label field and looks the image up on demand, keeping the result.
 */
#include "game/ui/SldPower.h"

namespace ringside {

void SldPower::describe(eng::Fields<SldPower>& f) {
    f.add("txtPower", &SldPower::txtPower);
}
ENG_REGISTER_COMPONENT(SldPower);

eng::UiImage* SldPower::Image() {
    if (!mImage) mImage = get<eng::UiImage>();
    return mImage.get();
}

}  // namespace ringside
