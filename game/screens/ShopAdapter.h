#pragma once
// One cell of the shop's item row: the item's picture, its price (or "Equipted"), its gain in
// hit points or power, and marks for the worn and the selected item. Tapping it selects the
// item in the shop and wears it at once when it is owned. On any tab switch (the Atlas event)
// the cell goes back to its pool.
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/EventListener.h"
#include "game/core/ToggleBehaviour.h"
#include "game/progression/Atlas.h"
#include "game/ui/ShopTabChosen.h"

namespace ringside {

class ObjectPooling;

// The picture slots of one category: shirts and trousers use the two side pieces too, and
// their middle piece sits under a parent shown only for them.
struct AtlasLayout {
    eng::Ref<eng::UiImage> mid, left, right;
};

class ShopAdapter : public ToggleBehaviour {
  public:
    static constexpr const char* kPath = "Prefab/UI/Common/shop_adapter";
    static constexpr const char* kEquipted = "Equipted";

    std::optional<std::string> itemName;  // none for skins and faces
    int index = 0;
    int price = 0;  // coins
    eng::Ref<eng::UiText> txtPrice, txtValue;
    eng::Ref<eng::UiImage> icoPrice, icoValue, icoSelect;
    AtlasLayout skin, face, hair, shirt, glove, pant, shoe;
    std::string sprHp, sprPower;  // icons of a hit-point gain and a power gain

    static void describe(eng::Fields<ShopAdapter>& f);

    // Fills the cell for item `index` of the shop's current tab.
    void Display(int index);

    ObjectPooling* Pooling();
    eng::UiButton* Btn();

  protected:
    void OnAppear() override;
    void OnCyclic() override {}
    void OnDisappear() override;

  private:
    void Refresh();
    void EnablePrice(bool on);
    void EnableValue(const std::string& sprite);
    void EnableEquipted(bool on);
    void EnableSelected(bool on);
    void Return();
    void OnAtlas(ShopTabPressedEvent pressed);
    void OnTap();

    eng::Ref<ObjectPooling> mPooling;
    eng::Ref<eng::UiButton> mBtn;
    bool bound_ = false;

  private:
    // The bus subscriptions, on while the behaviour is active.
    EventListener<ShopTabPressedEvent> atlasListener_{this, &ShopAdapter::OnAtlas};
};

}  // namespace ringside
