/*
 * Runs one controller's state machine and poses nodes from the current state's clip. onFrame calls
 * Advance, which moves time_ on, lets fireTransition look for a state change and otherwise calls
 * applyPose; Play, onActivated and fireTransition switch state through enter. The controller loads
 * on demand in ensureLoaded, which const getters call too, hence the mutable members. Controller
 * data is shared and const, so parameter values live in params_, this animator's own copy. state_
 * is an index into data_->states, or -1 for none.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"

namespace eng {

void Animator::describe(Fields<Animator>& f) {
    f.add("controller", &Animator::controller);
    f.add("speed", &Animator::speed);
    f.add("unscaledTime", &Animator::unscaledTime);
    f.custom("enabled", [](Animator& a, const Json& j, BuildContext& ctx) {
        bool on = true;
        fields::read(j, on, ctx);
        a.setEnabled(on);
    });
}
ENG_REGISTER_COMPONENT(Animator);

// Loads when the controller path differs from the one last tried. The path is stored before
// loading, so a failed load is not repeated on later calls. A new path resets the parameters to
// their declared defaults and drops the state: values set earlier are lost, and nothing plays
// until Play or the next activation.
bool Animator::ensureLoaded() const {
    if (controller.empty()) return false;
    if (loadedPath_ != controller) {
        loadedPath_ = controller;
        data_ = AnimatorController::load(controller);
        params_ = data_ ? data_->parameters : std::vector<AnimatorParameter>{};
        state_ = -1;
    }
    return data_ != nullptr;
}

const AnimatorController* Animator::controllerData() const {
    return ensureLoaded() ? data_.get() : nullptr;
}

const AnimationClip* Animator::currentClip() const {
    if (!data_ || state_ < 0) return nullptr;
    const int c = data_->states[static_cast<std::size_t>(state_)].clip;
    return c >= 0 ? &data_->clips[static_cast<std::size_t>(c)] : nullptr;
}

// Enters the default state just when no state is set, so switching the animator off and on resumes
// where it was, and a Play made while disabled is not replaced by the default.
void Animator::onActivated() {
    if (!ensureLoaded()) return;
    if (state_ < 0 && data_->defaultState >= 0)
        enter(data_->defaultState, 0);
    else if (posePending_)
        applyPose();
}

void Animator::onFrame() {
    const Time& t = time();
    Advance(unscaledTime ? t.realDeltaTime : t.deltaTime);
}

void Animator::Play(const std::string& stateName, float normalizedTime) {
    const int s = ensureLoaded() ? data_->findState(stateName) : -1;
    if (s < 0) {
        const std::string key = "state:" + stateName;
        if (std::find(warned_.begin(), warned_.end(), key) == warned_.end()) {
            warned_.push_back(key);
            logWarning("animator on '" + (node() ? node()->path() : std::string("?")) +
                       "': no state '" + stateName + "' in '" + controller + "'");
        }
        return;
    }
    enter(s, normalizedTime);
}

void Animator::enter(int state, float normalizedTime) {
    state_ = state;
    const AnimationClip* clip = currentClip();
    // Play with 0.5 on a 2 second clip starts at 1 second. Negative input counts as 0; values
    // above 1 are kept, and localTime wraps or clamps them.
    time_ = clip ? std::max(0.0f, normalizedTime) * clip->length : 0;
    holding_ = false;
    targets_.clear();
    if (clip && node()) {
        for (const AnimationTrack& track : clip->tracks) {
            // Paths are looked up once per enter, not per frame, so a node added later under a
            // missing path is picked up at the next enter.
            Node* target = node()->find(track.path);
            if (!target) {
                const std::string key = "path:" + clip->name + "/" + track.path;
                if (std::find(warned_.begin(), warned_.end(), key) == warned_.end()) {
                    warned_.push_back(key);
                    logWarning("animator on '" + node()->path() + "': clip '" + clip->name +
                               "' animates '" + track.path + "', which is not there");
                }
            }
            // A missing node is stored as null as well, to keep targets_[i] matched to tracks[i];
            // applyPose skips it.
            targets_.emplace_back(target);
        }
    }
    if (isActiveAndEnabled())
        applyPose();
    else
        posePending_ = true;
}

void Animator::applyPose() {
    posePending_ = false;
    const AnimationClip* clip = currentClip();
    if (!clip || holding_) return;
    const float t = clip->localTime(time_);
    for (std::size_t i = 0; i < clip->tracks.size() && i < targets_.size(); ++i)
        if (Node* target = targets_[i].get()) clip->tracks[i].apply(*target, t);
    // Set after the write, so the last pose still lands. With length 1 and time_ 1.02, localTime
    // gives 1, that pose is written, and later calls return early until enter clears the flag.
    if (!clip->loop && time_ >= clip->length) holding_ = true;
}

void Animator::Advance(float seconds) {
    if (!ensureLoaded() || state_ < 0) return;
    // The rates multiply: 0.1 s at speed 2 and state speed 1.5 adds 0.3 s. time_ is not wrapped
    // here, because exit times compare against the total.
    time_ += seconds * speed * data_->states[static_cast<std::size_t>(state_)].speed;
    // enter has already dealt with the new state's pose. At most one transition fires per step,
    // and time beyond the exit point is not carried over.
    if (fireTransition()) return;
    applyPose();
}

// Takes the first transition in list order that fits, so the order in the controller file is the
// priority.
bool Animator::fireTransition() {
    const AnimationClip* clip = currentClip();
    const float length = clip ? clip->length : 0;
    // A clip of length 0 counts as finished, so exit times up to 1 pass at once.
    const float normalized = length > 0 ? time_ / length : 1.0f;
    for (const AnimatorTransition& tr : data_->transitions) {
        // A transition from a named state may lead back to that same state. One from any state
        // (from below 0) is skipped while its target is current; otherwise it would restart the
        // target on every step its conditions hold.
        if (tr.from >= 0 ? tr.from != state_ : tr.to == state_) continue;
        // Once reached it keeps passing: exitTime 0.75 on a looping 2 second clip passes from 1.5
        // s on, in later loops too.
        if (tr.exitTime >= 0 && normalized < tr.exitTime) continue;
        bool holds = true;
        for (const AnimatorCondition& c : tr.conditions) {
            const AnimatorParameter* p = param(c.parameter);
            const float v = p ? p->value : 0;
            switch (c.mode) {
                case AnimatorCondition::Mode::True:
                case AnimatorCondition::Mode::Trigger:
                    holds = v != 0;
                    break;
                case AnimatorCondition::Mode::False:
                    holds = v == 0;
                    break;
                case AnimatorCondition::Mode::Greater:
                    holds = v > c.value;
                    break;
                case AnimatorCondition::Mode::Less:
                    holds = v < c.value;
                    break;
                case AnimatorCondition::Mode::Equals:
                    holds = v == c.value;
                    break;
                case AnimatorCondition::Mode::NotEquals:
                    holds = v != c.value;
                    break;
            }
            if (!holds) break;
        }
        if (!holds) continue;
        // Triggers are used up after all conditions have held. Clearing them during the test would
        // lose a trigger whose transition then failed on another condition.
        for (const AnimatorCondition& c : tr.conditions)
            if (c.mode == AnimatorCondition::Mode::Trigger)
                if (AnimatorParameter* p = param(c.parameter)) p->value = 0;
        enter(tr.to, 0);
        return true;
    }
    return false;
}

bool Animator::HasState(const std::string& stateName) const {
    return ensureLoaded() && data_->findState(stateName) >= 0;
}

std::string Animator::GetCurrentStateName() const {
    if (!ensureLoaded() || state_ < 0) return {};
    return data_->states[static_cast<std::size_t>(state_)].name;
}

float Animator::GetNormalizedTime() const {
    const AnimationClip* clip = ensureLoaded() ? currentClip() : nullptr;
    if (!clip) return 0;
    return clip->length > 0 ? time_ / clip->length : 1.0f;
}

const AnimationClip* Animator::FindClip(const std::string& clipName) const {
    return ensureLoaded() ? data_->findClip(clipName) : nullptr;
}

float Animator::GetClipLength(const std::string& clipName) const {
    const AnimationClip* c = FindClip(clipName);
    return c ? c->length : 0;
}

std::vector<std::string> Animator::GetClipNames() const {
    std::vector<std::string> names;
    if (ensureLoaded())
        for (const AnimationClip& c : data_->clips) names.push_back(c.name);
    return names;
}

// Loads first, so that a changed controller path replaces params_ before the lookup and not after
// a value was written.
AnimatorParameter* Animator::param(const std::string& name) {
    ensureLoaded();
    for (auto& p : params_)
        if (p.name == name) return &p;
    return nullptr;
}

const AnimatorParameter* Animator::param(const std::string& name) const {
    ensureLoaded();
    for (const auto& p : params_)
        if (p.name == name) return &p;
    return nullptr;
}

// type counts just for a parameter that is added; an existing one keeps its own. Adding can move
// the storage of params_, so use the reference at once and do not keep it.
AnimatorParameter& Animator::paramForWrite(const std::string& name, AnimatorParameterType type) {
    if (AnimatorParameter* p = param(name)) return *p;
    params_.push_back({name, type, 0});
    return params_.back();
}

void Animator::SetFloat(const std::string& name, float value) {
    paramForWrite(name, AnimatorParameterType::Float).value = value;
}
// Held as a float, so whole numbers beyond 16777216 may be rounded.
void Animator::SetInteger(const std::string& name, int value) {
    paramForWrite(name, AnimatorParameterType::Int).value = static_cast<float>(value);
}
void Animator::SetBool(const std::string& name, bool value) {
    paramForWrite(name, AnimatorParameterType::Bool).value = value ? 1.0f : 0.0f;
}
void Animator::SetTrigger(const std::string& name) {
    paramForWrite(name, AnimatorParameterType::Trigger).value = 1;
}
void Animator::ResetTrigger(const std::string& name) {
    if (AnimatorParameter* p = param(name)) p->value = 0;
}
float Animator::GetFloat(const std::string& name) const {
    const AnimatorParameter* p = param(name);
    return p ? p->value : 0;
}
// The cast drops the fraction: 2.9 gives 2 and -2.9 gives -2.
int Animator::GetInteger(const std::string& name) const {
    return static_cast<int>(GetFloat(name));
}
bool Animator::GetBool(const std::string& name) const {
    return GetFloat(name) != 0;
}

}  // namespace eng
