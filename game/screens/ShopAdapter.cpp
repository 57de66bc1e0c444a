/*
 * Fills one pooled shop cell and handles its tap. Display clears the cell, asks the open shop for
 * its category, fetches the item and draws it as the category's slot description says, so the
 * categories share one path. OnTap relies on the index, price and name that Display stored. While
 * the cell is shown it listens for a tab press and then returns itself to the pool, so a cell must
 * be cleared before it is drawn again.
 */
#include "game/screens/ShopAdapter.h"

#include <array>

#include "engine/core/Node.h"
#include "game/core/EventHandler.h"
#include "game/core/Eventon.h"
#include "game/core/GameConfig.h"
#include "game/core/ObjectPooling.h"
#include "game/core/Singleton.h"
#include "game/progression/CharacterManager.h"
#include "game/progression/ClothingSlot.h"
#include "game/progression/EquiptmentManger.h"
#include "game/screens/RecordRefs.h"
#include "game/screens/UIShop.h"

namespace ringside {

namespace {
// Each of the three keys may be left out, and a null leaves its slot empty. ReadRecordRef fills
// the references in later, so they can't be used while the template is still being read.
void ReadLayout(ShopAdapter& cell, AtlasLayout& layout, const eng::Json& j,
                eng::BuildContext& ctx) {
    if (!j.is_object()) eng::fields::fail(ctx, "a picture layout (mid, left, right)");
    const std::string base = ctx.where;
    for (auto& [key, value] : j.items()) {
        // ReadRecordRef copies this path for its later error message, so it must name the key
        // before the call; the base path is put back after the loop for whatever is read next.
        ctx.where = base + "/" + key;
        if (key == "mid")
            ReadRecordRef(value, &layout.mid, cell, ctx);
        else if (key == "left")
            ReadRecordRef(value, &layout.left, cell, ctx);
        else if (key == "right")
            ReadRecordRef(value, &layout.right, cell, ctx);
        else
            eng::fields::fail(ctx, "mid, left or right");
    }
    ctx.where = base;
}

void Show(eng::UiImage* image, bool shown) {
    if (image) image->node()->setActive(shown);
}

// Shows a slot's picture with the sprite (none: the slot stays empty).
void Picture(eng::UiImage* image, const std::optional<std::string>& sprite) {
    if (!image) return;
    image->sprite = sprite.value_or("");
    image->node()->setActive(true);
}

// The picture slots of each category, in the order of Atlas.
const std::array<AtlasLayout ShopAdapter::*, 7> kLayouts{
    &ShopAdapter::skin,  &ShopAdapter::face, &ShopAdapter::hair, &ShopAdapter::shirt,
    &ShopAdapter::glove, &ShopAdapter::pant, &ShopAdapter::shoe};

// The parent that carries a shirt's or trousers' middle piece and both side pieces.
eng::Node* PieceGroup(const AtlasLayout& layout) {
    // The group is found through the middle piece: without a bound mid there is no group to show
    // or hide.
    eng::UiImage* mid = layout.mid.get();
    return mid ? mid->node()->parent() : nullptr;
}
}  // namespace

void ShopAdapter::describe(eng::Fields<ShopAdapter>& f) {
    f.add("txtPrice", &ShopAdapter::txtPrice);
    f.add("txtValue", &ShopAdapter::txtValue);
    f.add("icoPrice", &ShopAdapter::icoPrice);
    f.add("icoValue", &ShopAdapter::icoValue);
    f.add("icoSelect", &ShopAdapter::icoSelect);
    f.add("sprHp", &ShopAdapter::sprHp);
    f.add("sprPower", &ShopAdapter::sprPower);
    for (const ClothingSlot& slot : ClothingSlots()) {
        // The category's number is its position in kLayouts, so a category added to or moved
        // within Atlas needs the same change in that array.
        AtlasLayout ShopAdapter::*member = kLayouts[static_cast<std::size_t>(slot.atlas)];
        f.custom(slot.name,
                 [member](ShopAdapter& cell, const eng::Json& j, eng::BuildContext& ctx) {
                     ReadLayout(cell, cell.*member, j, ctx);
                 });
    }
}
ENG_REGISTER_COMPONENT(ShopAdapter);

ObjectPooling* ShopAdapter::Pooling() {
    // Looked up on first use and kept; a failed lookup is tried again on the next call.
    if (!mPooling) mPooling = get<ObjectPooling>();
    return mPooling.get();
}

eng::UiButton* ShopAdapter::Btn() {
    if (!mBtn) mBtn = get<eng::UiButton>();
    return mBtn.get();
}

void ShopAdapter::OnAppear() {
    // A pooled cell appears again for every tab: its tap handler is added once.
    if (!bound_)
        if (eng::UiButton* b = Btn()) {
            // Set only when a button was found, so a cell without one tries again at its next
            // appearance.
            bound_ = true;
            b->AddListener([self = eng::Ref<ShopAdapter>(this)] {
                if (self) self->OnTap();
            });
        }
    atlasListener_.Listen();
}

void ShopAdapter::OnDisappear() {
    atlasListener_.Stop();
}

void ShopAdapter::OnAtlas(ShopTabPressedEvent) {
    Return();
}

void ShopAdapter::Return() {
    if (ObjectPooling* p = Pooling()) p->Return();
}

void ShopAdapter::Refresh() {
    EnableSelected(false);
    EnableEquipted(false);
    EnablePrice(false);
    EnableValue("");
    for (AtlasLayout* l : {&skin, &face, &hair, &glove, &shoe}) Show(l->mid.get(), false);
    // Shirts and trousers are hidden by the parent, which takes the two side pieces along with the
    // middle one.
    for (AtlasLayout* l : {&shirt, &pant})
        if (eng::Node* group = PieceGroup(*l)) group->setActive(false);
}

void ShopAdapter::EnablePrice(bool on) {
    Show(icoPrice.get(), on);
}

void ShopAdapter::EnableValue(const std::string& sprite) {
    eng::UiImage* icon = icoValue.get();
    if (!icon) return;
    icon->node()->setActive(!sprite.empty());
    if (!sprite.empty()) icon->sprite = sprite;
}

void ShopAdapter::EnableEquipted(bool on) {
    eng::UiButton* b = Btn();
    // Only the opacity changes; the button's node stays active.
    if (eng::UiGraphic* g = b ? b->graphic() : nullptr) g->color.a = on ? 1.0f : 0.0f;
}

void ShopAdapter::EnableSelected(bool on) {
    Show(icoSelect.get(), on);
}

// A cell whose shop is closed, or that lacks a parent or a manager, stops after being cleared. For
// an unowned shirt priced 300 with a bonus of 5, the price text is 300 in the short number format
// beside the coin, and the value text is "+5" beside the icon for its kind of gain.
void ShopAdapter::Display(int at) {
    Refresh();
    index = at;
    UIShop* shop = UIShop::Instance();
    CharacterManager* cm = Singleton<CharacterManager>::Instance();
    EquiptmentManger* em = Singleton<EquiptmentManger>::Instance();
    if (!shop || !shop->node()->activeInHierarchy() || !node()->parent() || !cm || !em) return;

    const Atlas atlas = shop->GetShop();
    std::string priceText, valueText;
    itemName.reset();
    // Clothing: owned and worn reads "Equipted" with the highlight, owned alone reads
    // nothing, not owned shows the price with the coin.
    auto clothing = [&](int gain, const std::string& icon) {
        if (cm->IsUnlocked(atlas, index)) {
            if (cm->IsEquipted(atlas, index)) {
                EnableEquipted(true);
                priceText = kEquipted;
            }
        } else {
            priceText = GameConfig::GetCurrency(price);
            EnablePrice(true);
        }
        valueText = "+" + std::to_string(gain);
        EnableValue(icon);
    };
    const ClothingSlot& slot = SlotOf(atlas);
    const ClothingItem item = em->GetItem(atlas, index);
    const AtlasLayout& l = this->*kLayouts[static_cast<std::size_t>(atlas)];
    switch (slot.picture) {
        case SlotPicture::tint:
            if (eng::UiImage* img = l.mid.get()) {
                img->node()->setActive(true);
                img->color = item.color;
            }
            break;
        case SlotPicture::single:
            Picture(l.mid.get(), item.spr);
            break;
        case SlotPicture::pieces:
            if (eng::Node* group = PieceGroup(l)) group->setActive(true);
            Picture(l.mid.get(), item.spr);
            Picture(l.left.get(), item.sprSide);
            Picture(l.right.get(), item.sprSide);
            break;
    }
    // Stored before clothing runs, as that lambda reads the member when it is called; OnTap later
    // hands the same value to the shop.
    price = item.price;
    if (slot.chosen) {
        // Skin and face: always priced; the chosen one is highlighted.
        priceText = GameConfig::GetCurrency(price);
        EnablePrice(true);
        const PlayerData* me = cm->GetPlayerData();
        EnableEquipted(me && me->*slot.chosen == index);
    } else {
        itemName = item.name;
        clothing(item.bonus, slot.gives == SlotGives::hp ? sprHp : sprPower);
    }
    if (eng::UiText* t = txtPrice.get()) t->setText(priceText);
    if (eng::UiText* t = txtValue.get()) t->setText(valueText);
}

void ShopAdapter::OnTap() {
    CharacterManager* cm = Singleton<CharacterManager>::Instance();
    UIShop* shop = UIShop::Instance();
    if (!cm || !shop || !shop->node()->activeInHierarchy()) return;
    shop->Select(index, price, itemName);
    EnableSelected(true);
    const Atlas atlas = shop->GetShop();
    // An item not owned is only selected; one already worn is not put on again.
    if (cm->IsUnlocked(atlas, index) && !cm->IsEquipted(atlas, index)) cm->EquiptSkin(atlas, index);
}

}  // namespace ringside
