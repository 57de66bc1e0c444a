#pragma once
// Plays the states of a controller (AnimatorController.h) on the nodes below its own node.
// Each frame it advances the current state's clip by the frame step (scaled game time, or
// real time with unscaledTime) times `speed` and the state's speed, checks the controller's
// transitions and writes the clip's pose. A disabled animator writes nothing: the pose holds.
// A clip that does not loop writes its last pose once when it ends and then leaves the nodes
// alone, so physics or code may move them again.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {

class Animator : public Behaviour {
  public:
    std::string controller;     // asset path, "Anim/fighter"
    float speed = 1;            // playback rate
    bool unscaledTime = false;  // advance in real time (keeps playing while the game is paused)

    static void describe(Fields<Animator>& f);

    // Starts the named state from normalizedTime (0 = its start, 1 = its end), even when it is
    // already playing. An unknown name changes nothing (one warning per name). While the
    // animator is disabled the state is remembered and its pose written once it is enabled.
    void Play(const std::string& stateName, float normalizedTime = 0);
    bool HasState(const std::string& stateName) const;
    // The current state's name; empty when none.
    std::string GetCurrentStateName() const;
    // Seconds in the current state over its clip length (grows past 1 while a clip loops).
    float GetNormalizedTime() const;
    // Length in seconds of the last clip of that name, or 0.
    float GetClipLength(const std::string& clipName) const;
    const AnimationClip* FindClip(const std::string& clipName) const;
    // Names of every clip of the controller (a name may repeat).
    std::vector<std::string> GetClipNames() const;

    // Parameters. Setting one the controller does not declare adds it.
    void SetFloat(const std::string& name, float value);
    void SetInteger(const std::string& name, int value);
    void SetBool(const std::string& name, bool value);
    // Stays set until a transition that tests it fires (or ResetTrigger).
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    float GetFloat(const std::string& name) const;
    int GetInteger(const std::string& name) const;
    bool GetBool(const std::string& name) const;

    // One step of `seconds` (before speed), as a frame does; for tools and tests.
    void Advance(float seconds);

    // The loaded controller, or nullptr.
    const AnimatorController* controllerData() const;

  protected:
    void onActivated() override;
    void onFrame() override;

  private:
    bool ensureLoaded() const;
    void enter(int state, float normalizedTime);
    void applyPose();
    bool fireTransition();
    AnimatorParameter* param(const std::string& name);
    const AnimatorParameter* param(const std::string& name) const;
    AnimatorParameter& paramForWrite(const std::string& name, AnimatorParameterType type);
    const AnimationClip* currentClip() const;

    mutable std::shared_ptr<const AnimatorController> data_;
    mutable std::string loadedPath_;
    mutable std::vector<AnimatorParameter> params_;
    mutable int state_ = -1;
    float time_ = 0;                  // seconds in the current state
    bool holding_ = false;            // a clip that does not loop has written its last pose
    bool posePending_ = false;        // entered while disabled: write the pose when enabled
    std::vector<Ref<Node>> targets_;  // per track of the current clip
    std::vector<std::string> warned_;
};

}  // namespace eng
