/*
 * Reads controller JSON into parameters, clips, states and transitions, and caches the result by
 * path. fromJson works in a fixed order, because later sections refer to earlier ones by name:
 * states look up clips, the default state and transitions look up states, and conditions look up
 * parameters. State and clip names become vector indices, while conditions keep the parameter's
 * name. load wraps this for Animator: it turns an AssetError into a log line and a null result, so
 * its callers have to test the pointer.
 */
#include "engine/anim/AnimatorController.h"

#include <map>

#include "engine/assets/AssetStore.h"
#include "engine/platform/Log.h"

namespace eng {
namespace {

[[noreturn]] void bad(const std::string& where, const std::string& expected) {
    throw AssetError(where + ": expected " + expected);
}

// Demands a non-empty text and adds the key to the error's location, giving for example "file:
// /transitions/0/to".
std::string readName(const Json& j, const char* key, const std::string& where) {
    if (!j.contains(key) || !j[key].is_string() || j[key].get<std::string>().empty())
        bad(where + "/" + key, "a name (text)");
    return j[key].get<std::string>();
}

// Needs ac.parameters to be complete, since it checks the condition's parameter against that list.
AnimatorCondition readCondition(const Json& c, const AnimatorController& ac,
                                const std::string& where) {
    if (!c.is_object()) bad(where, "a condition object");
    AnimatorCondition cond;
    cond.parameter = readName(c, "parameter", where);
    bool known = false;
    for (auto& p : ac.parameters) known = known || p.name == cond.parameter;
    // An undeclared name is refused at load time, because Animator would read it as 0 and the
    // condition would hold or fail for the wrong reason.
    if (!known)
        bad(where + "/parameter",
            "a parameter listed under \"parameters\", not '" + cond.parameter + "'");
    static const std::map<std::string, AnimatorCondition::Mode> kModes = {
        {"true", AnimatorCondition::Mode::True},
        {"false", AnimatorCondition::Mode::False},
        {"trigger", AnimatorCondition::Mode::Trigger},
        {"greater", AnimatorCondition::Mode::Greater},
        {"less", AnimatorCondition::Mode::Less},
        {"equals", AnimatorCondition::Mode::Equals},
        {"notEquals", AnimatorCondition::Mode::NotEquals}};
    const std::string mode = readName(c, "is", where);
    auto it = kModes.find(mode);
    if (it == kModes.end())
        bad(where + "/is", "true, false, trigger, greater, less, equals or notEquals");
    cond.mode = it->second;
    // These modes compare with a number, so one must be given. The others test against 0 and
    // Animator does not look at their value, so a "value" beside them is ignored.
    const bool needsValue = cond.mode == AnimatorCondition::Mode::Greater ||
                            cond.mode == AnimatorCondition::Mode::Less ||
                            cond.mode == AnimatorCondition::Mode::Equals ||
                            cond.mode == AnimatorCondition::Mode::NotEquals;
    if (needsValue) {
        if (!c.contains("value") || !c["value"].is_number()) bad(where + "/value", "a number");
        cond.value = c["value"].get<float>();
    }
    return cond;
}

// Maps root and path to the controller, with a null entry for one that failed to load.
std::map<std::string, std::shared_ptr<const AnimatorController>>& cache() {
    static std::map<std::string, std::shared_ptr<const AnimatorController>> c;
    return c;
}

}  // namespace

AnimatorController AnimatorController::fromJson(const Json& j, const std::string& path,
                                                const std::string& file) {
    const std::string root = file + ": ";
    if (!j.is_object()) bad(root + "/", "an object with \"states\"");
    AnimatorController ac;
    ac.path = path;

    if (j.contains("parameters")) {
        const Json& ps = j["parameters"];
        if (!ps.is_array()) bad(root + "/parameters", "a list");
        static const std::map<std::string, AnimatorParameterType> kTypes = {
            {"float", AnimatorParameterType::Float},
            {"int", AnimatorParameterType::Int},
            {"bool", AnimatorParameterType::Bool},
            {"trigger", AnimatorParameterType::Trigger}};
        for (std::size_t i = 0; i < ps.size(); ++i) {
            const std::string w = root + "/parameters/" + std::to_string(i);
            if (!ps[i].is_object()) bad(w, "a parameter object");
            AnimatorParameter p;
            p.name = readName(ps[i], "name", w);
            auto t = kTypes.find(readName(ps[i], "type", w));
            if (t == kTypes.end()) bad(w + "/type", "float, int, bool or trigger");
            p.type = t->second;
            if (ps[i].contains("default")) {
                const Json& d = ps[i]["default"];
                // A parameter's value is one float whatever its type, so true becomes 1 and false
                // becomes 0, the same numbers Animator::SetBool writes.
                if (d.is_boolean())
                    p.value = d.get<bool>() ? 1.0f : 0.0f;
                else if (d.is_number())
                    p.value = d.get<float>();
                else
                    bad(w + "/default", "a number or true/false");
            }
            ac.parameters.push_back(std::move(p));
        }
    }

    // Maps a clip name to its index in ac.clips. Clips written inside a state are not entered, so
    // a state's text "clip" cannot refer to one of those.
    std::map<std::string, int> named;  // entries of "clips"
    if (j.contains("clips")) {
        if (!j["clips"].is_object()) bad(root + "/clips", "an object of named clips");
        for (auto& [name, c] : j["clips"].items()) {
            // The size before the push is the index the new clip gets.
            named[name] = static_cast<int>(ac.clips.size());
            ac.clips.push_back(AnimationClip::fromJson(c, name, root + "/clips/" + name));
        }
    }

    if (!j.contains("states") || !j["states"].is_object() || j["states"].empty())
        bad(root + "/states", "an object of named states");
    for (auto& [name, s] : j["states"].items()) {
        const std::string w = root + "/states/" + name;
        if (!s.is_object()) bad(w, "a state object");
        AnimatorState st;
        st.name = name;
        if (s.contains("speed")) {
            if (!s["speed"].is_number()) bad(w + "/speed", "a number");
            st.speed = s["speed"].get<float>();
        }
        if (s.contains("clip") && s["clip"].is_string()) {
            auto it = named.find(s["clip"].get<std::string>());
            if (it == named.end()) bad(w + "/clip", "the name of an entry of \"clips\"");
            st.clip = it->second;
        } else {
            // The clip is written in place: either the object under "clip" or the state object
            // itself, which then holds "tracks" beside its "speed". It is copied because j is
            // const and a key is erased below.
            Json clipJson = s.contains("clip") ? s["clip"] : s;
            // Erasing a key from anything but an object throws the JSON library's own error, which
            // load does not catch. Left alone, such a value is rejected by AnimationClip::fromJson
            // with an AssetError that names the place.
            if (clipJson.is_object()) clipJson.erase("speed");
            // With two entries in "clips", the first clip written in place gets index 2. It
            // carries the state's name.
            st.clip = static_cast<int>(ac.clips.size());
            ac.clips.push_back(
                AnimationClip::fromJson(clipJson, name, w + (s.contains("clip") ? "/clip" : "")));
        }
        ac.states.push_back(std::move(st));
    }

    if (j.contains("defaultState")) {
        if (!j["defaultState"].is_string()) bad(root + "/defaultState", "a state name");
        ac.defaultState = ac.findState(j["defaultState"].get<std::string>());
        if (ac.defaultState < 0) bad(root + "/defaultState", "the name of one of the states");
    }

    if (j.contains("transitions")) {
        const Json& ts = j["transitions"];
        if (!ts.is_array()) bad(root + "/transitions", "a list");
        for (std::size_t i = 0; i < ts.size(); ++i) {
            const std::string w = root + "/transitions/" + std::to_string(i);
            const Json& t = ts[i];
            if (!t.is_object()) bad(w, "a transition object");
            AnimatorTransition tr;
            const std::string from = readName(t, "from", w);
            // "any" skips the lookup and leaves from at its initial value. The word is tested
            // before the states are searched, so a state called "any" cannot be named as a source.
            if (from != "any") {
                tr.from = ac.findState(from);
                if (tr.from < 0) bad(w + "/from", "a state name or \"any\"");
            }
            tr.to = ac.findState(readName(t, "to", w));
            if (tr.to < 0) bad(w + "/to", "a state name");
            if (t.contains("exitTime")) {
                if (!t["exitTime"].is_number())
                    bad(w + "/exitTime", "a normalised time (1 = the clip's end)");
                tr.exitTime = t["exitTime"].get<float>();
            }
            if (t.contains("conditions")) {
                const Json& cs = t["conditions"];
                if (!cs.is_array()) bad(w + "/conditions", "a list");
                for (std::size_t k = 0; k < cs.size(); ++k)
                    tr.conditions.push_back(
                        readCondition(cs[k], ac, w + "/conditions/" + std::to_string(k)));
            }
            // A negative exitTime counts as none, as it does in Animator, so -1 without conditions
            // is refused as well.
            if (tr.exitTime < 0 && tr.conditions.empty())
                bad(w,
                    "an \"exitTime\" or at least one condition (otherwise it fires every frame)");
            ac.transitions.push_back(std::move(tr));
        }
    }
    return ac;
}

// The asset root is part of the key, so the same path under another root is loaded separately. A
// cached null is returned like any other entry: a broken file is logged once and not read again
// until clearCache.
std::shared_ptr<const AnimatorController> AnimatorController::load(const std::string& path) {
    const std::string key = assets().root() + "/" + path;
    auto& c = cache();
    if (auto it = c.find(key); it != c.end()) return it->second;
    std::shared_ptr<const AnimatorController> result;
    try {
        const std::string file = assets().root() + "/" + path + ".json";
        result = std::make_shared<const AnimatorController>(
            fromJson(assets().loadJson(path), path, file));
    } catch (const AssetError& e) {
        logError(std::string("animator controller: ") + e.what());
    }
    // Also reached after an AssetError, which stores the null. Any other exception leaves load
    // before this and stores nothing.
    c[key] = result;
    return result;
}

// Animators that already hold a controller keep it alive through their shared_ptr and go on with
// the old data. A changed file is picked up the next time its path is loaded.
void AnimatorController::clearCache() {
    cache().clear();
}

// defaultState, transitions and Animator store the index returned here, so states must keep their
// order once read. The match is exact, including case, and -1 means not found.
int AnimatorController::findState(const std::string& name) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

// Searches from the end. Clips written inside states are appended after the entries of "clips", so
// when both have the same name the one from the state is returned. The pointer goes into clips and
// is valid as long as this controller lives and clips is not changed.
const AnimationClip* AnimatorController::findClip(const std::string& name) const {
    for (auto it = clips.rbegin(); it != clips.rend(); ++it)
        if (it->name == name) return &*it;
    return nullptr;
}

}  // namespace eng
