/*
 * Drives the shop: a chosen category fills the row with pooled cells, a chosen item dresses the
 * preview fighter and shows its price, and a purchase is booked and announced. SetShop is the
 * entry for a category, both at opening and when ShopTabChosen arrives on the bus; it hides the
 * price panel and rebuilds the cells. Select then sets index and price, which together with atlas
 * are what Buy charges and books, so the three must describe the same item. Cells and preview are
 * handed back in OnClose before the dialog hides.
 */
#include "game/screens/UIShop.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/Node.h"
#include "game/core/EventHandler.h"
#include "game/core/Eventon.h"
#include "game/core/GameConfig.h"
#include "game/core/ObjectManager.h"
#include "game/core/ObjectPooling.h"
#include "game/core/Singleton.h"
#include "game/fight/Body.h"
#include "game/progression/Bookkeeper.h"
#include "game/progression/CharacterManager.h"
#include "game/progression/ClothingSlot.h"
#include "game/progression/CurrencyManager.h"
#include "game/progression/Equiptment.h"
#include "game/progression/EquiptmentManger.h"
#include "game/progression/TutorialManager.h"
#include "game/screens/RecordRefs.h"
#include "game/screens/ShopAdapter.h"
#include "game/screens/UIUnlocked.h"

namespace ringside {

namespace {
std::string Upper(std::string s) {
    // toupper needs a value in the unsigned char range, so the lambda takes unsigned char; a
    // negative char passed directly would be undefined behaviour.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// The unlocked notice of each category, in the order of Atlas: skins and faces say what is
// new, the other five name the item; each in its category's colour.
struct UnlockedNote {
    std::optional<std::string> title;
    std::optional<std::string> text;  // none: the item's name
    eng::Color color;                 // skins: the new colour itself
};
// Buy indexes this table by the category's number, so its order and its seven entries must match
// the 0 to 6 that ReadTabs accepts. An entry without a title gets UIUnlocked's default headline.
const std::array<UnlockedNote, 7> kUnlockedNotes{{
    {"Congration!", "New skin color", {}},
    {"Congration!", "New face", {1, 0, 1, 1}},
    {std::nullopt, std::nullopt, {0, 1, 0, 1}},
    {std::nullopt, std::nullopt, {1, 235.0f / 255.0f, 4.0f / 255.0f, 1}},
    {std::nullopt, std::nullopt, {1, 0, 0, 1}},
    {std::nullopt, std::nullopt, {0, 0, 1, 1}},
    {std::nullopt, std::nullopt, {0, 1, 1, 1}},
}};

const eng::Color kCurrentTab{0, 1, 0, 1};
// Alpha 0 makes the graphic of the other tabs fully transparent.
const eng::Color kOtherTab{0, 0, 0, 0};

void ReadTabs(UIShop& shop, const eng::Json& j, eng::BuildContext& ctx) {
    if (!j.is_array()) eng::fields::fail(ctx, "a list of tabs");
    // Sized in one go because ReadRecordRef receives the address of a tab's btn; growing the
    // vector inside the loop could move the elements and invalidate such addresses.
    shop.tabs.assign(j.size(), ShopTab{});
    const std::string base = ctx.where;
    for (std::size_t i = 0; i < j.size(); ++i) {
        ctx.where = base + "/" + std::to_string(i);
        const eng::Json& item = j[i];
        if (!item.is_object()) eng::fields::fail(ctx, "a tab object (atlas, btn)");
        ShopTab& tab = shop.tabs[i];  // the vector is not resized after this
        for (auto& [key, value] : item.items()) {
            // The path follows the entry being read, for example base/2/atlas, so that a failure
            // can name its exact place; it is set back to base at the end.
            ctx.where = base + "/" + std::to_string(i) + "/" + key;
            if (key == "atlas") {
                if (!value.is_number_integer() || value.get<int>() < 0 || value.get<int>() > 6)
                    eng::fields::fail(ctx, "a category number 0 to 6");
                tab.atlas = static_cast<Atlas>(value.get<int>());
            } else if (key == "btn") {
                ReadRecordRef(value, &tab.btn, shop, ctx);
            } else {
                eng::fields::fail(ctx, "atlas or btn");
            }
        }
    }
    ctx.where = base;
}
}  // namespace

void UIShop::describe(eng::Fields<UIShop>& f) {
    DescribeDialog(f);
    f.add("btnClose", &UIShop::btnClose);
    f.add("btnBuy", &UIShop::btnBuy);
    f.add("txtName", &UIShop::txtName);
    f.add("txtPrice", &UIShop::txtPrice);
    f.add("txtHp", &UIShop::txtHp);
    f.add("txtPower", &UIShop::txtPower);
    f.add("playerRoot", &UIShop::playerRoot);
    f.add("content", &UIShop::content);
    f.add("pricePanel", &UIShop::pricePanel);
    f.add("hpTutorial", &UIShop::hpTutorial);
    f.add("powerTutorial", &UIShop::powerTutorial);
    f.custom("tabs",
             [](UIShop& s, const eng::Json& j, eng::BuildContext& ctx) { ReadTabs(s, j, ctx); });
}
ENG_REGISTER_COMPONENT(UIShop);

void UIShop::onActivated() {
    tabChosenListener_.Listen();
    ShowTutorial();
    Bind();
    if (txtName) txtName->setText("");
    EnablePrice(false);  // nothing is selected yet
    InitPlayer();
    SetShop(Atlas::skin);
}

void UIShop::onDeactivated() {
    tabChosenListener_.Stop();
}

void UIShop::OnTabChosen(ShopTabChosen* chosen) {
    SetShop(chosen->atlas);
}

void UIShop::Bind() {
    // A kept screen object is activated again on the next opening: bind once.
    if (bound_) return;
    bound_ = true;
    const eng::Ref<UIShop> self(this);
    if (btnClose)
        btnClose->AddListener([self] {
            if (self) self->OnClose();
        });
    if (btnBuy)
        btnBuy->AddListener([self] {
            if (self) self->Buy();
        });
    // A hint overlay is dismissed by tapping it.
    Hints().OnTap([self] {
        if (self) self->CloseTutorial();
    });
}

HintPair UIShop::Hints() {
    return {&hpTutorial, &TutorialData::isHp, &powerTutorial, &TutorialData::isPower};
}

void UIShop::ShowTutorial() {
    Hints().ShowNext();
}

void UIShop::CloseTutorial() {
    Hints().Close();
}

void UIShop::InitPlayer() {
    preview.Show(playerRoot.get(), *this);
    ShowTotals();
}

void UIShop::ShowTotals() {
    // Reads the totals from the outfit on the preview, so they include the item being tried on;
    // without a dressed preview the labels stay as they are.
    Equiptment* eq = preview.Dressing();
    if (!eq) return;
    if (txtHp) txtHp->setText(std::to_string(eq->GetHp()));
    if (txtPower) txtPower->setText(std::to_string(eq->GetPower()));
}

void UIShop::SetShop(Atlas category) {
    atlas = category;
    // The selection stays, but it names an item of the tab it was made on: until a cell of
    // this tab is tapped there is nothing here to buy.
    EnablePrice(false);
    for (const ShopTab& tab : tabs) {
        eng::UiButton* b = tab.btn.get();
        if (!b) continue;
        const bool current = tab.atlas == atlas;
        // The open category's own button is switched off, so pressing it cannot rebuild the same
        // row.
        b->interactable = !current;
        if (eng::UiGraphic* g = b->graphic()) g->color = current ? kCurrentTab : kOtherTab;
    }
    InitAdapter();
}

void UIShop::InitAdapter() {
    // The old cells are returned through their handles before the lists are cleared; clearing
    // first would lose the handles. With no row or catalogue the lists then stay empty.
    for (const eng::Ref<ObjectPooling>& p : poolings)
        if (p) p->Return();
    poolings.clear();
    adapters.clear();
    EquiptmentManger* em = Singleton<EquiptmentManger>::Instance();
    eng::Node* row = content.get();
    if (!row || !em) return;
    const int count = em->GetNumber(atlas);
    for (int i = 0; i < count; ++i) {
        eng::Node* cell =
            ObjectManager::Call(em->node(), row->position(), ShopAdapter::kPath, true);
        if (!cell) continue;
        cell->setParent(row, true);
        // Scale and position are set after the reparenting, so they hold under the new parent.
        cell->setLocalScale({1, 1, 1});
        cell->setPosition(row->position());
        cell->setAsLastSibling();  // the row's children follow the catalogue's order
        cell->setName("cell" + std::to_string(i));  // a stable path for each item
        if (ShopAdapter* adapter = cell->get<ShopAdapter>()) {
            adapter->Display(i);
            adapters.emplace_back(adapter);
        }
        if (ObjectPooling* p = cell->get<ObjectPooling>()) poolings.emplace_back(p);
    }
}

void UIShop::DisplayCells() {
    // The position in adapters serves as the item index: adapters[3] is redrawn as item 3, so the
    // order given by InitAdapter must be kept.
    for (std::size_t i = 0; i < adapters.size(); ++i)
        if (ShopAdapter* a = adapters[i].get()) a->Display(static_cast<int>(i));
}

void UIShop::onFrame() {
    const CurrencyManager* wallet = Singleton<CurrencyManager>::Instance();
    // Checked every frame, so a change in coins shows without an event. Equality is enough: 300
    // coins enable a price of 300, 299 do not, and without a wallet the button is off.
    if (eng::UiButton* buy = btnBuy.get())
        buy->interactable = wallet && wallet->GetCurrency(Currency::coin) >= price;
}

void UIShop::EnablePrice(bool on) {
    if (pricePanel) pricePanel->setActive(on);
}

void UIShop::Select(int at, int cost, const std::optional<std::string>& itemName) {
    index = at;
    price = cost;
    EquiptmentManger* em = Singleton<EquiptmentManger>::Instance();
    Equiptment* eq = preview.Dressing();
    CharacterManager* cm = Singleton<CharacterManager>::Instance();
    if (!em || !eq || !cm) return;
    EnablePrice(true);
    // Must run before ShowTotals below, which reads the preview's outfit.
    eq->InitAtlas(atlas, index);
    // An item already owned can be tried on but not bought, so the panel just opened is hidden
    // again.
    if (cm->IsUnlocked(atlas, index)) EnablePrice(false);
    if (txtName) txtName->setText(itemName ? Upper(*itemName) : "");
    if (txtPrice) txtPrice->setText(GameConfig::GetCurrency(price));
    ShowTotals();
    DisplayCells();
}

void UIShop::Buy() {
    CurrencyManager* wallet = Singleton<CurrencyManager>::Instance();
    CharacterManager* cm = Singleton<CharacterManager>::Instance();
    EquiptmentManger* em = Singleton<EquiptmentManger>::Instance();
    if (!wallet || !cm || !em) return;
    // The balance is tested again here, because the button's state dates from the last onFrame.
    if (wallet->GetCurrency(Currency::coin) < price) return;
    EnablePrice(false);
    Bookkeeper::BookPurchase(atlas, index, price);  // the price and the item, one commit
    UIUnlocked::Show();
    if (UIUnlocked* note = UIUnlocked::Instance()) {
        // Category 2, for example, has neither title nor text, so its note shows the default
        // headline and the item's name, in green unless its slot is a tint. Category 0 shows its
        // fixed title and text instead of the item's name.
        const UnlockedNote& look = kUnlockedNotes[static_cast<std::size_t>(atlas)];
        const ClothingItem item = em->GetItem(atlas, index);
        // A skin's note is in its own colour; a named item's note carries its name.
        note->Display(look.title, look.text ? look.text : item.name,
                      SlotOf(atlas).picture == SlotPicture::tint ? item.color : look.color);
    }
    DisplayCells();
}

void UIShop::OnClose() {
    // The cells go back to their pool too: the screen object is destroyed when it closes.
    for (const eng::Ref<ObjectPooling>& p : poolings)
        if (p) p->Return();
    poolings.clear();
    adapters.clear();
    preview.Return();
    Hide();
}

}  // namespace ringside
