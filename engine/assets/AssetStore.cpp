/*
 * Turns JSON content under one root folder into node trees. loadTemplate finds a file, parses it,
 * checks it with validateNode and caches the result; buildNode then makes nodes and components
 * from the checked JSON, and BuildContext::resolveAll connects the node references once the whole
 * tree exists. buildNode relies on the earlier validation instead of repeating it, so JSON has to
 * pass validateNode first. Malformed content surfaces as AssetError: both instantiate overloads
 * log it and return nullptr, while loadTemplate, build and buildScene let it through. The template
 * cache also carries the mark that detects templates containing themselves.
 */
#include "engine/assets/AssetStore.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"

namespace eng {
namespace fs = std::filesystem;

namespace {
// The root counts as depth 0, so 64 still passes and 65 throws. validateNode counts within one
// file, because loadTemplate starts again at 0; buildNode counts through nested templates too.
constexpr int kMaxDepth = 64;  // nesting of nodes and template instances
// A key missing here is rejected by validateNode, so a new node key has to be added both here and
// in buildNode.
const std::set<std::string> kNodeKeys = {"name",     "active",   "tag",   "layer",
                                         "position", "rotation", "scale", "components",
                                         "children", "template"};

// A file that cannot be opened yields empty text, which parseJson then reports as invalid JSON.
std::string readFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Follows the parser with a callback so that an error can name its place. While the value of
// "fillRate" inside "ads" is read, path holds "ads" and "fillRate", giving "/ads/fillRate".
Json parseJson(const std::string& file) {
    std::vector<std::string> path;  // one entry per open object or list: its current key or index
    std::vector<long> counts;       // items done so far in each open list (-1 for objects)
    const auto where = [&] {
        std::string text;
        for (const std::string& part : path) text += "/" + part;
        return text.empty() ? std::string("/") : text;
    };
    // Moves a list on to its next index once an item is complete: after two finished items the
    // last path entry is "2", the item being read next. Objects carry -1 and are left alone, as
    // their entry is set by the key event.
    const auto itemDone = [&] {
        if (!counts.empty() && counts.back() >= 0) path.back() = std::to_string(++counts.back());
    };
    Json::parser_callback_t track = [&](int, Json::parse_event_t event, Json& parsed) {
        switch (event) {
            case Json::parse_event_t::object_start:
            case Json::parse_event_t::array_start: {
                const bool list = event == Json::parse_event_t::array_start;
                path.emplace_back(list ? "0" : "");
                counts.push_back(list ? 0 : -1);
                break;
            }
            case Json::parse_event_t::key:
                if (!path.empty() && parsed.is_string()) path.back() = parsed.get<std::string>();
                break;
            case Json::parse_event_t::object_end:
            case Json::parse_event_t::array_end:
                if (!path.empty()) path.pop_back();
                if (!counts.empty()) counts.pop_back();
                // The closed object or list is itself an item of whatever encloses it, so its own
                // entries must be popped before the enclosing list is advanced.
                itemDone();
                break;
            case Json::parse_event_t::value:
                itemDone();
                break;
        }
        // Returning true keeps the parsed value; false would drop it from the result.
        return true;
    };
    try {
        return Json::parse(readFile(file), track);
    } catch (const Json::exception& e) {
        throw AssetError(file + ": " + where() + ": not valid JSON (" + e.what() + ")");
    }
}

std::string stem(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

Json parseJsonFile(const std::string& file) {
    return parseJson(file);
}

AssetStore& assets() {
    static AssetStore store;
    return store;
}

// Cached templates are keyed by path relative to the root, so they would be wrong under a new one.
// The version goes up even when the same root is set again.
void AssetStore::setRoot(std::string root) {
    root_ = std::move(root);
    ++rootVersion_;
    cache_.clear();
}

std::optional<std::string> AssetStore::fileFor(const std::string& path,
                                               std::initializer_list<const char*> exts) const {
    // Paths come from our own content; still, never step outside the content root.
    if (path.empty() || path.find("..") != std::string::npos) return std::nullopt;
    // The order of the extensions decides which file wins when several exist. The error_code
    // overload makes a failed lookup count as "not there" instead of throwing.
    for (const char* ext : exts) {
        const std::string file = root_ + "/" + path + ext;
        std::error_code ec;
        if (fs::is_regular_file(file, ec)) return file;
    }
    return std::nullopt;
}

std::optional<std::string> AssetStore::loadText(const std::string& path) const {
    // The empty extension comes first, so a path that already spells out its extension is found as
    // it stands.
    auto file = fileFor(path, {"", ".json", ".xml", ".txt", ".csv"});
    if (!file) return std::nullopt;
    return readFile(*file);
}

Json AssetStore::loadJson(const std::string& path) const {
    auto file = fileFor(path, {".json", ""});
    if (!file) throw AssetError(path + ": no such data asset under " + root_);
    return parseJson(*file);
}

bool AssetStore::hasTemplate(const std::string& path) const {
    return fileFor(path, {".json"}).has_value();
}

std::shared_ptr<const Template> AssetStore::loadTemplate(const std::string& path) {
    // While a template is still being validated its entry is null, so this returns nullptr for it;
    // validateNode looks for that mark before calling here.
    if (auto it = cache_.find(path); it != cache_.end()) return it->second;
    auto file = fileFor(path, {".json"});
    // A miss is not cached, so a file that appears later is found by the next call.
    if (!file) return nullptr;
    Json j = parseJson(*file);
    if (!j.is_object()) throw AssetError(*file + ": expected a node object at the top");
    // Mark it as being loaded so a template that contains itself is reported, not followed.
    cache_[path] = nullptr;
    try {
        // Loads nested templates through loadTemplate as it goes, so every template this one
        // refers to is cached before this one is.
        validateNode(j, *file, "", 0);
    } catch (...) {
        // Without this the mark would stay behind, and later loads would report a missing or
        // self-containing template instead of the real error. In a cycle, each template being
        // loaded removes its own mark as the exception passes.
        cache_.erase(path);
        throw;
    }
    auto t = std::make_shared<const Template>(path, stem(path), std::move(j));
    cache_[path] = t;
    return t;
}

// Checks the structure buildNode depends on: known keys, known component types and fields,
// existing templates and valid layers. The values of position, rotation, scale, tag and component
// fields are not checked here; they are checked when they are read during the build.
void AssetStore::validateNode(const Json& j, const std::string& file, const std::string& ptr,
                              int depth) {
    const std::string where = file + ": " + (ptr.empty() ? "/" : ptr);
    if (depth > kMaxDepth) throw AssetError(where + ": nodes nested too deeply");
    if (!j.is_object()) throw AssetError(where + ": expected a node object");
    for (auto& [key, value] : j.items())
        if (!kNodeKeys.count(key)) throw AssetError(where + ": unknown node key '" + key + "'");
    if (j.contains("name") && !j["name"].is_string())
        throw AssetError(where + "/name: expected text");
    if (j.contains("active") && !j["active"].is_boolean())
        throw AssetError(where + "/active: expected true or false");
    if (j.contains("layer")) {
        const Json& l = j["layer"];
        if (l.is_string() && layerIndex(l.get<std::string>()) < 0)
            throw AssetError(where + "/layer: unknown layer '" + l.get<std::string>() + "'");
        // The range is tested as long long, before buildNode narrows the number to int.
        if (!l.is_string() &&
            !(l.is_number_integer() && l.get<long long>() >= 0 && l.get<long long>() < 32))
            throw AssetError(where + "/layer: expected a layer name or a number 0..31");
    }
    if (j.contains("template")) {
        if (!j["template"].is_string()) throw AssetError(where + "/template: expected a path");
        const std::string sub = j["template"].get<std::string>();
        auto it = cache_.find(sub);
        // A null entry means that template is still being validated further up the call stack. If
        // A contains B and B contains A, loading A marks A, then B, and fails here on B's
        // reference to A.
        if (it != cache_.end() && !it->second)
            throw AssetError(where + "/template: '" + sub + "' contains itself");
        if (!loadTemplate(sub)) throw AssetError(where + "/template: no template '" + sub + "'");
    }
    if (j.contains("components")) {
        const Json& comps = j["components"];
        if (!comps.is_array()) throw AssetError(where + "/components: expected a list");
        for (std::size_t i = 0; i < comps.size(); ++i) {
            const std::string cw = where + "/components/" + std::to_string(i);
            const Json& c = comps[i];
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                throw AssetError(cw + ": expected an object with a \"type\"");
            const std::string type = c["type"].get<std::string>();
            const ComponentType* ct = ComponentRegistry::instance().find(type);
            if (!ct) throw AssetError(cw + ": unknown component type '" + type + "'");
            // "type" selects the component and is not one of its fields, so it is exempt from the
            // field check here and skipped in buildNode.
            for (auto& [key, value] : c.items())
                if (key != "type" && !ct->hasField(key))
                    throw AssetError(cw + ": " + type + " has no field '" + key + "'");
        }
    }
    if (j.contains("children")) {
        const Json& kids = j["children"];
        if (!kids.is_array()) throw AssetError(where + "/children: expected a list");
        for (std::size_t i = 0; i < kids.size(); ++i)
            validateNode(kids[i], file, ptr + "/children/" + std::to_string(i), depth + 1);
    }
}

std::unique_ptr<Node> AssetStore::buildNode(const Json& j, const std::string& file,
                                            const std::string& ptr, BuildContext& ctx, int depth) {
    if (depth > kMaxDepth) throw AssetError(file + ": " + ptr + ": nodes nested too deeply");
    std::unique_ptr<Node> node;
    if (j.contains("template")) {
        auto t = loadTemplate(j["template"].get<std::string>());
        if (!t) throw AssetError(file + ": " + ptr + "/template: no such template");
        // The template is built first and the instance's own keys are applied to that node
        // afterwards. Errors inside it are reported under the template's asset path, with pointers
        // starting again from its root.
        node = buildNode(t->json(), t->path(), "", ctx, depth + 1);
        // Replaces any "name" stored in the template's root with the asset's name; a "name" on the
        // instance still wins below.
        node->setName(t->name());
    } else {
        node = std::make_unique<Node>("Node");
    }
    const std::string where = file + ": " + (ptr.empty() ? "/" : ptr);
    // Set only after the nested build, which leaves its own last place in ctx.where.
    ctx.where = where;
    if (j.contains("name")) node->setName(j["name"].get<std::string>());
    if (j.contains("active")) node->setActiveSelfUnchecked(j["active"].get<bool>());
    if (j.contains("tag")) {
        std::string tag;
        ctx.where = where + "/tag";
        fields::read(j["tag"], tag, ctx);
        node->setTag(tag);
    }
    if (j.contains("layer")) {
        const Json& l = j["layer"];
        node->setLayer(l.is_string() ? layerIndex(l.get<std::string>()) : l.get<int>());
    }
    if (j.contains("position")) {
        Vec3 p;
        ctx.where = where + "/position";
        fields::read(j["position"], p, ctx);
        node->setLocalPosition(p);
    }
    if (j.contains("rotation")) {
        float r = 0;
        ctx.where = where + "/rotation";
        fields::read(j["rotation"], r, ctx);
        node->setLocalRotation(r);
    }
    if (j.contains("scale")) {
        Vec3 s;
        ctx.where = where + "/scale";
        fields::read(j["scale"], s, ctx);
        // Reading two numbers into a Vec3 leaves z at 0, which suits a position but would flatten
        // a scale: [2, 3] becomes (2, 3, 1) here. A single number already fills all three axes.
        if (j["scale"].is_array() && j["scale"].size() == 2) s.z = 1;
        node->setLocalScale(s);
    }
    if (j.contains("components")) {
        const Json& comps = j["components"];
        for (std::size_t i = 0; i < comps.size(); ++i) {
            const Json& c = comps[i];
            // Not checked for null, because validateNode has already rejected unknown types.
            const ComponentType* ct =
                ComponentRegistry::instance().find(c["type"].get<std::string>());
            Component* comp = ct->create(*node);
            for (auto& [key, value] : c.items()) {
                if (key == "type") continue;
                // Kept current for each field, so that a failure names the exact component and
                // key.
                ctx.where = where + "/components/" + std::to_string(i) + "/" + key;
                ct->set(*comp, key, value, ctx);
            }
        }
    }
    if (j.contains("children")) {
        const Json& kids = j["children"];
        // For a template instance these are added after the children the template brought along;
        // they do not replace them.
        for (std::size_t i = 0; i < kids.size(); ++i)
            node->addChild(
                buildNode(kids[i], file, ptr + "/children/" + std::to_string(i), ctx, depth + 1));
    }
    return node;
}

namespace {
// A value of the wrong kind that the checks above let through still ends as an AssetError that
// names its place, never as an escaped JSON error.
template <class F>
auto namingJsonErrors(const BuildContext& ctx, F&& build) {
    // ctx is held by reference, so the message uses the place buildNode had reached when the error
    // was thrown.
    try {
        return build();
    } catch (const Json::exception& e) {
        throw AssetError(ctx.where + ": unexpected value (" + e.what() + ")");
    }
}
}  // namespace

std::unique_ptr<Node> AssetStore::build(const Template& t) {
    BuildContext ctx;
    auto node = namingJsonErrors(
        ctx, [&] { return buildNode(t.json(), root_ + "/" + t.path() + ".json", "", ctx, 0); });
    // Must come before resolveAll, which matches the first element of a "/" path against the
    // root's name. The template "Prefab/Object/Gameplay/player" is therefore addressed as
    // "/player/...", whatever its JSON calls it.
    node->setName(t.name());
    // This is the only root, so a "/" path cannot reach nodes already in a scene.
    ctx.roots = {node.get()};
    ctx.resolveAll();
    return node;
}

Node* AssetStore::instantiate(const Template& t, Scene& scene, Node* parent) {
    try {
        // The build is complete, references included, before the scene receives anything, so a
        // malformed template adds no nodes.
        return scene.adopt(build(t), parent);
    } catch (const AssetError& e) {
        logError(e.what());
        return nullptr;
    }
}

Node* AssetStore::instantiate(const std::string& path, Scene& scene, Node* parent) {
    try {
        auto t = loadTemplate(path);
        if (!t) {
            logWarning("no template '" + path + "'");
            return nullptr;
        }
        return scene.adopt(build(*t), parent);
    } catch (const AssetError& e) {
        logError(e.what());
        return nullptr;
    }
}

void AssetStore::buildScene(const std::string& name, Scene& scene) {
    const std::string path = "Scene/" + name;
    auto file = fileFor(path, {".json"});
    if (!file) throw AssetError(path + ": no such scene under " + root_);
    Json j = parseJson(*file);
    if (!j.is_object() || !j.contains("nodes") || !j["nodes"].is_array())
        throw AssetError(*file + ": expected {\"nodes\": [ ... ]}");
    const Json& nodes = j["nodes"];
    // All roots are validated before the first is built, so structural errors surface early.
    for (std::size_t i = 0; i < nodes.size(); ++i)
        validateNode(nodes[i], *file, "/nodes/" + std::to_string(i), 0);
    BuildContext ctx;
    std::vector<std::unique_ptr<Node>> built;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        built.push_back(namingJsonErrors(ctx, [&] {
            return buildNode(nodes[i], *file, "/nodes/" + std::to_string(i), ctx, 0);
        }));
        ctx.roots.push_back(built.back().get());
    }
    // Waits until every root exists, so a node may refer to a root later in the file. If a
    // reference fails, the nodes are still owned by built and are destroyed with it, and none has
    // entered the scene.
    ctx.resolveAll();
    // Every root is in the scene before any of them is activated, so activation code can find
    // the objects of the other roots.
    std::vector<std::pair<Node*, bool>> roots;
    // Remembers each root's stored state and switches it off for the adoption; the loop below
    // switches the active ones on in file order.
    for (auto& n : built) {
        const bool active = n->activeSelf();
        n->setActiveSelfUnchecked(false);
        roots.emplace_back(scene.adopt(std::move(n), nullptr), active);
    }
    for (auto& [n, active] : roots)
        if (active) n->setActive(true);
}

}  // namespace eng

namespace eng {

// Selects by the .json extension alone, without opening the files, and includes subfolders. An
// unknown folder gives an empty list.
std::vector<std::string> AssetStore::listTemplates(const std::string& folder) const {
    std::vector<std::string> out;
    if (folder.find("..") != std::string::npos) return out;
    std::string dir = folder;
    while (!dir.empty() && dir.back() == '/') dir.pop_back();
    const fs::path base = fs::path(root_) / dir;
    std::error_code ec;
    if (!fs::is_directory(base, ec)) return out;
    for (auto it = fs::recursive_directory_iterator(base, ec);
         it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (ec) break;
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        fs::path rel = fs::relative(it->path(), fs::path(root_), ec);
        // Gives the form loadTemplate expects: "<root>/Prefab/UI/a.json" becomes "Prefab/UI/a",
        // with forward slashes on every platform.
        rel.replace_extension();
        out.push_back(rel.generic_string());
    }
    // Directory iteration has no specified order.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace eng
