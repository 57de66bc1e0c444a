#include "game/screens/UIShop.h"

#include <algorithm>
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
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

const eng::Color kCurrentTab{0, 1, 0, 1};
const eng::Color kOtherTab{0, 0, 0, 0};

void ReadTabs(UIShop& shop, const eng::Json& j, eng::BuildContext& ctx) {
    if (!j.is_array()) eng::fields::fail(ctx, "a list of tabs");
    shop.tabs.assign(j.size(), ShopTab{});
    const std::string base = ctx.where;
    for (std::size_t i = 0; i < j.size(); ++i) {
        ctx.where = base + "/" + std::to_string(i);
        const eng::Json& item = j[i];
        if (!item.is_object()) eng::fields::fail(ctx, "a tab object (atlas, btn)");
        ShopTab& tab = shop.tabs[i];  // the vector is not resized after this
        for (auto& [key, value] : item.items()) {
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

CharacterManager* UIShop::CharacterMng() {
    if (!mCharacterMng) mCharacterMng = Singleton<CharacterManager>::Instance();
    return mCharacterMng.get();
}

EquiptmentManger* UIShop::EquiptmentMng() {
    if (!mEquiptmentMng) mEquiptmentMng = Singleton<EquiptmentManger>::Instance();
    return mEquiptmentMng.get();
}

CurrencyManager* UIShop::CurrencyMng() {
    if (!mCurrencyMng) mCurrencyMng = Singleton<CurrencyManager>::Instance();
    return mCurrencyMng.get();
}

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
    CharacterManager* cm = CharacterMng();
    eng::Node* root = playerRoot.get();
    if (!cm || !root) return;
    eng::Node* model = ObjectManager::Call(cm->node(), cm->node()->position(), kPlayerPath, true);
    if (!model) return;
    model->setParent(root, true);
    model->setPosition(root->position());
    model->setRotation(0);
    model->setLocalScale({kModelScale, kModelScale, kModelScale});
    if (Equiptment* eq = model->get<Equiptment>()) {
        equiptment = eq;
        if (const PlayerData* me = cm->GetPlayerData()) {
            eq->InitSkin(me->skin);
            eq->InitFace(me->face);
            eq->InitHair(me->hair ? me->hair->equipted : 0);
            eq->InitShirt(me->shirt ? me->shirt->equipted : 0);
            eq->InitGlove(me->glove ? me->glove->equipted : 0);
            eq->InitPant(me->pant ? me->pant->equipted : 0);
            eq->InitShoe(me->shoe ? me->shoe->equipted : 0);
        }
        ShowTotals();
    }
    if (Body* body = model->get<Body>()) {
        body->EnablePhysic(false);
        body->EnableAnimator(true);
        body->SetAnim("anim_tpose");
        startRoutine(SetAnimLater(eng::Ref<eng::Node>(model), "anim_idle", 0.1f));
    }
    player = model->get<ObjectPooling>();
}

eng::Routine UIShop::SetAnimLater(eng::Ref<eng::Node> model, std::string anim, float seconds) {
    co_await eng::Wait{seconds};
    if (eng::Node* m = model.get(); m && m->activeInHierarchy())
        if (Body* body = m->get<Body>()) body->SetAnim(anim);
}

void UIShop::ShowTotals() {
    Equiptment* eq = equiptment.get();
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
        b->interactable = !current;
        if (eng::UiGraphic* g = b->graphic()) g->color = current ? kCurrentTab : kOtherTab;
    }
    InitAdapter();
}

void UIShop::InitAdapter() {
    for (const eng::Ref<ObjectPooling>& p : poolings)
        if (p) p->Return();
    poolings.clear();
    adapters.clear();
    EquiptmentManger* em = EquiptmentMng();
    eng::Node* row = content.get();
    if (!row || !em) return;
    const int count = em->GetNumber(atlas);
    for (int i = 0; i < count; ++i) {
        eng::Node* cell =
            ObjectManager::Call(em->node(), row->position(), ShopAdapter::kPath, true);
        if (!cell) continue;
        cell->setParent(row, true);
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
    for (std::size_t i = 0; i < adapters.size(); ++i)
        if (ShopAdapter* a = adapters[i].get()) a->Display(static_cast<int>(i));
}

void UIShop::EnablePrice(bool on) {
    if (pricePanel) pricePanel->setActive(on);
}

void UIShop::Select(int at, int cost, const std::optional<std::string>& itemName) {
    index = at;
    price = cost;
    EquiptmentManger* em = EquiptmentMng();
    Equiptment* eq = equiptment.get();
    CharacterManager* cm = CharacterMng();
    if (!em || !eq || !cm) return;
    EnablePrice(true);
    switch (atlas) {
        case Atlas::skin:
            eq->InitSkin(index);
            break;
        case Atlas::face:
            eq->InitFace(index);
            break;
        case Atlas::hair:
            eq->InitHair(index);
            break;
        case Atlas::shirt:
            eq->InitShirt(index);
            break;
        case Atlas::gloves:
            eq->InitGlove(index);
            break;
        case Atlas::pant:
            eq->InitPant(index);
            break;
        case Atlas::shoes:
            eq->InitShoe(index);
            break;
    }
    if (cm->IsUnlocked(atlas, index)) EnablePrice(false);
    if (txtName) txtName->setText(itemName ? Upper(*itemName) : "");
    if (txtPrice) txtPrice->setText(GameConfig::GetCurrency(price));
    ShowTotals();
    DisplayCells();
}

void UIShop::Buy() {
    CurrencyManager* wallet = CurrencyMng();
    CharacterManager* cm = CharacterMng();
    EquiptmentManger* em = EquiptmentMng();
    if (!wallet || !cm || !em) return;
    if (wallet->GetCurrency(Currency::coin) < price) return;
    EnablePrice(false);
    Bookkeeper::BookPurchase(atlas, index, price);  // the price and the item, one commit
    UIUnlocked::Show();
    if (UIUnlocked* note = UIUnlocked::Instance()) {
        switch (atlas) {
            case Atlas::skin:
                note->Display("Congration!", "New skin color", em->GetSkin(index).color);
                break;
            case Atlas::face:
                note->Display("Congration!", "New face", eng::Color{1, 0, 1, 1});
                break;
            case Atlas::hair:
                note->Display(std::nullopt, em->GetHair(index).name, eng::Color{0, 1, 0, 1});
                break;
            case Atlas::shirt:
                note->Display(std::nullopt, em->GetShirt(index).name,
                              eng::Color{1, 235.0f / 255.0f, 4.0f / 255.0f, 1});
                break;
            case Atlas::gloves:
                note->Display(std::nullopt, em->GetGlove(index).name, eng::Color{1, 0, 0, 1});
                break;
            case Atlas::pant:
                note->Display(std::nullopt, em->GetPant(index).name, eng::Color{0, 0, 1, 1});
                break;
            case Atlas::shoes:
                note->Display(std::nullopt, em->GetShoe(index).name, eng::Color{0, 1, 1, 1});
                break;
        }
    }
    DisplayCells();
}

void UIShop::OnClose() {
    // The cells go back to their pool too: the screen object is destroyed when it closes.
    for (const eng::Ref<ObjectPooling>& p : poolings)
        if (p) p->Return();
    poolings.clear();
    adapters.clear();
    if (ObjectPooling* p = player.get()) p->Return();
    player.reset();
    equiptment.reset();
    Hide();
}

}  // namespace ringside
