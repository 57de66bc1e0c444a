#pragma once
// The floating damage number: grows, rises and jitters sideways until its Vfx gives it back.
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/UiText.h"
#include "game/core/ToggleBehaviour.h"

namespace ringside {

class TxtHit : public ToggleBehaviour {
  public:
    float speed = 1;  // growth (scale per second) and drift (units per second)

    static void describe(eng::Fields<TxtHit>& f);
    void OnDisplay(const std::string& content);
    eng::UiText* Txt();

  protected:
    void OnAppear() override { OnDisplay(""); }
    void OnCyclic() override;
    void OnDisappear() override {}

  private:
    eng::Ref<eng::UiText> mTxt;
};

}  // namespace ringside
