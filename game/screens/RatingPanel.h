#pragma once
// A row of star buttons for rating the game. Pressed stars and those below them lock, so a
// rating can be raised but never lowered; a rating from GameConfig::minStoreRate stars opens
// the game's store page. The rating lives in the match controller's store record.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UiText.h"

namespace ringside {

class RatingPanel : public eng::Behaviour {
  public:
    static constexpr const char* kThanks = "Thanks your feedback";

    eng::Ref<eng::UiText> txtTitle;
    eng::Ref<eng::Node> gridStar;  // child i is the star of rating index i (0 = one star)

    static void describe(eng::Fields<RatingPanel>& f);

    // Redraws the panel.
    void OnInit() { Display(); }
    // A star was pressed (0 = first star).
    void PushIndex(int index);
    void Display();

  protected:
    void onActivated() override;

  private:
    bool bound_ = false;
};

}  // namespace ringside
