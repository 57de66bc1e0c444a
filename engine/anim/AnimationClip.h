#pragma once
// A clip: keyframed tracks on nodes below the animator's node, sampled at a time in seconds.
//
// JSON form (inside a controller file, see AnimatorController.h):
//   { "length": 1.0, "loop": true,
//     "tracks": [
//       { "path": "arm_l", "property": "localRotation", "keys": [[0, 0], [0.5, 35], [1, 0]] },
//       { "path": "",      "property": "localPosition", "keys": [[0, 0, 0], [0.1, 0.2, -0.1]] },
//       { "path": "head",  "property": "localScale",    "keys": [[0, 1], [0.2, 1.2, 0.9]] },
//       { "path": "face",  "property": "sprite",        "keys": [[0, "Sprite/Face/a"]] },
//       { "path": "fade",  "property": "color",         "keys": [[0, "#00000000"], [1, "#000000"]]
//       }, { "path": "star",  "property": "active",        "keys": [[0, false], [0.5, true]] } ] }
// A key is [time seconds, value...]: position and scale take x, y (z kept) or x, y, z; a scale
// with one number is uniform in x and y; rotation is degrees; colour is "#rrggbb(aa)" or
// r, g, b(, a) in 0..1. Numbers are interpolated linearly; sprite and active step.
// Before the first key a track holds the first value, after the last key the last value.
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Math.h"

namespace eng {

class Node;

enum class AnimatedProperty { LocalPosition, LocalRotation, LocalScale, Sprite, Color, Active };

struct AnimationKey {
    float time = 0;       // seconds
    float value[4] = {};  // numbers (unused ones 0)
    std::string text;     // sprite path
    bool flag = false;    // active
};

struct AnimationTrack {
    std::string path;  // relative to the animator's node; "" is the node itself
    AnimatedProperty property = AnimatedProperty::LocalPosition;
    int components = 1;              // numbers per key
    std::vector<AnimationKey> keys;  // ascending time

    // Writes the track's value at time t (seconds) onto the node.
    void apply(Node& target, float t) const;
};

class AnimationClip {
  public:
    std::string name;
    float length = 0;  // seconds
    bool loop = false;
    std::vector<AnimationTrack> tracks;

    // Reads a clip; AssetError naming `where` when malformed.
    static AnimationClip fromJson(const Json& j, std::string name, const std::string& where);

    // The clip's own time for a time since it started: wrapped when looping, else clamped.
    float localTime(float t) const;
};

}  // namespace eng
