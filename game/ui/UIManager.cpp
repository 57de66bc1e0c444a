/*
 * Decides which dialog or menu is drawn on top, is told it is visible, and gets the keys. Opening
 * a screen normally puts its canvas one above the open dialogs and the top menu, then lists it;
 * closing unlists it, destroys or hides it, and wakes the screen now exposed. Closing and the back
 * key find that screen through ReferenceOrder and Candidate, while pause and confirm use
 * KeyTarget, which looks at dialogs alone. The lists hold Refs that can become empty, so the open,
 * close and key methods prune them before reading.
 */
#include "game/ui/UIManager.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "engine/core/Scene.h"
#include "engine/core/TypeName.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/ui/UiButton.h"
#include "game/fight/PlayGate.h"
#include "game/ui/UiLinks.h"

namespace ringside {
namespace {

// A reference screen without a canvas has no order: every screen with one lies above it.
constexpr int kNoOrder = std::numeric_limits<int>::min();

template <class S>
bool HasCanvas(const S* s) {
    return s && s->GetCanvas();
}

// Call only after HasCanvas: the canvas is dereferenced without a check.
template <class S>
int OrderOf(const S* s) {
    return s->GetCanvas()->sortingOrder;
}

template <class S>
void SetOrder(S* s, int order) {
    if (eng::Canvas* c = s ? s->GetCanvas() : nullptr) c->sortingOrder = order;
}

// A screen that is merely hidden stays alive, so the next opening can reuse and reactivate it
// instead of building another.
template <class S>
void Dismiss(S* s) {
    if (s->DestroyWhenClosed)
        eng::destroy(s->node());
    else
        s->node()->setActive(false);
}

}  // namespace

void UIManager::describe(eng::Fields<UIManager>& f) {
    f.add("menus", &UIManager::menus);
}
ENG_REGISTER_COMPONENT(UIManager);

// The cached Ref is looked up again whenever it is empty, so a manager that is gone gets replaced
// by the active one of the current scene.
UIManager* UIManager::Instance() {
    if (!mInstance) {
        eng::Scene* scene = eng::Scene::current();
        mInstance = scene ? scene->findActive<UIManager>() : nullptr;
    }
    return mInstance.get();
}

std::string UIManager::ClassNameOf(const std::type_info& type) {
    if (const eng::ComponentType* t = eng::ComponentRegistry::instance().findByType(type))
        return t->name;
    return eng::typeName(type);
}

void UIManager::onActivated() {
    // The match's stick stays still while any screen but the HUD is up.
    PlayGate::WatchScreens(node());
    ReloadDialogs();
}

bool UIManager::HasDialog(const std::string& className) const {
    if (!eng::ComponentRegistry::instance().find(className)) return false;
    for (const auto& t : dialogs)
        if (t && TemplateCarries(*t, className)) return true;
    return false;
}

// Reuses a live child of the manager or builds from the first matching template, then activates
// the node before OpenDialog announces it. If that first match cannot be built, no later template
// is tried and the result is false.
bool UIManager::OpenDialogNamed(const std::string& className) {
    if (!HasDialog(className)) return false;
    Dialog* screen = nullptr;
    // The newest live one, as a screen's own Instance() would give.
    for (const auto& child : node()->children()) {
        Dialog* d = child->get<Dialog>();
        if (d && !IsBeingDestroyed(d) && d->ClassName() == className) screen = d;
    }
    if (!screen) {
        for (const auto& t : dialogs) {
            if (!t || !TemplateCarries(*t, className)) continue;
            eng::Node* n = eng::assets().instantiate(*t, *node()->scene(), node());
            screen = n ? n->get<Dialog>() : nullptr;
            break;
        }
        if (!screen) return false;
    }
    screen->node()->setActive(true);
    OpenDialog(screen);
    return true;
}

// Null counts as being destroyed, so callers can treat true simply as "do not reuse this". The
// walk up the parents matters because destroying an ancestor takes the component with it.
bool UIManager::IsBeingDestroyed(const eng::Component* component) {
    if (!component || component->isDestroying()) return true;
    for (const eng::Node* n = component->node(); n; n = n->parent())
        if (n->isDestroying()) return true;
    return false;
}

bool UIManager::IgnoresBackKey(const std::string& className) {
    return className == "UILeage" || className == "UIGameplay" || className == "UIFight";
}

// Looks for an exact type name on the template's root, then follows the root's own base template
// recursively. If a root lists no UIShop but is an instance of a template that does, the answer is
// still true.
bool UIManager::TemplateCarries(const eng::Template& t, const std::string& className) {
    const eng::Json& root = t.json();
    if (root.contains("components"))
        for (const eng::Json& c : root["components"])
            if (c.value("type", std::string()) == className) return true;
    // A root that is an instance of another template carries that template's components.
    if (root.contains("template") && root["template"].is_string()) {
        // A base that fails to load counts as not carrying the class, so the caller's search moves
        // on to its next template.
        try {
            if (auto base = eng::assets().loadTemplate(root["template"].get<std::string>()))
                return TemplateCarries(*base, className);
        } catch (const eng::AssetError&) {
            // Reported when the template itself was loaded.
        }
    }
    return false;
}

// Returning null rather than throwing lets CreateInstance skip a broken path and try the remaining
// menus.
std::shared_ptr<const eng::Template> UIManager::LoadMenuTemplate(const std::string& path) {
    try {
        return eng::assets().loadTemplate(path);
    } catch (const eng::AssetError& e) {
        eng::logError(e.what());
        return nullptr;
    }
}

void UIManager::ReloadDialogs() {
    dialogs.clear();
    for (const std::string& path : eng::assets().listTemplates(kDialogFolder)) {
        try {
            if (auto t = eng::assets().loadTemplate(path)) dialogs.push_back(std::move(t));
        } catch (const eng::AssetError& e) {
            eng::logError(e.what());  // a broken screen template costs that screen only
        }
    }
}

// Later code takes the back of the stack and dereferences it, so empty Refs must go first.
void UIManager::Prune() {
    std::erase_if(dialogList, [](const eng::Ref<Dialog>& d) { return !d; });
    std::erase_if(menuStack, [](const eng::Ref<Menu>& m) { return !m; });
}

Menu* UIManager::TopMenu() const {
    return menuStack.empty() ? nullptr : menuStack.back().get();
}

// With a menu open, its order is the bar to clear; with none, the first listed dialog's order is.
// A lone dialog at order 1 therefore yields 1 and cannot be its own candidate. With kNoOrder even
// the league table at 0 passes.
int UIManager::ReferenceOrder(const Menu* top) const {
    if (top) return HasCanvas(top) ? OrderOf(top) : kNoOrder;
    const Dialog* first = dialogList.empty() ? nullptr : dialogList.front().get();
    return HasCanvas(first) ? OrderOf(first) : kNoOrder;
}

// List position decides, not the highest order: with reference 2 and listed orders 5 then 3, the
// dialog at 3 is returned.
Dialog* UIManager::Candidate(int reference) const {
    Dialog* candidate = nullptr;
    for (const eng::Ref<Dialog>& ref : dialogList)
        if (Dialog* d = ref.get(); HasCanvas(d) && OrderOf(d) > reference) candidate = d;
    return candidate;
}

// Walks down from the top and stops after the first menu that disables those beneath it. For a
// stack A, B, C where B disables, C and B come back and A stays hidden.
void UIManager::ReactivateMenus() {
    for (auto it = menuStack.rbegin(); it != menuStack.rend(); ++it) {
        Menu* m = it->get();
        if (!m) continue;
        m->node()->setActive(true);
        if (m->DisableMenusUnderneath) break;
    }
}

void UIManager::DeactivateMenusUnderneath() {
    for (auto it = menuStack.rbegin(); it != menuStack.rend(); ++it) {
        Menu* m = it->get();
        if (!m) continue;
        m->node()->setActive(false);
        if (m->DisableMenusUnderneath) break;
    }
}

// The new order is one above the largest found: dialogs up to 3 under a top menu at 7 give 8.
// Reopening a listed dialog raises its order but keeps its place in the list, so it is never
// listed twice.
void UIManager::OpenDialog(Dialog* instance) {
    if (!instance) return;
    Prune();
    int m = 0;
    for (const eng::Ref<Dialog>& ref : dialogList)
        if (const Dialog* d = ref.get(); HasCanvas(d)) m = std::max(m, OrderOf(d));
    const bool isHud = instance->ClassName() == "UIGameplay";
    Menu* top = TopMenu();
    if (HasCanvas(top) && OrderOf(top) > m && !isHud) m = OrderOf(top);
    SetOrder(instance, m + 1);
    if (std::none_of(dialogList.begin(), dialogList.end(),
                     [instance](const eng::Ref<Dialog>& d) { return d.get() == instance; }))
        dialogList.emplace_back(instance);
    if (top) top->OnMenuBecameInvisible();
    // These fixed orders replace the computed one, and later openings count from them: with the
    // HUD at 500 the next dialog gets 501.
    if (isHud)
        SetOrder(instance, kGameplayOrder);
    else if (instance->ClassName() == "UILeage")
        SetOrder(instance, kLeagueOrder);
    instance->OnDialogBecameVisible();
}

void UIManager::CloseDialog(Dialog* instance) {
    Prune();
    for (std::size_t i = 0; i < dialogList.size(); ++i) {
        if (dialogList[i].get() != instance) continue;
        try {
            // Unlisted before the search below, so the closing dialog cannot be picked as the one
            // to show again.
            dialogList.erase(dialogList.begin() + static_cast<std::ptrdiff_t>(i));
            Dismiss(instance);
            Menu* top = TopMenu();
            if (!top && dialogList.empty()) return;
            Dialog* candidate = Candidate(ReferenceOrder(top));
            if (candidate && candidate->node()->activeInHierarchy()) {
                candidate->OnDialogBecameVisible();
                return;
            }
            // A candidate that is inactive is left hidden and still keeps the menus from being
            // woken; without a menu there is nothing to wake.
            if (candidate || !top) return;
            ReactivateMenus();
            top->OnMenuBecameVisible();
            return;
        } catch (const std::exception& e) {
            eng::logError("CloseDialog " + instance->ClassName() + ": " + e.what());
        }
    }
}

void UIManager::OpenMenu(Menu* instance) {
    if (!instance) return;
    Prune();
    int m = 0;
    for (const eng::Ref<Dialog>& ref : dialogList)
        if (const Dialog* d = ref.get(); HasCanvas(d)) m = std::max(m, OrderOf(d));
    if (!menuStack.empty()) {
        // Runs before the new menu is pushed, so the walk starts at the old top and leaves the new
        // menu active.
        if (instance->DisableMenusUnderneath) DeactivateMenusUnderneath();
        if (const Menu* top = TopMenu(); HasCanvas(top) && OrderOf(top) > m) m = OrderOf(top);
    }
    SetOrder(instance, m + 1);
    if (Menu* top = TopMenu()) top->OnMenuBecameInvisible();
    instance->OnMenuBecameVisible();
    if (std::none_of(menuStack.begin(), menuStack.end(),
                     [instance](const eng::Ref<Menu>& x) { return x.get() == instance; }))
        menuStack.emplace_back(instance);
    eng::logInfo("OpenMenu: " + instance->node()->name());
}

void UIManager::CloseMenu(Menu* menu) {
    if (!menu) return;
    Prune();
    if (menuStack.empty()) {
        eng::logError(menu->ClassName() + " cannot be closed because menu stack is empty");
        return;
    }
    if (TopMenu() != menu) {
        eng::logError(menu->ClassName() + " cannot be closed because it is not on top of stack");
        return;
    }
    CloseTopMenu();
}

// Pops first, so TopMenu and ReferenceOrder already describe the stack as it will be. A dialog
// above the new top takes precedence and, unlike in CloseDialog, is activated even if it was
// hidden.
void UIManager::CloseTopMenu() {
    Prune();
    if (menuStack.empty()) return;
    Menu* closing = menuStack.back().get();
    menuStack.pop_back();
    Dismiss(closing);
    Menu* top = TopMenu();
    if (!dialogList.empty()) {
        if (Dialog* candidate = Candidate(ReferenceOrder(top))) {
            candidate->node()->setActive(true);
            candidate->OnDialogBecameVisible();
        } else if (top) {
            ReactivateMenus();
            top->OnMenuBecameVisible();
        }
        return;
    }
    if (top) top->OnMenuBecameVisible();
    ReactivateMenus();
}

void UIManager::HandleBackKey() {
    Prune();
    Menu* top = TopMenu();
    if (dialogList.empty()) {
        if (top) top->OnBackPressed();
        return;
    }
    // A dialog above the reference gets the key before the menu. With no menu, a single dialog
    // never exceeds its own order, so it is reached only through KeyTarget, and only if it accepts
    // the back key alone.
    if (Dialog* candidate = Candidate(ReferenceOrder(top)))
        candidate->OnBackPressed();
    else if (top)
        top->OnBackPressed();
    else if (Dialog* only = KeyTarget(); only && only->TakesBackKeyAlone())
        only->OnBackPressed();
}

// Picks the highest order among active dialogs; on a tie the earlier listed one stays, because the
// comparison is strict.
Dialog* UIManager::KeyTarget() {
    Prune();
    Dialog* top = nullptr;
    for (const eng::Ref<Dialog>& ref : dialogList)
        if (Dialog* d = ref.get();
            HasCanvas(d) && d->node()->activeInHierarchy() && (!top || OrderOf(d) > OrderOf(top)))
            top = d;
    return top;
}

void UIManager::HandlePauseKey() {
    if (Dialog* d = KeyTarget()) d->OnPausePressed();
}

void UIManager::HandleConfirmKey() {
    Dialog* d = KeyTarget();
    eng::UiButton* button = d ? d->MainButton() : nullptr;
    // A hidden or greyed-out button cannot be pressed with the mouse either.
    if (button && button->node()->activeInHierarchy() && button->isInteractable())
        button->invokeClick();
}

void UIManager::onFrame() {
    const eng::Input& in = eng::input();
    // One key a frame: a screen that a key opens must not take the next key of the same frame.
    try {
        // Back wins over pause, and pause over confirm, when several arrive together. An exception
        // from a screen's handler is logged here and does not leave the frame update.
        if (in.backPressed())
            HandleBackKey();
        else if (in.pausePressed())
            HandlePauseKey();
        else if (in.confirmPressed())
            HandleConfirmKey();
    } catch (const std::exception& e) {
        eng::logError(std::string("key: ") + e.what());
    }
}

}  // namespace ringside
