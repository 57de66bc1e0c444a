#pragma once
// The shop: seven tabs, one per equipment category, each listing every catalogue item of its
// category as a cell in a gliding row; a preview fighter dressed in the stored outfit stands
// beside it. Tapping a cell dresses the preview with the item and shows its name, price and
// the preview's resulting hit points and power; buying pays, owns and wears the item and
// opens the unlocked notice.
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "game/core/EventListener.h"
#include "game/progression/Atlas.h"
#include "game/screens/FighterPreview.h"
#include "game/screens/HintPair.h"
#include "game/screens/ShopTab.h"
#include "game/ui/DialogOf.h"
#include "game/ui/ShopTabChosen.h"

namespace ringside {

class ObjectPooling;
class ShopAdapter;

class UIShop : public DialogOf<UIShop> {
  public:
    // BUY, while an item that can be bought is chosen.
    eng::UiButton* MainButton() override { return btnBuy.get(); }

    std::vector<eng::Ref<ShopAdapter>> adapters;    // the cells of the tab, in index order
    std::vector<eng::Ref<ObjectPooling>> poolings;  // their pool handles
    FighterPreview preview;                         // the fighter trying the items on
    Atlas atlas = Atlas::skin;
    int index = 0;  // the selected item
    int price = 0;  // its price, coins
    eng::Ref<eng::UiButton> btnClose, btnBuy;
    eng::Ref<eng::UiText> txtName, txtPrice, txtHp, txtPower;
    eng::Ref<eng::Node> playerRoot;
    eng::Ref<eng::Node> content;  // holds the cells
    eng::Ref<eng::Node> pricePanel;
    std::vector<ShopTab> tabs;
    eng::Ref<eng::Node> hpTutorial, powerTutorial;

    static void describe(eng::Fields<UIShop>& f);

    static void Show() { Open(); }
    static void Hide() { Close(); }
    void OnClose();
    void SetShop(Atlas atlas);
    void Select(int index, int price, const std::optional<std::string>& itemName);
    Atlas GetShop() const { return atlas; }
    void ShowTutorial();
    void CloseTutorial();
    HintPair Hints();

  protected:
    void onActivated() override;
    void onDeactivated() override;
    // BUY is live only while the chosen item is affordable.
    void onFrame() override;

  private:
    void OnTabChosen(ShopTabChosen* chosen);
    void Bind();
    void InitPlayer();
    void InitAdapter();
    void Buy();
    void EnablePrice(bool on);
    void ShowTotals();
    void DisplayCells();

    bool bound_ = false;

  private:
    // The bus subscriptions, on while the behaviour is active.
    EventListener<ShopTabChosen> tabChosenListener_{this, &UIShop::OnTabChosen};
};

}  // namespace ringside
