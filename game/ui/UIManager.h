#pragma once
// The one screen manager of the scene. Screens are created from their templates on first
// opening, as children of the manager's object, and kept in a list of open dialogs (and a
// stack of menus). Each newly opened screen gets a sorting order just above everything
// open; the in-match HUD (UIGameplay) always gets 500 and the league table (UILeage) 0. The
// back key goes to the screen on top.
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "game/ui/Dialog.h"
#include "game/ui/Menu.h"
#include "game/ui/MissingReferenceError.h"

namespace ringside {

class UIManager : public eng::Behaviour {
  public:
    static constexpr const char* kDialogFolder = "Prefab/UI/Dialog/";
    static constexpr int kGameplayOrder = 500;
    static constexpr int kLeagueOrder = 0;

    std::vector<eng::Ref<Menu>> menuStack;     // open menus; the last one is the top
    std::vector<eng::Ref<Dialog>> dialogList;  // open dialogs in the order they were first added
    std::vector<std::string> menus;            // template paths of the menus (set with the scene)
    // Every template under kDialogFolder, reloaded each time the manager becomes active.
    std::vector<std::shared_ptr<const eng::Template>> dialogs;

    static void describe(eng::Fields<UIManager>& f);

    // The manager of the running scene (found on first use and kept), or nullptr.
    static UIManager* Instance();

    // Instantiates the first template in `dialogs` (or `menus`) whose root carries exactly
    // class T, under the manager's object. MissingReferenceError "Prefab not found for type "
    // plus the class name when there is none; nullptr when the template cannot be built.
    template <class T>
    T* CreateDialog() {
        const std::string name = ClassNameOf(typeid(T));
        for (const auto& t : dialogs)
            if (t && TemplateCarries(*t, name)) return Build<T>(*t);
        throw MissingReferenceError("Prefab not found for type " + name);
    }
    template <class T>
    T* CreateInstance() {
        const std::string name = ClassNameOf(typeid(T));
        for (const std::string& path : menus)
            if (auto t = LoadMenuTemplate(path); t && TemplateCarries(*t, name))
                return Build<T>(*t);
        throw MissingReferenceError("Prefab not found for type " + name);
    }

    // Screens found at run time, by the class name their template carries ("UIShop"): a
    // screen is there when its class is registered and one of `dialogs` carries it.
    bool HasDialog(const std::string& className) const;
    // Opens it like its own Show() would (reusing a live instance, else building one from the
    // template); false when it is not there.
    bool OpenDialogNamed(const std::string& className);
    void OpenDialog(Dialog* instance);
    void CloseDialog(Dialog* instance);
    void OpenMenu(Menu* instance);
    void CloseMenu(Menu* menu);
    void CloseTopMenu();
    // What the back key does; run every frame in which it was released.
    void HandleBackKey();
    // The pause key and Enter go to the screen on top (see Dialog::OnPausePressed and
    // Dialog::MainButton).
    void HandlePauseKey();
    void HandleConfirmKey();
    // The screen on top, which the keys act on; nullptr when none is open.
    Dialog* KeyTarget();
    void ReloadDialogs();

    // A class's name as templates name it: its registered component name, or else its C++
    // name without namespaces.
    static std::string ClassNameOf(const std::type_info& type);
    // True once destruction of the component, its node or a parent was asked for (it lives
    // on until the end of the frame).
    static bool IsBeingDestroyed(const eng::Component* component);
    // The screens on which the back key does nothing even though they can be closed.
    static bool IgnoresBackKey(const std::string& className);

  protected:
    void onActivated() override;
    void onFrame() override;

  private:
    template <class T>
    T* Build(const eng::Template& t) {
        eng::Node* n = eng::assets().instantiate(t, *node()->scene(), node());
        return n ? n->get<T>() : nullptr;
    }
    static bool TemplateCarries(const eng::Template& t, const std::string& className);
    std::shared_ptr<const eng::Template> LoadMenuTemplate(const std::string& path);

    void Prune();
    Menu* TopMenu() const;
    // The order the visible-again and back-key searches start above.
    int ReferenceOrder(const Menu* top) const;
    // The last listed dialog with a canvas whose order is above `reference`.
    Dialog* Candidate(int reference) const;
    void ReactivateMenus();
    void DeactivateMenusUnderneath();

    static inline eng::Ref<UIManager> mInstance;
};

}  // namespace ringside
