/*
 * Answers every call from one in-memory map, without touching storage.
 */
#include "engine/platform/MemoryPreferences.h"

namespace eng {

bool MemoryPreferences::has(const std::string& key) const {
    return values_.contains(key);
}

std::optional<std::string> MemoryPreferences::get(const std::string& key) const {
    const auto it = values_.find(key);
    // An absent key gives nullopt, whereas a stored empty string comes back as a value.
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void MemoryPreferences::set(const std::string& key, const std::string& value) {
    values_[key] = value;
}

void MemoryPreferences::remove(const std::string& key) {
    // Erasing an absent key does nothing.
    values_.erase(key);
}

void MemoryPreferences::removeAll() {
    values_.clear();
}

}  // namespace eng
