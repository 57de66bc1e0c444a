#pragma once
// Preferences kept in memory only: for tests, and for a run whose preferences database could not
// be opened (the values then last until the process ends).
#include <map>

#include "engine/platform/Preferences.h"

namespace eng {

class MemoryPreferences : public Preferences {
  public:
    bool has(const std::string& key) const override;
    std::optional<std::string> get(const std::string& key) const override;
    void set(const std::string& key, const std::string& value) override;
    void remove(const std::string& key) override;
    void removeAll() override;

  private:
    std::map<std::string, std::string> values_;
};

}  // namespace eng
