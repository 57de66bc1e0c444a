#pragma once
// Null-safe calls on an animator: each does nothing (or answers the neutral value) when the
// animator is absent.
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"

namespace ringside {

class AnimatorManager {
  public:
    AnimatorManager() = delete;

    static void Enable(eng::Animator* animator, bool isStatus);
    static void Play(eng::Animator* animator, const std::string& anim);
    // Plays the state named like the clip.
    static void Play(eng::Animator* animator, const eng::AnimationClip* clip);
    static void SetBool(eng::Animator* animator, const std::string& key, bool isStatus);
    static void SetFloat(eng::Animator* animator, const std::string& key, float value);
    // Writes the float parameter `key` (there is no integer parameter behind it).
    static void SetInt(eng::Animator* animator, const std::string& key, int value);
    // The last of the animator's clips named anim, or nullptr.
    static const eng::AnimationClip* GetClip(const eng::Animator* animator,
                                             const std::string& anim);
    // Length in seconds of the last clip named anim, or 0.
    static float GetLenght(const eng::Animator* animator, const std::string& anim);
    // Apparent speed of the last clip named anim: how fast the animator's own node travels
    // along its position keys, units per second of the clip; 0 when it does not move or
    // there is no such clip.
    static float GetSpeed(const eng::Animator* animator, const std::string& anim);
};

}  // namespace ringside
