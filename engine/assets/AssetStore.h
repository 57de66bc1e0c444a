#pragma once
// Bundled content loaded by path, the way the game names it: "Prefab/Object/Gameplay/player",
// "Dataset/Enemy Dataset", "Scene/Main". A path has no extension; the file on disk is
// <root>/<path>.json (templates, data sets, scenes) or the first of .xml, .txt, .csv.
//
// Template files are JSON node trees:
//   { "name": "player", "active": true, "tag": "Player", "layer": "Player",
//     "position": [0, 3.5], "rotation": 0, "scale": [1, 1],
//     "components": [ { "type": "Body", "speed": 35, "target": "../arm" } ],
//     "children": [ { ... }, { "template": "Prefab/Object/Vfx/vfx_stun", "name": "stun" } ] }
// A node with "template" is an instance of another template; its other keys override.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetError.h"
#include "engine/assets/ComponentRegistry.h"

namespace eng {

class Scene;

class Template {
  public:
    Template(std::string path, std::string name, Json root)
        : path_(std::move(path)), name_(std::move(name)), root_(std::move(root)) {}
    const std::string& path() const { return path_; }
    // The asset's own name: the last element of its path.
    const std::string& name() const { return name_; }
    const Json& json() const { return root_; }
    bool storedActive() const { return root_.value("active", true); }

  private:
    std::string path_;
    std::string name_;
    Json root_;
};

// Parses a JSON content file. Any JSON error (bad syntax, a number out of range, ...) is an
// AssetError naming the file and the field being read when it happened ("/ads/fillRate").
Json parseJsonFile(const std::string& file);

class AssetStore {
  public:
    void setRoot(std::string root);
    const std::string& root() const { return root_; }
    // Counts the calls of setRoot, so caches of things found under the root can tell.
    std::uint32_t rootVersion() const { return rootVersion_; }

    // The text of a bundled file, or nothing when there is none.
    std::optional<std::string> loadText(const std::string& path) const;
    // A JSON data asset; AssetError when missing or malformed.
    Json loadJson(const std::string& path) const;
    bool hasTemplate(const std::string& path) const;
    // nullptr when there is no such file; AssetError when it is malformed.
    std::shared_ptr<const Template> loadTemplate(const std::string& path);
    // Paths of every template under a folder ("Prefab/UI/Dialog/"), sorted.
    std::vector<std::string> listTemplates(const std::string& folder) const;

    // Builds a fresh copy of a template, outside any scene, with every reference resolved.
    std::unique_ptr<Node> build(const Template& t);
    // Builds and puts it into the scene under parent; activation calls run at once when the
    // template is stored active. nullptr (and one log line) when missing or malformed.
    Node* instantiate(const std::string& path, Scene& scene, Node* parent = nullptr);
    Node* instantiate(const Template& t, Scene& scene, Node* parent = nullptr);

    // Builds a scene file ("Scene/<name>") into the scene. AssetError when malformed.
    void buildScene(const std::string& name, Scene& scene);

    void clearCache() { cache_.clear(); }

  private:
    std::optional<std::string> fileFor(const std::string& path,
                                       std::initializer_list<const char*> exts) const;
    void validateNode(const Json& j, const std::string& file, const std::string& pointer,
                      int depth);
    std::unique_ptr<Node> buildNode(const Json& j, const std::string& file,
                                    const std::string& pointer, BuildContext& ctx, int depth);

    std::string root_;
    std::uint32_t rootVersion_ = 0;
    std::map<std::string, std::shared_ptr<const Template>> cache_;
};

AssetStore& assets();

}  // namespace eng
