#pragma once
// The data an Animator plays: named states, each playing a clip, parameters and simple
// transitions. One JSON file per controller, "Anim/<name>" (assets/Anim/<name>.json):
//
//   { "defaultState": "anim_idle",
//     "parameters": [ { "name": "hit", "type": "trigger" },
//                     { "name": "speed", "type": "float", "default": 1 } ],
//     "clips": { "idle": { "length": 1, "loop": true, "tracks": [ ... ] } },
//     "states": { "anim_idle":  { "clip": "idle", "speed": 1 },
//                 "anim_tpose": { "clip": { "length": 0, "tracks": [ ... ] } },
//                 "anim_hit":   { "length": 0.3, "tracks": [ ... ] } },
//     "transitions": [
//       { "from": "any", "to": "anim_hit", "conditions": [ { "parameter": "hit", "is": "trigger" }
//       ] }, { "from": "anim_hit", "to": "anim_idle", "exitTime": 1 } ] }
//
// A state's "clip" names an entry of "clips" or is a clip itself; a state without "clip" is
// its own clip (named like the state). Clip format: AnimationClip.h. Transition conditions:
// "is" one of "true", "false", "trigger", "greater", "less", "equals", "notEquals" (the last
// four with "value"); "exitTime" is the normalised time (1 = the clip's end) from which the
// transition may fire. Transitions are checked in file order, the first that holds fires.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace eng {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float value = 0;  // numbers; bool and trigger: 0 or 1
};

struct AnimatorCondition {
    enum class Mode { True, False, Trigger, Greater, Less, Equals, NotEquals };
    std::string parameter;
    Mode mode = Mode::True;
    float value = 0;
};

struct AnimatorState {
    std::string name;
    int clip = -1;    // index into AnimatorController::clips
    float speed = 1;  // multiplies the animator's speed
};

struct AnimatorTransition {
    int from = -1;  // state index; -1: from any state
    int to = 0;
    float exitTime = -1;  // normalised time from which it may fire; < 0: at any time
    std::vector<AnimatorCondition> conditions;
};

class AnimatorController {
  public:
    std::string path;
    std::vector<AnimationClip> clips;
    std::vector<AnimatorState> states;
    std::vector<AnimatorParameter> parameters;  // with their defaults
    std::vector<AnimatorTransition> transitions;
    int defaultState = -1;

    // Reads a controller; AssetError naming `file` and the place when malformed.
    static AnimatorController fromJson(const Json& j, const std::string& path,
                                       const std::string& file);
    // The controller at an asset path, read once and kept; nullptr (one error logged) when it
    // is missing or malformed.
    static std::shared_ptr<const AnimatorController> load(const std::string& path);
    static void clearCache();

    int findState(const std::string& name) const;
    // The last clip of that name, or nullptr.
    const AnimationClip* findClip(const std::string& name) const;
};

}  // namespace eng
