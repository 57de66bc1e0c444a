#pragma once
// Turns finger events into the frame's touch list and the primary pointer. The first finger
// that goes down while no other drives the pointer is the primary one: it presses, moves and
// releases the pointer; other fingers only appear among the touches. Backends feed it as
// events arrive and publish once per frame, after the events.
#include <vector>

#include "engine/input/Input.h"

namespace eng {

class TouchTracker {
  public:
    void fingerDown(long long id, Vec2 position, Input& input);
    void fingerMove(long long id, Vec2 position, Input& input);
    void fingerUp(long long id, Vec2 position, Input& input);
    // The touches of this frame: Began for a finger that went down this frame, Ended for one
    // lifted this frame (reported once), Moved or Stationary otherwise.
    void publish(Input& input);
    // Forget every finger (focus lost: the system may never send their releases).
    void cancelAll(Input& input);
    int fingerCount() const { return static_cast<int>(fingers_.size()); }

  private:
    struct Finger {
        long long id;
        Vec2 position;
        bool began = false;  // went down this frame
        bool moved = false;  // moved this frame
        bool ended = false;  // lifted this frame
    };
    Finger* find(long long id);

    std::vector<Finger> fingers_;  // in the order they went down
    long long primary_ = 0;
    bool hasPrimary_ = false;
};

}  // namespace eng
