#include "game/core/ObjectManager.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"

namespace ringside {
namespace {

std::shared_ptr<const eng::Template> LoadAsset(const std::string& path) {
    try {
        return eng::assets().loadTemplate(path);
    } catch (const eng::AssetError& e) {
        eng::logError(e.what());
        return nullptr;
    }
}

}  // namespace

std::vector<eng::Ref<ObjectPooling>>& ObjectManager::objs() {
    static std::vector<eng::Ref<ObjectPooling>> registry;
    return registry;
}

ObjectPooling* ObjectManager::Create(std::type_index kind, eng::Node* pool, eng::Vec3 at,
                                     const std::string& path) {
    auto asset = LoadAsset(path);
    if (!asset) return nullptr;
    eng::Scene* scene = pool && pool->scene() ? pool->scene() : eng::Scene::current();
    if (!scene) return nullptr;
    // Built under the pool; when the asset is stored active its activation work runs now,
    // before it is placed.
    eng::Node* instance = eng::assets().instantiate(*asset, *scene, pool);
    if (!instance) return nullptr;
    auto* pooling = instance->add<ObjectPooling>();
    pooling->Init(kind, pool, asset->name());
    instance->setPosition(at);
    objs().emplace_back(pooling);
    // Every instance of the pool may be parked under it at once: room for them all now, so
    // giving one back mid-match never grows the pool's list of children.
    if (pool) {
        std::size_t parked = pool->children().size();
        for (const eng::Ref<ObjectPooling>& entry : objs())
            if (entry && entry->pool.get() == pool && entry->node()->parent() != pool) ++parked;
        pool->reserveChildren(parked);
    }
    return pooling;
}

eng::Node* ObjectManager::CallOfKind(std::type_index kind, eng::Node* pool, eng::Vec3 local,
                                     const std::string& path, bool isActive) {
    auto asset = LoadAsset(path);
    if (!asset) return nullptr;

    ObjectPooling* chosen = nullptr;
    auto& registry = objs();
    for (auto it = registry.begin(); it != registry.end();) {
        ObjectPooling* entry = it->get();
        if (!entry) {
            it = registry.erase(it);  // its instance is gone
            continue;
        }
        if (!chosen && entry->type == kind && entry->objName == asset->name() &&
            !entry->node()->activeInHierarchy() && !entry->node()->isDestroying())
            chosen = entry;  // the oldest free instance
        ++it;
    }
    if (!chosen) chosen = Create(kind, pool, local, path);
    if (!chosen) return nullptr;
    eng::Node* instance = chosen->node();
    instance->setPosition(local);
    instance->setActive(isActive);
    return instance;
}

eng::Node* ObjectManager::InitOfKind(std::type_index kind, eng::Node* pool, eng::Node* local,
                                     const std::string& path, bool isActive) {
    const eng::Vec3 at = local ? local->position() : eng::Vec3{};
    ObjectPooling* created = Create(kind, pool, at, path);
    if (!created) return nullptr;
    created->node()->setActive(isActive);
    return created->node();
}

}  // namespace ringside
