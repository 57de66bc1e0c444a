#pragma once
// A category tab of the shop. Each time it becomes active it adds a click handler to its
// button (one more per activation, as the shop expects) that raises the Atlas event with its
// category, then ShopTabChosen, on which the open shop switches to it.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/ui/UiButton.h"
#include "game/progression/Atlas.h"

namespace ringside {

class BtnTab : public eng::Behaviour {
  public:
    Atlas shop = Atlas::skin;  // the category this tab shows

    static void describe(eng::Fields<BtnTab>& f);

    // The button on the same object (looked up once), or nullptr.
    eng::UiButton* Btn();

  protected:
    void onActivated() override;

  private:
    void OnTab();

    eng::Ref<eng::UiButton> mBtn;
};

}  // namespace ringside
