/*
 * Forwards calls to an animator after checking it for null, and reads figures off its clips.
 * GetLenght and GetSpeed both go through GetClip, so a null animator and an unknown clip name end
 * in the same 0.
 */
#include "game/ui/AnimatorManager.h"

#include <cmath>

namespace ringside {

void AnimatorManager::Enable(eng::Animator* animator, bool isStatus) {
    if (animator) animator->setEnabled(isStatus);
}

void AnimatorManager::Play(eng::Animator* animator, const std::string& anim) {
    if (animator) animator->Play(anim);
}

void AnimatorManager::Play(eng::Animator* animator, const eng::AnimationClip* clip) {
    if (animator && clip) animator->Play(clip->name);
}

void AnimatorManager::SetBool(eng::Animator* animator, const std::string& key, bool isStatus) {
    if (animator) animator->SetBool(key, isStatus);
}

void AnimatorManager::SetFloat(eng::Animator* animator, const std::string& key, float value) {
    if (animator) animator->SetFloat(key, value);
}

void AnimatorManager::SetInt(eng::Animator* animator, const std::string& key, int value) {
    if (animator) animator->SetFloat(key, static_cast<float>(value));
}

const eng::AnimationClip* AnimatorManager::GetClip(const eng::Animator* animator,
                                                   const std::string& anim) {
    return animator ? animator->FindClip(anim) : nullptr;
}

float AnimatorManager::GetLenght(const eng::Animator* animator, const std::string& anim) {
    const eng::AnimationClip* clip = GetClip(animator, anim);
    return clip ? clip->length : 0.0f;
}

// Measures the path covered, not the net displacement: keys (0,0,0), (3,4,0), (0,0,0) in a clip of
// length 2 give (5 + 5) / 2 = 5, although the node ends where it began.
float AnimatorManager::GetSpeed(const eng::Animator* animator, const std::string& anim) {
    const eng::AnimationClip* clip = GetClip(animator, anim);
    // A clip of zero length would otherwise divide by zero below.
    if (!clip || clip->length <= 0) return 0.0f;
    float travelled = 0;
    for (const eng::AnimationTrack& track : clip->tracks) {
        // An empty path marks the animator's own node; tracks with a path move other nodes and
        // must not count.
        if (!track.path.empty() || track.property != eng::AnimatedProperty::LocalPosition) continue;
        // Starting at 1 pairs each key with the one before, so a track with fewer than two keys
        // adds nothing.
        for (std::size_t i = 1; i < track.keys.size(); ++i) {
            const float* a = track.keys[i - 1].value;
            const float* b = track.keys[i].value;
            travelled += std::sqrt((b[0] - a[0]) * (b[0] - a[0]) + (b[1] - a[1]) * (b[1] - a[1]) +
                                   (b[2] - a[2]) * (b[2] - a[2]));
        }
    }
    return travelled / clip->length;
}

}  // namespace ringside
