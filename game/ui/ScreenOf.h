#pragma once
// What dialogs and menus share: one static Instance per screen class, set when the screen
// object is created and cleared when it is destroyed, and the opening of a screen from its
// template. DialogOf and MenuOf say how the manager builds and shows their kind.
#include "engine/platform/Log.h"
#include "game/ui/MissingReferenceError.h"
#include "game/ui/UIManager.h"

namespace ringside {

template <class T, class Base>
class ScreenOf : public Base {
  public:
    // The open (or last created, not yet destroyed) screen of this class, or nullptr.
    static T* Instance() { return instance_.get(); }

  protected:
    // Creates the screen on first use with build(manager) (otherwise activates the existing
    // one), then lets the manager put it on top with show(manager, screen). A missing
    // template is logged with the manager's error and nothing opens.
    template <class Build, class Show>
    static void OpenWith(Build build, Show show) {
        UIManager* manager = UIManager::Instance();
        T* screen = instance_.get();
        if (!screen || UIManager::IsBeingDestroyed(screen)) {
            // A screen closed earlier in this frame is only waiting to be destroyed: open a
            // fresh one rather than one that is about to vanish.
            if (!manager) return;
            try {
                screen = build(*manager);
            } catch (const MissingReferenceError& e) {
                eng::logError(e.what());
                return;
            }
            if (!screen) return;
            instance_ = screen;
        }
        screen->node()->setActive(true);
        if (manager) show(*manager, screen);
    }

    void onCreated() override { instance_ = static_cast<T*>(this); }
    void onDestroyed() override {
        if (instance_.get() == static_cast<T*>(this)) instance_.reset();
    }

  private:
    static inline eng::Ref<T> instance_;
};

}  // namespace ringside
