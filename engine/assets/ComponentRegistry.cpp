/*
 * Looks up component types by name or C++ type, connects node references after a build, and
 * converts JSON values into typed fields. The read overloads check the JSON kind first and throw
 * an AssetError naming ctx.where, so the caller must set that place before each read. References
 * wait in pending_ until resolveAll runs, which needs BuildContext::roots filled and the nodes
 * already named.
 */
#include "engine/assets/ComponentRegistry.h"

namespace eng {

ComponentRegistry& ComponentRegistry::instance() {
    // Constructed on the first call, so it is also usable while other files' static objects are
    // being initialised.
    static ComponentRegistry r;
    return r;
}

const ComponentType* ComponentRegistry::find(const std::string& name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : &it->second;
}

const ComponentType* ComponentRegistry::findByType(std::type_index type) const {
    // Scans every entry, since the map is keyed by name and not by C++ type.
    for (auto& [n, t] : types_)
        if (t.cppType == type) return &t;
    return nullptr;
}

std::vector<std::string> ComponentRegistry::names() const {
    std::vector<std::string> out;
    for (auto& [n, t] : types_) out.push_back(n);
    return out;
}

// A path starting with "/" begins at a root: "/player/arm/hand" picks a root named "player" and
// looks up "arm/hand" from it. Other paths are looked up from the node that holds the reference.
void BuildContext::resolveAll() {
    for (auto& p : pending_) {
        Node* target = nullptr;
        if (!p.path.empty() && p.path[0] == '/') {
            const std::string rest = p.path.substr(1);
            const std::string first = rest.substr(0, rest.find('/'));
            for (Node* r : roots) {
                if (r->name() != first) continue;
                const auto slash = rest.find('/');
                target = slash == std::string::npos ? r : r->find(rest.substr(slash + 1));
                // Roots may share a name, so the search goes on to the next one until the rest of
                // the path is found.
                if (target) break;
            }
        } else if (p.from) {
            target = p.from->find(p.path);
        }
        // Uses the place stored with the reference, as the build has long moved on from it.
        // Throwing here leaves the references before this one already resolved.
        if (!target) fields::failAt(p.where, "a path to an existing node, not '" + p.path + "'");
        p.resolve(target);
    }
    pending_.clear();
}

namespace fields {

// Always throws; the read functions rely on that and use the value straight after a failed check.
void failAt(const std::string& where, const std::string& expected) {
    throw AssetError(where + ": expected " + expected);
}
void fail(const BuildContext& ctx, const std::string& expected) {
    failAt(ctx.where, expected);
}

void read(const Json& j, bool& v, BuildContext& ctx) {
    if (!j.is_boolean()) fail(ctx, "true or false");
    v = j.get<bool>();
}
void read(const Json& j, int& v, BuildContext& ctx) {
    // A number written with a fraction is refused, even 3.0.
    if (!j.is_number_integer()) fail(ctx, "a whole number");
    v = j.get<int>();
}
void read(const Json& j, float& v, BuildContext& ctx) {
    if (!j.is_number()) fail(ctx, "a number");
    v = j.get<float>();
}
void read(const Json& j, double& v, BuildContext& ctx) {
    if (!j.is_number()) fail(ctx, "a number");
    v = j.get<double>();
}
void read(const Json& j, std::string& v, BuildContext& ctx) {
    if (!j.is_string()) fail(ctx, "text");
    v = j.get<std::string>();
}
void read(const Json& j, Vec2& v, BuildContext& ctx) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
        fail(ctx, "[x, y]");
    v = {j[0].get<float>(), j[1].get<float>()};
}
void read(const Json& j, Vec3& v, BuildContext& ctx) {
    if (j.is_number()) {  // a single number: the same on every axis (scales)
        const float s = j.get<float>();
        v = {s, s, s};
        return;
    }
    if (!j.is_array() || j.size() < 2 || j.size() > 3) fail(ctx, "[x, y] or [x, y, z]");
    for (auto& e : j)
        if (!e.is_number()) fail(ctx, "[x, y] or [x, y, z] of numbers");
    // Two numbers leave z at 0, so [1, 2] gives (1, 2, 0).
    v = {j[0].get<float>(), j[1].get<float>(), j.size() == 3 ? j[2].get<float>() : 0.0f};
}
void read(const Json& j, Color& v, BuildContext& ctx) {
    if (j.is_string()) {  // "#rrggbb" or "#rrggbbaa"
        const std::string s = j.get<std::string>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            try {
                // "#ff8000" gives red 255/255 = 1, green 128/255, about 0.5, blue 0 and alpha 1.
                // With eight digits every channel sits 8 bits higher and the lowest byte is alpha.
                const unsigned long x = std::stoul(s.substr(1), nullptr, 16);
                if (s.size() == 7)
                    v = {((x >> 16) & 255) / 255.0f, ((x >> 8) & 255) / 255.0f, (x & 255) / 255.0f,
                         1};
                else
                    v = {((x >> 24) & 255) / 255.0f, ((x >> 16) & 255) / 255.0f,
                         ((x >> 8) & 255) / 255.0f, (x & 255) / 255.0f};
                return;
            } catch (const std::exception&) {
            }
        }
        fail(ctx, "a colour \"#rrggbb\" or \"#rrggbbaa\"");
    }
    if (!j.is_array() || (j.size() != 3 && j.size() != 4))
        fail(ctx, "[r, g, b] or [r, g, b, a] in 0..1");
    for (auto& e : j)
        if (!e.is_number()) fail(ctx, "[r, g, b, a] of numbers");
    // Without a fourth number the colour is opaque.
    v = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(),
         j.size() == 4 ? j[3].get<float>() : 1.0f};
}

}  // namespace fields
}  // namespace eng
