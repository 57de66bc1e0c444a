#pragma once
// The generic layer of a menu: a static Instance per menu class and the static Open/Close.
// Templates come from the manager's `menus` list.
#include "engine/platform/Log.h"
#include "game/ui/Menu.h"
#include "game/ui/UIManager.h"

namespace ringside {

template <class T>
class MenuOf : public Menu {
  public:
    static T* Instance() { return instance_.get(); }

    static void Open() {
        UIManager* manager = UIManager::Instance();
        T* menu = instance_.get();
        if (!menu || UIManager::IsBeingDestroyed(menu)) {
            if (!manager) return;
            try {
                menu = manager->template CreateInstance<T>();
            } catch (const MissingReferenceError& e) {
                eng::logError(e.what());
                return;
            }
            if (!menu) return;
            instance_ = menu;
        }
        menu->node()->setActive(true);
        if (manager) manager->OpenMenu(menu);
    }

    static void Close() {
        if (T* menu = instance_.get())
            if (UIManager* manager = UIManager::Instance()) manager->CloseMenu(menu);
    }

    void OnMenuBecameVisible() override {}
    void OnMenuBecameInvisible() override {}
    void OnBackPressed() override {
        if (Cancelable) Close();
    }

    static void describe(eng::Fields<T>& f) { DescribeMenu(f); }

  protected:
    void onCreated() override { instance_ = static_cast<T*>(this); }
    void onDestroyed() override {
        if (instance_.get() == static_cast<T*>(this)) instance_.reset();
    }

  private:
    static inline eng::Ref<T> instance_;
};

}  // namespace ringside
