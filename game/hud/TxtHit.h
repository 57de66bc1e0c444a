#pragma once
// The floating damage number: grows, rises and jitters sideways until its Vfx gives it back.
#include <cstdint>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiText.h"
#include "game/core/ToggleBehaviour.h"

namespace ringside {

class TxtHit : public ToggleBehaviour {
  public:
    // Growth (scale per second) and drift (world units per second: on a screen layer the drift is
    // turned into that layer's pixels, as far as a world unit reaches on screen).
    float speed = 1;

    static void describe(eng::Fields<TxtHit>& f);
    void OnDisplay(const std::string& content);
    eng::UiText* Txt();
    // This text's position units per world unit: window pixels per unit on an overlay screen.
    float UnitsPerWorldUnit() const;

  protected:
    void OnAppear() override { OnDisplay(""); }
    void OnCyclic() override;
    void OnDisappear() override {}

  private:
    eng::Ref<eng::UiText> mTxt;
    // The screen above the text, looked up again only when the tree's structure changed.
    mutable eng::Ref<eng::Canvas> mCanvas;
    mutable std::uint64_t mCanvasFor = ~std::uint64_t{0};
};

}  // namespace ringside
