/*
 * Keeps the inventory list and writes it out after each change. Storage and Remove edit the slots
 * in memory, then Save stores them and replaces the list with what it reads back.
 */
#include "game/progression/Bag.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "game/storage/XmlPrefs.h"

namespace ringside {

ENG_REGISTER_COMPONENT(Bag);

Bag* Bag::Instance() {
    if (!mInstance)
        if (eng::Scene* scene = eng::Scene::current()) mInstance = scene->findActive<Bag>();
    return mInstance.get();
}

void Bag::onActivated() {
    // Emptied before loading, so slots from an earlier activation are not left over when there is
    // nothing to load.
    bagData = BagData{};
    XmlPrefs::TryLoadPrefs(kKey, bagData);
}

bool Bag::IsContains(const BagSlot& slot) const {
    return std::any_of(bagData.slots.begin(), bagData.slots.end(),
                       [&](const BagSlot& s) { return s.serial == slot.serial; });
}

void Bag::Storage(const std::string& text, int value, eng::Node* obj) {
    BagSlot slot;
    slot.name = text;
    slot.level = value;
    slot.item = obj;
    if (!IsContains(slot)) bagData.slots.push_back(std::move(slot));
    Save();
}

void Bag::Remove(const eng::Node* obj) {
    // Compares node pointers, so a null obj removes the slots whose item gives null.
    std::erase_if(bagData.slots, [&](const BagSlot& s) { return s.item.get() == obj; });
    Save();
}

BagSlot Bag::GetSlot(std::size_t index) const {
    return index < bagData.slots.size() ? bagData.slots[index] : BagSlot{};
}

void Bag::Save() {
    XmlPrefs::TrySavePrefs(kKey, bagData);
    // The items are scene objects, not text: the slots read back get them again by position
    // (the stored list is the one just written, in the same order).
    std::vector<eng::Ref<eng::Node>> items;
    items.reserve(bagData.slots.size());
    for (const BagSlot& s : bagData.slots) items.push_back(s.item);
    BagData stored;
    // Items are matched by position alone, so a failed read or a different count keeps the list in
    // memory, with its items, as it is.
    if (!XmlPrefs::TryLoadPrefs(kKey, stored) || stored.slots.size() != items.size()) return;
    for (std::size_t i = 0; i < items.size(); ++i) stored.slots[i].item = items[i];
    bagData = std::move(stored);
}

}  // namespace ringside
