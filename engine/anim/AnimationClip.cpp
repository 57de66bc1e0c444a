/*
 * Turns clip JSON into tracks of timed keys and writes their values onto nodes. fromJson checks
 * the structure as it goes and throws an AssetError at the first mistake, so a track it returns
 * has at least one key, ascending times and one number count for its keys. Playback then takes two
 * steps: localTime maps the seconds since the start into the clip, and AnimationTrack::apply takes
 * that result, finds the surrounding keys and sets one property. apply relies on fromJson's checks
 * and does not repeat them. Colours and sprites go through the setters of AnimationTargets, the
 * other properties straight to the node.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationTargets.h"
#include "engine/core/Node.h"

namespace eng {
namespace {

struct PropertyName {
    const char* name;
    AnimatedProperty property;
};
constexpr PropertyName kProperties[] = {
    {"localPosition", AnimatedProperty::LocalPosition},
    {"localRotation", AnimatedProperty::LocalRotation},
    {"localScale", AnimatedProperty::LocalScale},
    {"sprite", AnimatedProperty::Sprite},
    {"color", AnimatedProperty::Color},
    {"active", AnimatedProperty::Active},
};

// Does not return, so callers can use a value right after the check that guards it.
[[noreturn]] void bad(const std::string& where, const std::string& expected) {
    throw AssetError(where + ": expected " + expected);
}

// Reads one key by the rules of its property. components carries the number count across the keys
// of a track: 0 going in means none is fixed yet, and the first numeric key sets it. Sprite and
// active keys leave it alone.
AnimationKey readKey(const Json& k, AnimatedProperty prop, int& components,
                     const std::string& where) {
    if (!k.is_array() || k.size() < 2 || !k[0].is_number())
        bad(where, "[time, value...] with the time in seconds");
    AnimationKey key;
    key.time = k[0].get<float>();
    // The ascending-time check in fromJson compares with <, which is false for NaN, so a time that
    // is not finite has to be stopped here.
    if (!std::isfinite(key.time) || key.time < 0) bad(where, "a time of 0 seconds or more");
    const std::size_t n = k.size() - 1;
    // Copies the n numbers into key.value and returns n. The callers pass an upper bound of at
    // most 3, which keeps the writes inside value[4].
    auto numbers = [&](std::size_t lo, std::size_t hi) {
        if (n < lo || n > hi)
            bad(where,
                std::to_string(lo) + " to " + std::to_string(hi) + " numbers after the time");
        for (std::size_t i = 0; i < n; ++i) {
            if (!k[i + 1].is_number()) bad(where, "numbers after the time");
            key.value[i] = k[i + 1].get<float>();
        }
        return static_cast<int>(n);
    };
    int c = 0;
    switch (prop) {
        case AnimatedProperty::LocalPosition:
            c = numbers(2, 3);
            break;
        case AnimatedProperty::LocalScale:
            c = numbers(1, 3);
            break;
        case AnimatedProperty::LocalRotation:
            c = numbers(1, 1);
            break;
        case AnimatedProperty::Color: {
            BuildContext ctx;
            ctx.where = where;
            Color col;
            // A single value goes to the colour reader as it stands, such as "#000000". Several
            // are first gathered without the time, so [0.5, 1, 0, 0] is read as [1, 0, 0].
            if (n == 1) {
                fields::read(k[1], col, ctx);
            } else {
                Json rest = Json::array();
                for (std::size_t i = 1; i < k.size(); ++i) rest.push_back(k[i]);
                fields::read(rest, col, ctx);
            }
            key.value[0] = col.r;
            key.value[1] = col.g;
            key.value[2] = col.b;
            key.value[3] = col.a;
            // Both colour forms end up as r, g, b, a, so one track may mix "#rrggbb" keys with
            // number lists.
            c = 4;
            break;
        }
        case AnimatedProperty::Sprite:
            if (n != 1 || !k[1].is_string()) bad(where, "[time, \"sprite path\"]");
            key.text = k[1].get<std::string>();
            break;
        case AnimatedProperty::Active:
            if (n != 1 || !k[1].is_boolean()) bad(where, "[time, true or false]");
            key.flag = k[1].get<bool>();
            break;
    }
    if (c != 0) {
        // apply uses one count for the whole track. After a first key [0, 1, 2], a later [1, 1, 2,
        // 5] is refused, because the missing z of the first would be blended as 0.
        if (components != 0 && components != c)
            bad(where, "as many numbers as the track's first key");
        components = c;
    }
    return key;
}

}  // namespace

AnimationClip AnimationClip::fromJson(const Json& j, std::string name, const std::string& where) {
    if (!j.is_object()) bad(where, "a clip object with \"length\", \"loop\" and \"tracks\"");
    AnimationClip clip;
    clip.name = std::move(name);
    if (j.contains("loop")) {
        if (!j["loop"].is_boolean()) bad(where + "/loop", "true or false");
        clip.loop = j["loop"].get<bool>();
    }
    // Latest key time over all tracks; it becomes the length of a clip that gives none.
    float lastKey = 0;
    if (j.contains("tracks")) {
        const Json& tracks = j["tracks"];
        if (!tracks.is_array()) bad(where + "/tracks", "a list");
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            const std::string tw = where + "/tracks/" + std::to_string(i);
            const Json& t = tracks[i];
            if (!t.is_object()) bad(tw, "a track object");
            AnimationTrack track;
            if (t.contains("path")) {
                if (!t["path"].is_string()) bad(tw + "/path", "a node path (text)");
                track.path = t["path"].get<std::string>();
            }
            if (!t.contains("property") || !t["property"].is_string())
                bad(tw + "/property",
                    "localPosition, localRotation, localScale, sprite, color or active");
            const std::string prop = t["property"].get<std::string>();
            auto p = std::find_if(std::begin(kProperties), std::end(kProperties),
                                  [&](const PropertyName& pn) { return prop == pn.name; });
            if (p == std::end(kProperties))
                bad(tw + "/property",
                    "localPosition, localRotation, localScale, sprite, color or active");
            track.property = p->property;
            if (!t.contains("keys") || !t["keys"].is_array() || t["keys"].empty())
                bad(tw + "/keys", "a list of at least one key");
            int components = 0;
            const Json& keys = t["keys"];
            for (std::size_t k = 0; k < keys.size(); ++k) {
                AnimationKey key =
                    readKey(keys[k], track.property, components, tw + "/keys/" + std::to_string(k));
                // Equal times pass. Two keys at 0.5 make a jump: apply uses the later one from t =
                // 0.5 on.
                if (!track.keys.empty() && key.time < track.keys.back().time)
                    bad(tw + "/keys/" + std::to_string(k), "keys in ascending time");
                track.keys.push_back(std::move(key));
            }
            track.components = std::max(components, 1);
            lastKey = std::max(lastKey, track.keys.back().time);
            clip.tracks.push_back(std::move(track));
        }
    }
    // A given length wins even when it is shorter than the keys. With length 1 and keys at 0, 1.2
    // and 1.5, localTime stops at 1 and the key at 1.5 is not used.
    if (j.contains("length")) {
        if (!j["length"].is_number() || j["length"].get<float>() < 0)
            bad(where + "/length", "a length of 0 seconds or more");
        clip.length = j["length"].get<float>();
    } else {
        clip.length = lastKey;
    }
    return clip;
}

// The first test also keeps fmod from a zero length, which would give NaN. With length 2, t = 5
// gives 1 when looping and 2 otherwise; t = 2 gives 0 when looping, so a loop goes straight back
// to its start.
float AnimationClip::localTime(float t) const {
    if (length <= 0 || t <= 0) return 0;
    if (loop) return std::fmod(t, length);
    return std::min(t, length);
}

// Needs at least one key and ascending times, since it searches by halving and may read
// keys.front().
void AnimationTrack::apply(Node& target, float t) const {
    // Index of the first key after t.
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), t,
                         [](float time, const AnimationKey& k) { return time < k.time; });
    // The last key at or before t, or the first key when t lies before them all. Sprite and active
    // take it unblended.
    const AnimationKey& stepKey = next == keys.begin() ? keys.front() : *(next - 1);
    float v[4];
    if (next == keys.begin() || next == keys.end()) {
        std::copy(std::begin(stepKey.value), std::end(stepKey.value), v);
    } else {
        const AnimationKey& a = *(next - 1);
        const AnimationKey& b = *next;
        const float span = b.time - a.time;
        // The search gives a.time <= t < b.time, so f runs from 0 towards 1. For keys [0, 0] and
        // [0.5, 35], t = 0.25 gives f = 0.5 and a value of 17.5.
        const float f = span > 0 ? (t - a.time) / span : 1.0f;
        for (int i = 0; i < 4; ++i) v[i] = lerp(a.value[i], b.value[i], f);
    }
    switch (property) {
        case AnimatedProperty::LocalPosition: {
            const Vec3 old = target.localPosition();
            target.setLocalPosition({v[0], v[1], components >= 3 ? v[2] : old.z});
            break;
        }
        case AnimatedProperty::LocalRotation:
            target.setLocalRotation(v[0]);
            break;
        case AnimatedProperty::LocalScale: {
            const Vec3 old = target.localScale();
            if (components == 1)
                target.setLocalScale({v[0], v[0], old.z});
            else
                target.setLocalScale({v[0], v[1], components >= 3 ? v[2] : old.z});
            break;
        }
        case AnimatedProperty::Color:
            setAnimatedColor(target, {v[0], v[1], v[2], v[3]});
            break;
        case AnimatedProperty::Sprite:
            setAnimatedSprite(target, stepKey.text);
            break;
        case AnimatedProperty::Active:
            // The same flag comes up step after step, so setActive is called just when the node
            // differs.
            if (target.activeSelf() != stepKey.flag) target.setActive(stepKey.flag);
            break;
    }
}

}  // namespace eng
