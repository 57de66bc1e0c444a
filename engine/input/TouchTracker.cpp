/*
 * Finger events edit a list of entries and drive the pointer at once through the primary finger;
 * publish() later turns the entries into the frame's touches and then resets their per-frame
 * flags. A lifted finger stays listed until a publish has reported it Ended, so find() skips ended
 * entries and an id reused before then gets an entry of its own. When the primary lifts, no finger
 * already down takes over; the next new one does.
 */
#include "engine/input/TouchTracker.h"

#include <algorithm>

namespace eng {

TouchTracker::Finger* TouchTracker::find(long long id) {
    for (Finger& f : fingers_)
        if (f.id == id && !f.ended) return &f;
    return nullptr;
}

void TouchTracker::fingerDown(long long id, Vec2 position, Input& input) {
    if (Finger* f = find(id)) {  // a repeated down: treat as a move
        fingerMove(f->id, position, input);
        return;
    }
    fingers_.push_back({id, position, true, false, false});
    if (!hasPrimary_) {
        hasPrimary_ = true;
        primary_ = id;
        input.pressPointer(position);
    }
}

void TouchTracker::fingerMove(long long id, Vec2 position, Input& input) {
    Finger* f = find(id);
    if (!f) return;
    f->position = position;
    f->moved = true;
    if (hasPrimary_ && primary_ == id) input.movePointer(position);
}

void TouchTracker::fingerUp(long long id, Vec2 position, Input& input) {
    Finger* f = find(id);
    if (!f) return;
    f->position = position;
    f->ended = true;
    if (hasPrimary_ && primary_ == id) {
        hasPrimary_ = false;
        input.releasePointer(position);
    }
}

void TouchTracker::publish(Input& input) {
    std::vector<Touch> touches;
    touches.reserve(fingers_.size());
    for (Finger& f : fingers_) {
        Touch t;
        t.id = f.id;
        t.position = f.position;
        if (f.began)
            t.phase = Touch::Phase::Began;
        else if (f.ended)
            t.phase = Touch::Phase::Ended;
        else
            t.phase = f.moved ? Touch::Phase::Moved : Touch::Phase::Stationary;
        touches.push_back(t);
    }
    input.setTouches(std::move(touches));
    // A finger that went down and up in the same frame is reported Began now, Ended next frame.
    std::erase_if(fingers_, [](const Finger& f) { return f.ended && !f.began; });
    for (Finger& f : fingers_) {
        f.began = false;
        f.moved = false;
    }
}

void TouchTracker::cancelAll(Input& input) {
    if (hasPrimary_) {
        hasPrimary_ = false;
        input.releasePointer(input.pointerPosition());
    }
    // Entries are only marked here, so later publishes still report them Ended; one that began
    // since the last publish is reported Began first and takes two.
    for (Finger& f : fingers_) f.ended = true;
}

}  // namespace eng
