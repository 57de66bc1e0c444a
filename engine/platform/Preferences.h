#pragma once
// A persistent store of string values under string keys.
#include <optional>
#include <string>

namespace eng {

class Preferences {
  public:
    virtual ~Preferences() = default;
    virtual bool has(const std::string& key) const = 0;
    virtual std::optional<std::string> get(const std::string& key) const = 0;
    // Stores the value at once (a crash right after the call keeps it).
    virtual void set(const std::string& key, const std::string& value) = 0;
    virtual void remove(const std::string& key) = 0;
    virtual void removeAll() = 0;
    // Makes every value set so far survive a power cut as well (a store that writes lazily
    // writes through here). Throws IoError when that fails.
    virtual void sync() {}
};

}  // namespace eng
