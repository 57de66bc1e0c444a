#pragma once
// Screens and menus for the screen framework's tests. Their templates are under
// tests/fixtures/assets/Prefab/UI/ (Dialog/ and Menu/): a canvas, a title label and a close
// button each.
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/ui/UiButton.h"
#include "game/ui/DialogOf.h"
#include "game/ui/MenuOf.h"

namespace uitest {

// Counts what the manager tells a screen; binds its close button to OnClose when it
// becomes active (once per object).
template <class T>
class CountingDialog : public ringside::DialogOf<T> {
  public:
    int visible = 0;
    int activations = 0;
    void OnDialogBecameVisible() override { ++visible; }

  protected:
    void onActivated() override {
        ++activations;
        if (auto* n = this->node()->find("btnClose"))
            if (auto* b = n->template get<eng::UiButton>()) {
                b->RemoveAllListeners();
                b->AddListener([this] { Closing(); });
            }
    }
    virtual void Closing() { ringside::DialogOf<T>::Close(); }
};

// A screen the back key closes: it has a public OnClose().
template <class T>
class ClosableDialog : public CountingDialog<T> {
  public:
    int closes = 0;
    void OnClose() {
        ++closes;
        ringside::DialogOf<T>::Close();
    }

  protected:
    void Closing() override { OnClose(); }
};

class TestDialogA : public ClosableDialog<TestDialogA> {};
class TestDialogB : public ClosableDialog<TestDialogB> {};
class TestDialogC : public ClosableDialog<TestDialogC> {};
class TestDialogKept : public ClosableDialog<TestDialogKept> {};
class TestDialogStuck : public ClosableDialog<TestDialogStuck> {};
class TestDialogBare : public ClosableDialog<TestDialogBare> {};
class TestDialogMute : public CountingDialog<TestDialogMute> {};        // no OnClose
class TestDialogMissing : public ClosableDialog<TestDialogMissing> {};  // no template

// Named like the game's screens whose order or back key the manager treats specially;
// built in code, never from templates (they are not registered).
class UIGameplay : public CountingDialog<UIGameplay> {};
class UILeage : public CountingDialog<UILeage> {};
class UIFight : public ClosableDialog<UIFight> {};

template <class T>
class CountingMenu : public ringside::MenuOf<T> {
  public:
    int visible = 0, invisible = 0, backs = 0;
    void OnMenuBecameVisible() override { ++visible; }
    void OnMenuBecameInvisible() override { ++invisible; }
    void OnBackPressed() override {
        ++backs;
        ringside::MenuOf<T>::OnBackPressed();
    }
};

class TestMenuA : public CountingMenu<TestMenuA> {};
class TestMenuB : public CountingMenu<TestMenuB> {};
class TestMenuOverlay : public CountingMenu<TestMenuOverlay> {};

// Builds one of the code-only screens under the manager, with a canvas.
template <class T>
T* buildScreen(eng::Node* manager, const std::string& name) {
    eng::Node* n = manager->createChild(name);
    n->add<eng::Canvas>();
    return n->add<T>();
}

}  // namespace uitest
