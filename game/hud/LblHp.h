#pragma once
// A hit-point display: the fighter's name, the number and a bar.
#include <optional>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace ringside {

class LblHp : public eng::Behaviour {
  public:
    eng::Ref<eng::UiImage> imgValue;
    eng::Ref<eng::UiText> txtName;
    eng::Ref<eng::UiText> txtHp;

    static void describe(eng::Fields<LblHp>& f);
    // An empty name keeps the one shown; max must be positive.
    void Display(const std::string& name, float current, float max);
};

}  // namespace ringside
