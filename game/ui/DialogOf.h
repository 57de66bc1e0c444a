#pragma once
// The generic layer of a screen: one static Instance per screen class (see ScreenOf) and the
// static Open/Close every screen builds its Show/Hide on.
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
// Its template is a file under "Prefab/UI/Dialog/" whose root carries the class and a Canvas;
// the whole recipe is "Adding a screen" in docs/ARCHITECTURE.md.
#include "game/ui/Dialog.h"
#include "game/ui/ScreenOf.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiLinks.h"

namespace ringside {

template <class T>
class DialogOf : public ScreenOf<T, Dialog> {
  public:
    using ScreenOf<T, Dialog>::Instance;

    // Creates the screen from its template on first use (otherwise activates the existing
    // one), then lets the manager put it on top.
    static void Open() {
        DialogOf::OpenWith([](UIManager& m) { return m.template CreateDialog<T>(); },
                           [](UIManager& m, T* screen) { m.OpenDialog(screen); });
    }

    // Closes the screen through the manager, then raises DialogClosedEvent with it.
    static void Close() {
        T* screen = Instance();
        if (!screen) return;
        if (UIManager* manager = UIManager::Instance()) manager->CloseDialog(screen);
        RaiseDialogClosed(screen);
    }

    void OnDialogBecameVisible() override {}

    // A cancelable screen that has a public OnClose() runs it, except the league table, the
    // in-match HUD and the fight intro, which ignore the back key.
    void OnBackPressed() override {
        if (!this->Cancelable || !Instance()) return;
        if constexpr (requires(T & t) { t.OnClose(); }) {
            if (!UIManager::IgnoresBackKey(this->ClassName())) static_cast<T*>(this)->OnClose();
        }
    }

    static void describe(eng::Fields<T>& f) { Dialog::DescribeDialog(f); }
};

}  // namespace ringside
