#pragma once
// Base of every screen of the game (league table, pause, result, shop, ...). A dialog is the
// behaviour on a screen's root object, which also carries the screen's canvas; the screen
// manager keeps the open ones in a list, gives each newly opened one a sorting order above
// the others and tells them when they become visible again. Screens derive from DialogOf<T>.
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"

namespace eng {
class UiButton;
}

namespace ringside {

class Dialog : public eng::Behaviour {
  public:
    bool DestroyWhenClosed = true;  // closing destroys the screen object (else deactivates it)
    bool Cancelable = true;         // the back key may close it

    // The screen is on top again (opened, or uncovered by a closing screen).
    virtual void OnDialogBecameVisible() = 0;
    // The back key was released while this screen was the one on top.
    virtual void OnBackPressed() = 0;
    // A screen alone on top of nothing ignores the back key, unless it says here that it
    // takes it (the match's HUD, where it pauses).
    virtual bool TakesBackKeyAlone() const { return false; }
    // The pause key (P, a pad's Start) was pressed while this screen was the one on top.
    virtual void OnPausePressed() {}
    // What Enter (a pad's A) presses while this screen is on top: PLAY, FIGHT!, OK, ...;
    // nullptr when the screen has none.
    virtual eng::UiButton* MainButton() { return nullptr; }

    // The canvas on the screen's root object, or nullptr.
    eng::Canvas* GetCanvas() const { return get<eng::Canvas>(); }
    // The screen's class name, as templates name it ("UIPause").
    const std::string& ClassName() const;

    // The template fields of every dialog, for a screen's describe().
    template <class T>
    static void DescribeDialog(eng::Fields<T>& f) {
        f.template add<bool>("DestroyWhenClosed",
                             static_cast<bool T::*>(&Dialog::DestroyWhenClosed));
        f.template add<bool>("Cancelable", static_cast<bool T::*>(&Dialog::Cancelable));
    }

  private:
    mutable std::string className_;
};

}  // namespace ringside
