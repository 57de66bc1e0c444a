#pragma once
// The two one-time hint overlays of the gym and the shop. Each opening shows the first hint not
// seen yet and stores its flag, so every hint shows once; a tap on a shown hint closes both.
#include <functional>

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "game/progression/TutorialData.h"

namespace ringside {

struct HintPair {
    eng::Ref<eng::Node>* first;
    bool TutorialData::*firstSeen;
    eng::Ref<eng::Node>* second;
    bool TutorialData::*secondSeen;

    // Shows the next unseen hint (none when both were seen) and stores that it was.
    void ShowNext() const;
    void Close() const;
    // Makes a tap on either overlay run `close`.
    void OnTap(const std::function<void()>& close) const;
};

}  // namespace ringside
