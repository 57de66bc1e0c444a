#pragma once
// The generic layer of a menu: a static Instance per menu class and the static Open/Close.
// Templates come from the manager's `menus` list.
#include "game/ui/Menu.h"
#include "game/ui/ScreenOf.h"
#include "game/ui/UIManager.h"

namespace ringside {

template <class T>
class MenuOf : public ScreenOf<T, Menu> {
  public:
    using ScreenOf<T, Menu>::Instance;

    static void Open() {
        MenuOf::OpenWith([](UIManager& m) { return m.template CreateInstance<T>(); },
                         [](UIManager& m, T* menu) { m.OpenMenu(menu); });
    }

    static void Close() {
        if (T* menu = Instance())
            if (UIManager* manager = UIManager::Instance()) manager->CloseMenu(menu);
    }

    void OnMenuBecameVisible() override {}
    void OnMenuBecameInvisible() override {}
    void OnBackPressed() override {
        if (this->Cancelable) Close();
    }

    static void describe(eng::Fields<T>& f) { Menu::DescribeMenu(f); }
};

}  // namespace ringside
