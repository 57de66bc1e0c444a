/*
 * Sets the hit text and, on each cyclic call, grows and moves it by one shared step, so speed
 * governs both.
 */
#include "game/hud/TxtHit.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/platform/Services.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace ringside {

void TxtHit::describe(eng::Fields<TxtHit>& f) {
    f.add("speed", &TxtHit::speed);
}
ENG_REGISTER_COMPONENT(TxtHit);

eng::UiText* TxtHit::Txt() {
    if (!mTxt) mTxt = get<eng::UiText>();
    return mTxt.get();
}

void TxtHit::OnDisplay(const std::string& content) {
    if (eng::UiText* t = Txt()) t->setText(content);
}

float TxtHit::UnitsPerWorldUnit() const {
    // An overlay screen's world units are window pixels (y up); anything else is in world units.
    if (mCanvasFor != eng::Node::structureVersion()) {
        // The version is stored even when no canvas is found, so a text without one does not
        // search its parents again on each call.
        mCanvasFor = eng::Node::structureVersion();
        mCanvas = node()->getInParent<eng::Canvas>();
    }
    const eng::Canvas* canvas = mCanvas.get();
    const eng::Camera* cam = eng::Camera::main();
    if (!canvas || !cam || canvas->effectiveMode() != eng::CanvasMode::Overlay) return 1;
    return cam->pixelsPerUnit();
}

void TxtHit::OnCyclic() {
    const float step = speed * eng::time().deltaTime;
    eng::Node* n = node();
    const eng::Vec3 s = n->localScale();
    n->setLocalScale({s.x + step, s.y + step, s.z + step});
    const float roll = eng::services().random.range(0.0f, 3.0f);
    // At speed 2 and a 0.02 s frame the step is 0.04; with 100 pixels per unit the text rises 4
    // pixels and shifts 4 left or right, drawn anew each time.
    const float drift = step * UnitsPerWorldUnit();
    eng::Vec3 p = n->position();
    p.x += roll > 1.5f ? drift : -drift;
    p.y += drift;
    n->setPosition(p);
}

}  // namespace ringside
