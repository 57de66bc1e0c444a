#pragma once
// The generic layer of a screen: one static Instance per screen class, set when the screen
// object is created and cleared when it is destroyed, and the static Open/Close every screen
// builds its Show/Hide on.
//
//   class UIPause : public DialogOf<UIPause> {
//   public:
//       static void Show() { Open(); }
//       static void Hide() { Close(); }
//       void OnClose() { ...; Hide(); }   // public: the back key runs it (see OnBackPressed)
//   };
//   ENG_REGISTER_COMPONENT(UIPause);     // describe() comes from here unless the screen has
//                                        // fields of its own (then call DescribeDialog(f))
//
// Its template is a file under "Prefab/UI/Dialog/" whose root carries the class and a Canvas.
#include "engine/platform/Log.h"
#include "game/ui/Dialog.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiLinks.h"

namespace ringside {

template <class T>
class DialogOf : public Dialog {
  public:
    // The open (or last created, not yet destroyed) screen of this class, or nullptr.
    static T* Instance() { return instance_.get(); }

    // Creates the screen from its template on first use (otherwise activates the existing
    // one), then lets the manager put it on top. A missing template is logged with the
    // manager's error and nothing opens.
    static void Open() {
        UIManager* manager = UIManager::Instance();
        T* screen = instance_.get();
        if (!screen || UIManager::IsBeingDestroyed(screen)) {
            // A screen closed earlier in this frame is only waiting to be destroyed: open a
            // fresh one rather than one that is about to vanish.
            if (!manager) return;
            try {
                screen = manager->template CreateDialog<T>();
            } catch (const MissingReferenceError& e) {
                eng::logError(e.what());
                return;
            }
            if (!screen) return;
            instance_ = screen;
        }
        screen->node()->setActive(true);
        if (manager) manager->OpenDialog(screen);
    }

    // Closes the screen through the manager, then raises the Dialog event with it.
    static void Close() {
        T* screen = instance_.get();
        if (!screen) return;
        if (UIManager* manager = UIManager::Instance()) manager->CloseDialog(screen);
        RaiseDialogClosed(screen);
    }

    void OnDialogBecameVisible() override {}

    // A cancelable screen that has a public OnClose() runs it, except the league table, the
    // in-match HUD and the fight intro, which ignore the back key.
    void OnBackPressed() override {
        if (!Cancelable || !Instance()) return;
        if constexpr (requires(T & t) { t.OnClose(); }) {
            if (!UIManager::IgnoresBackKey(ClassName())) static_cast<T*>(this)->OnClose();
        }
    }

    static void describe(eng::Fields<T>& f) { DescribeDialog(f); }

  protected:
    void onCreated() override { instance_ = static_cast<T*>(this); }
    void onDestroyed() override {
        if (instance_.get() == static_cast<T*>(this)) instance_.reset();
    }

  private:
    static inline eng::Ref<T> instance_;
};

}  // namespace ringside
