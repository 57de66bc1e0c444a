/*
 * Binds the quit prompt's two answers when it first becomes active: staying closes the dialog,
 * leaving closes it and then asks the running engine to quit.
 */
#include "game/screens/UIQuit.h"

#include "engine/core/Node.h"
#include "engine/runtime/Engine.h"

namespace ringside {

void UIQuit::describe(eng::Fields<UIQuit>& f) {
    DescribeDialog(f);
    f.add("btnLeave", &UIQuit::btnLeave);
    f.add("btnStay", &UIQuit::btnStay);
}
ENG_REGISTER_COMPONENT(UIQuit);

void UIQuit::onActivated() {
    // Listeners are added once; a repeated activation would otherwise add a second pair.
    if (bound_) return;
    bound_ = true;
    const eng::Ref<UIQuit> self = this;
    if (btnLeave)
        btnLeave->AddListener([self] {
            if (self) self->OnLeave();
        });
    if (btnStay)
        btnStay->AddListener([self] {
            if (self) self->OnClose();
        });
}

void UIQuit::OnLeave() {
    Hide();
    if (eng::Engine* engine = eng::Engine::current()) engine->quit();
}

}  // namespace ringside
