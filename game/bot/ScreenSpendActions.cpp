#include "game/bot/ScreenSpendActions.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "game/core/Singleton.h"
#include "game/progression/CharacterManager.h"
#include "game/progression/CurrencyManager.h"
#include "game/screens/UIGym.h"
#include "game/screens/UILeage.h"
#include "game/screens/UIShop.h"
#include "game/screens/UIUnlocked.h"
#include "game/ui/SnapScroll.h"

namespace ringside {

namespace {
// The screen while it is open and not closing.
template <class T>
T* Open() {
    T* screen = T::Instance();
    eng::Node* n = screen ? screen->node() : nullptr;
    return n && n->activeInHierarchy() && !n->isDestroying() ? screen : nullptr;
}

bool Shown(const eng::Node* n) {
    return n && n->activeInHierarchy();
}

bool Shown(const eng::Ref<eng::Node>& n) {
    return Shown(n.get());
}

template <class C>
bool Shown(const eng::Ref<C>& c) {
    return c && Shown(c->node());
}

bool IsTraining(const Purchase& p) {
    return p.kind == Purchase::Kind::crit || p.kind == Purchase::Kind::stun;
}

eng::Vec2 CentreOf(eng::Node& n) {
    eng::UiRect* r = n.get<eng::UiRect>();
    return r ? r->screenRect().center() : eng::Vec2{};
}

// A cell of the item row the player can see and tap: inside the row's shown stretch.
bool CellShown(eng::Node& cell) {
    if (!cell.activeInHierarchy()) return false;
    const eng::UiGroup* g = cell.get<eng::UiGroup>();
    return !g || (g->alpha > 0 && g->blocksRaycasts);
}
}  // namespace

bool ScreenSpendActions::TapPressable(eng::Node* node) {
    eng::UiButton* b = Shown(node) ? node->get<eng::UiButton>() : nullptr;
    if (!b || !b->isInteractable() || !tap_(node)) return false;
    steps_ = 0;
    return true;
}

bool ScreenSpendActions::Complete(const Purchase& p) const {
    CharacterManager* cm = Singleton<CharacterManager>::Instance();
    const PlayerData* me = cm ? cm->GetPlayerData() : nullptr;
    if (!me) return false;
    switch (p.kind) {
        case Purchase::Kind::crit:
            return me->critRate >= p.rate;
        case Purchase::Kind::stun:
            return me->stunRate >= p.rate;
        case Purchase::Kind::wear:
        case Purchase::Kind::item:
            return cm->IsUnlocked(p.atlas, p.index) && cm->IsEquipted(p.atlas, p.index);
    }
    return false;
}

SpendActions::Status ScreenSpendActions::Finish(Status outcome) {
    started_ = false;
    outcome_.reset();
    cellTapped_ = buyTapped_ = false;
    drag_.reset();
    return outcome;
}

SpendActions::Status ScreenSpendActions::Apply(const Purchase& p) {
    if (!started_) {
        started_ = true;
        steps_ = 0;
        const CurrencyManager* wallet = Singleton<CurrencyManager>::Instance();
        coinsBefore_ = wallet ? wallet->GetCurrency(Currency::coin) : 0;
        // Advice the record already shows is stale: nothing to do, nothing to report.
        if (Complete(p)) outcome_ = Status::failed;
    }
    if (drag_ && StepDrag()) return Status::busy;
    if (!outcome_ && ++steps_ > kPatience) outcome_ = Status::failed;
    if (!outcome_ && Complete(p)) outcome_ = Status::done;
    if (outcome_) {
        if (Leave() && ++steps_ <= kPatience) return Status::busy;
        return Finish(*outcome_);
    }
    return IsTraining(p) ? Gym(p) : Shop(p);
}

bool ScreenSpendActions::Leave() {
    if (UIUnlocked* note = Open<UIUnlocked>()) {
        if (TapPressable(note->btnClose ? note->btnClose->node() : nullptr)) ++visits_.notices;
        return true;
    }
    if (UIShop* shop = Open<UIShop>()) {
        for (eng::Node* hint : {shop->hpTutorial.get(), shop->powerTutorial.get()})
            if (Shown(hint)) {
                TapPressable(hint);
                return true;
            }
        if (shop->btnClose) TapPressable(shop->btnClose->node());
        return true;
    }
    if (UIGym* gym = Open<UIGym>()) {
        for (eng::Node* hint : {gym->critTutorial.get(), gym->stunTutorial.get()})
            if (Shown(hint)) {
                TapPressable(hint);
                return true;
            }
        // From a chosen training the back button returns to the overview, from there it
        // leaves; the fade after either swallows taps.
        if (!Shown(gym->fader) && gym->btnBack) TapPressable(gym->btnBack->node());
        return true;
    }
    return false;
}

SpendActions::Status ScreenSpendActions::Gym(const Purchase& p) {
    UIGym* gym = Open<UIGym>();
    if (!gym) {
        UILeage* hub = Open<UILeage>();
        if (hub && hub->btnGym && TapPressable(hub->btnGym->node())) ++visits_.gym;
        return Status::busy;
    }
    for (eng::Node* hint : {gym->critTutorial.get(), gym->stunTutorial.get()})
        if (Shown(hint)) {
            TapPressable(hint);
            return Status::busy;
        }
    if (Shown(gym->fader)) return Status::busy;
    if (buyTapped_) {
        // The buy tap has landed and the rate did not move: the coins fell short.
        outcome_ = Status::failed;
        return Status::busy;
    }
    const GymState wanted = p.kind == Purchase::Kind::crit ? GymState::Crit : GymState::Stun;
    if (gym->state == GymState::None) {
        const eng::Ref<eng::UiButton>& choose =
            wanted == GymState::Crit ? gym->btnCritUpgrade : gym->btnStunUpgrade;
        if (choose) TapPressable(choose->node());
    } else if (gym->state != wanted) {
        if (gym->btnBack) TapPressable(gym->btnBack->node());
    } else if (gym->btnUpgrade && TapPressable(gym->btnUpgrade->node())) {
        buyTapped_ = true;
    }
    return Status::busy;
}

SpendActions::Status ScreenSpendActions::Shop(const Purchase& p) {
    UIShop* shop = Open<UIShop>();
    if (!shop) {
        UILeage* hub = Open<UILeage>();
        if (hub && hub->btnShop && TapPressable(hub->btnShop->node())) ++visits_.shop;
        return Status::busy;
    }
    for (eng::Node* hint : {shop->hpTutorial.get(), shop->powerTutorial.get()})
        if (Shown(hint)) {
            TapPressable(hint);
            return Status::busy;
        }
    if (buyTapped_) {
        // BUY took the tap and the item is not worn: the coins fell short.
        outcome_ = Status::failed;
        return Status::busy;
    }
    if (shop->GetShop() != p.atlas) {
        cellTapped_ = false;
        for (const ShopTab& tab : shop->tabs)
            if (tab.atlas == p.atlas && tab.btn) TapPressable(tab.btn->node());
        return Status::busy;
    }
    eng::Node* content = shop->content.get();
    eng::Node* row = content ? content->parent() : nullptr;
    SnapScroll* scroll = row ? row->get<SnapScroll>() : nullptr;
    eng::Node* cell = content ? content->find("cell" + std::to_string(p.index)) : nullptr;
    if (!cell || !scroll) {
        outcome_ = Status::failed;  // the catalogue's tab has no such item
        return Status::busy;
    }
    if (scroll->state != SCROLL_STATE::NONE) return Status::busy;  // let the row settle
    if (!CellShown(*cell)) {
        StartDrag(*scroll, *content, p.index);
        return Status::busy;
    }
    if (!cellTapped_ || shop->index != p.index) {
        if (TapPressable(cell)) cellTapped_ = true;
        return Status::busy;
    }
    // An owned item is worn by the cell's tap; one to buy shows its price and BUY.
    if (p.kind == Purchase::Kind::item && Shown(shop->pricePanel) && shop->btnBuy &&
        TapPressable(shop->btnBuy->node()))
        buyTapped_ = true;
    return Status::busy;
}

void ScreenSpendActions::StartDrag(SnapScroll& row, eng::Node& content, int index) {
    // The shown cells follow the centred one (GetSnap); the drag aims to put the wanted cell
    // two places after it, in the middle of the shown five. It starts at the row's end it
    // moves away from and stays inside the window; the next look corrects whatever the glide
    // and the snap made of it.
    eng::Node* first = content.find("cell0");
    eng::Node* second = content.find("cell1");
    eng::UiRect* area = row.node()->get<eng::UiRect>();
    if (!first || !second || !area) return;
    const float spacing = CentreOf(*second).x - CentreOf(*first).x;
    const int shift = index - 2 - row.GetSnap();  // cells to move leftwards
    const eng::Rect r = area->screenRect();
    const float inset = std::min(16.0f, r.width * 0.1f);
    const float right = static_cast<float>(eng::screen().width) - inset;
    const float length = spacing * static_cast<float>(shift) / kRowPerPointer;
    const float y = r.center().y;
    Drag d;
    if (shift > 0) {
        d.from = {r.x + r.width - inset, y};
        d.to = {std::max(inset, d.from.x - length), y};
    } else {
        d.from = {r.x + inset, y};
        d.to = {std::min(right, d.from.x - length), y};
    }
    drag_ = d;
    ++visits_.drags;
    steps_ = 0;
    StepDrag();
}

bool ScreenSpendActions::StepDrag() {
    Drag& d = *drag_;
    if (d.frame == 0) {
        eng::input().pressPointer(d.from);
    } else if (d.frame <= kDragFrames) {
        const float t = static_cast<float>(d.frame) / kDragFrames;
        eng::input().movePointer({d.from.x + (d.to.x - d.from.x) * t, d.from.y});
    } else {
        eng::input().releasePointer(d.to);
        drag_.reset();
        return true;
    }
    ++d.frame;
    return true;
}

}  // namespace ringside
