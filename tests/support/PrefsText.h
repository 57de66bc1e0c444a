#pragma once
// The exact text a record leaves under a preference key, spelt out line by line in tests.
#include <initializer_list>
#include <optional>
#include <string>

#include "engine/platform/Services.h"

namespace ringside::testing {

// The stored value of key, or "<no value>".
inline std::string Stored(const std::string& key) {
    const std::optional<std::string> v = eng::services().prefs->get(key);
    return v ? *v : "<no value>";
}

// A preference record: declaration, root with its namespaces, then the body lines as given
// (each already indented), then the closing root.
inline std::string PrefsText(const std::string& root, std::initializer_list<const char*> lines) {
    std::string s = "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<" + root +
                    " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
                    " xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">";
    for (const char* l : lines) s += std::string("\n") + l;
    return s + "\n</" + root + ">";
}

}  // namespace ringside::testing
