/*
 * Borrows the player's model from the pool for a screen and keeps handles to the parts the screen
 * works with. Show fetches, places and dresses the model and starts the delayed switch to idling;
 * the accessors read the handles until Return gives the model back and empties them.
 */
#include "game/screens/FighterPreview.h"

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "game/core/ObjectManager.h"
#include "game/core/ObjectPooling.h"
#include "game/core/Singleton.h"
#include "game/fight/Body.h"
#include "game/progression/CharacterManager.h"
#include "game/progression/Equiptment.h"

namespace ringside {

// Overwrites the handles without returning an earlier model, so call Return before showing again.
bool FighterPreview::Show(eng::Node* stand, eng::Behaviour& owner) {
    CharacterManager* cm = Singleton<CharacterManager>::Instance();
    if (!cm || !stand) return false;
    eng::Node* model = ObjectManager::Call(cm->node(), cm->node()->position(), kPlayerPath, true);
    if (!model) return false;
    model->setParent(stand, true);
    model->setPosition(stand->position());
    model->setRotation(0);
    model->setLocalScale({kModelScale, kModelScale, kModelScale});
    // The dressing and the body are optional: a model lacking either still stands, and the result
    // is still true.
    if (Equiptment* eq = model->get<Equiptment>()) {
        equiptment_ = eq;
        if (const PlayerData* me = cm->GetPlayerData()) eq->Dress(OutfitOf(*me));
    }
    if (Body* body = model->get<Body>()) {
        body->EnablePhysic(false);
        body->EnableAnimator(true);
        body->SetAnim("anim_tpose");
        owner.startRoutine(IdleLater(eng::Ref<eng::Node>(model), kIdleAfterSeconds));
        animator_ = body->GetAnimator();
    }
    pooling_ = model->get<ObjectPooling>();
    return true;
}

eng::Routine FighterPreview::IdleLater(eng::Ref<eng::Node> model, float seconds) {
    co_await eng::Wait{seconds};
    // The screen may have closed during the wait; a model that is destroyed or inactive by then is
    // left alone.
    if (eng::Node* m = model.get(); m && m->activeInHierarchy())
        if (Body* body = m->get<Body>()) body->SetAnim("anim_idle");
}

void FighterPreview::Return() {
    if (ObjectPooling* p = pooling_.get()) p->Return();
    pooling_.reset();
    equiptment_.reset();
    animator_.reset();
}

// Found through the pooling handle, so a model without an ObjectPooling component reads as none
// standing.
eng::Node* FighterPreview::Model() const {
    const ObjectPooling* p = pooling_.get();
    return p ? p->node() : nullptr;
}

Equiptment* FighterPreview::Dressing() const {
    return equiptment_.get();
}

eng::Animator* FighterPreview::Animator() const {
    return animator_.get();
}

ObjectPooling* FighterPreview::Pooling() const {
    return pooling_.get();
}

}  // namespace ringside
