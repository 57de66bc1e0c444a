#pragma once
// Base of full-screen menus, kept on the screen manager's stack. Opening one can deactivate
// the menus under it; closing the top one brings them back. Menus derive from MenuOf<T>.
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"

namespace ringside {

class Menu : public eng::Behaviour {
  public:
    bool DestroyWhenClosed = true;
    // Opening this menu deactivates the menus under it, down to and including the first one
    // that itself has this flag.
    bool DisableMenusUnderneath = true;
    bool Cancelable = true;

    virtual void OnMenuBecameVisible() = 0;
    virtual void OnMenuBecameInvisible() = 0;
    virtual void OnBackPressed() = 0;

    eng::Canvas* GetCanvas() const { return get<eng::Canvas>(); }
    const std::string& ClassName() const;

    template <class T>
    static void DescribeMenu(eng::Fields<T>& f) {
        f.template add<bool>("DestroyWhenClosed", static_cast<bool T::*>(&Menu::DestroyWhenClosed));
        f.template add<bool>("DisableMenusUnderneath",
                             static_cast<bool T::*>(&Menu::DisableMenusUnderneath));
        f.template add<bool>("Cancelable", static_cast<bool T::*>(&Menu::Cancelable));
    }

  private:
    mutable std::string className_;
};

}  // namespace ringside
