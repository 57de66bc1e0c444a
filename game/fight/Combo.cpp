#include "game/fight/Combo.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace ringside {

ENG_REGISTER_COMPONENT(Combo);

void Combo::describe(eng::Fields<Combo>& f) {
    f.add("comboTime", &Combo::comboTime);
    f.add("animator", &Combo::animator);
    f.add("animationDefault", &Combo::animationDefault);
    f.add("animationCombos", &Combo::animationCombos);
}

void Combo::Input() {
    if (combo >= static_cast<int>(animationCombos.size())) return;  // the chain is full
    anims.push_back(combo);
    combo += 1;
    if (state != COMBO_STATE::COMBO && animator && !animationCombos.empty()) {
        state = COMBO_STATE::COMBO;
        // The first step starts at once, so this frame's hold count-down already sees it.
        play_ = startRoutine(Step(0));
    }
}

eng::Routine Combo::Step(float wait) {
    if (wait > 0) co_await eng::Wait{wait};
    if (anims.empty()) co_return;  // the chain only waits for holdTime to run out
    const auto first = std::min_element(anims.begin(), anims.end());
    const int a = *first;
    anims.erase(first);
    const std::string& clip = animationCombos[static_cast<std::size_t>(a)];
    if (PlayClip(clip) == 0) co_return;
    holdTime = comboTime;
    const float length = animator ? animator->GetClipLength(clip) : 0;
    // A zero-length clip waits one frame, so a chain cannot run through in one call.
    play_ = startRoutine(Step(std::max(length, 1e-6f)));
}

int Combo::PlayClip(const std::string& clip) {
    eng::Animator* anim = animator.get();
    if (!anim) return 0;
    const std::vector<std::string> names = anim->GetClipNames();
    const int found = static_cast<int>(std::count(names.begin(), names.end(), clip));
    for (int i = 0; i < found; ++i) anim->Play(clip);
    return found;
}

void Combo::Cancel() {
    if (play_) stopRoutine(play_);
    play_ = {};
    state = COMBO_STATE::READY;
    anims.clear();
    combo = 0;
    holdTime = 0;
}

void Combo::Reset() {
    Cancel();
    if (!animationDefault.empty()) PlayClip(animationDefault);
}

void Combo::onFrame() {
    if (state != COMBO_STATE::COMBO) return;
    if (holdTime > 0) holdTime -= eng::time().deltaTime;
    if (holdTime <= 0) Reset();
}

void Combo::onDeactivated() {
    Cancel();
}

}  // namespace ringside
