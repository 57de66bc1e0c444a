#pragma once
// Null-safe calls on an animation controller: each does nothing (or answers the neutral
// value) when the controller is absent. Written against what it needs of a controller, so any
// animator type with these members works:
//
//   animator.setEnabled(bool)              on or off
//   animator.play(name)                    play the state of that name
//   animator.setBool(key, bool), animator.setFloat(key, float)
//   animator.clips()                       its clips, each with `name` (text), `length`
//                                          (seconds) and `apparentSpeed`
#include <iterator>
#include <string>
#include <type_traits>
#include <utility>

namespace ringside {

template <class A>
concept AnimatorLike = requires(A& a, const A& ca, const std::string& key, bool b, float f) {
    a.setEnabled(b);
    a.play(key);
    a.setBool(key, b);
    a.setFloat(key, f);
    std::begin(ca.clips());
    std::end(ca.clips());
};

template <class A>
using AnimatorClip = std::remove_cvref_t<decltype(*std::begin(std::declval<const A&>().clips()))>;

class AnimatorManager {
  public:
    AnimatorManager() = delete;

    template <AnimatorLike A>
    static void Enable(A* animator, bool isStatus) {
        if (animator) animator->setEnabled(isStatus);
    }

    template <AnimatorLike A>
    static void Play(A* animator, const std::string& anim) {
        if (animator) animator->play(anim);
    }

    // Plays the state named like the clip.
    template <AnimatorLike A, class Clip>
    requires requires(const Clip& c) { std::string(c.name); }
    static void Play(A* animator, const Clip* clip) {
        if (animator && clip) animator->play(std::string(clip->name));
    }

    template <AnimatorLike A>
    static void SetBool(A* animator, const std::string& key, bool isStatus) {
        if (animator) animator->setBool(key, isStatus);
    }

    template <AnimatorLike A>
    static void SetFloat(A* animator, const std::string& key, float value) {
        if (animator) animator->setFloat(key, value);
    }

    // Writes the float parameter `key` (there is no integer parameter behind it).
    template <AnimatorLike A>
    static void SetInt(A* animator, const std::string& key, int value) {
        if (animator) animator->setFloat(key, static_cast<float>(value));
    }

    // The last of the controller's clips named anim, or nullptr.
    template <AnimatorLike A>
    static const AnimatorClip<A>* GetClip(const A* animator, const std::string& anim) {
        const AnimatorClip<A>* found = nullptr;
        if (!animator) return found;
        for (const auto& clip : animator->clips())
            if (clip.name == anim) found = &clip;
        return found;
    }

    // Length in seconds of the last clip named anim, or 0.
    template <AnimatorLike A>
    static float GetLenght(const A* animator, const std::string& anim) {
        const auto* clip = GetClip(animator, anim);
        return clip ? static_cast<float>(clip->length) : 0.0f;
    }

    // Apparent speed of the last clip named anim, or 0.
    template <AnimatorLike A>
    static float GetSpeed(const A* animator, const std::string& anim) {
        const auto* clip = GetClip(animator, anim);
        return clip ? static_cast<float>(clip->apparentSpeed) : 0.0f;
    }
};

}  // namespace ringside
