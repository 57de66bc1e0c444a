#include "game/ui/BtnTab.h"

#include "game/core/Eventon.h"
#include "game/ui/ShopTabChosen.h"
#include "game/ui/UiLinks.h"

namespace ringside {

void BtnTab::describe(eng::Fields<BtnTab>& f) {
    f.addEnum("shop", &BtnTab::shop,
              {{"skin", Atlas::skin},
               {"face", Atlas::face},
               {"hair", Atlas::hair},
               {"shirt", Atlas::shirt},
               {"gloves", Atlas::gloves},
               {"pant", Atlas::pant},
               {"shoes", Atlas::shoes}});
}
ENG_REGISTER_COMPONENT(BtnTab);

eng::UiButton* BtnTab::Btn() {
    if (!mBtn) mBtn = get<eng::UiButton>();
    return mBtn.get();
}

void BtnTab::onActivated() {
    if (eng::UiButton* button = Btn())
        button->AddListener([self = eng::Ref<BtnTab>(this)] {
            if (self) self->OnTab();
        });
}

void BtnTab::OnTab() {
    RaiseShopTab(shop);
    // The open shop (if any) switches on this; cells listening to the Atlas payload above
    // have all returned to their pool by now.
    ShopTabChosen chosen{shop};
    Eventon<ShopTabChosen>::Trigger(&chosen);
}

}  // namespace ringside
