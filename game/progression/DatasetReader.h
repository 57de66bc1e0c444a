#pragma once
// Reads the bundled data sets (JSON) with messages that name the data set, the place and
// what was expected.
#include <optional>
#include <string>

#include "engine/assets/AssetError.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Math.h"

namespace ringside {

class DatasetReader {
  public:
    DatasetReader(const eng::Json& json, std::string where)
        : json_(json), where_(std::move(where)) {}

    const eng::Json& json() const { return json_; }
    const std::string& where() const { return where_; }
    bool has(const char* key) const { return json_.is_object() && json_.contains(key); }

    // A missing key gives the fallback; a value of the wrong kind is an AssetError.
    int Int(const char* key, int fallback = 0) const;
    float Float(const char* key, float fallback = 0) const;
    std::optional<std::string> Text(const char* key) const;
    eng::Color Colour(const char* key) const;
    // Calls each(item reader) for every element of the list under key (none when missing).
    template <class F>
    void List(const char* key, F&& each) const {
        if (!has(key)) return;
        const eng::Json& list = json_[key];
        if (!list.is_array()) fail(key, "a list");
        for (std::size_t i = 0; i < list.size(); ++i) {
            DatasetReader item(list[i], where_ + "/" + key + "/" + std::to_string(i));
            if (!list[i].is_object() && !list[i].is_string()) item.fail("", "an object");
            each(item);
        }
    }
    [[noreturn]] void fail(const char* key, const char* expected) const;

  private:
    const eng::Json& json_;
    std::string where_;
};

}  // namespace ringside
