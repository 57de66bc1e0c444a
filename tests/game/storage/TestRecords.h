/*
 * Defines plain records and an enumeration that the storage tests write to XML and read back. Each
 * record gives its root element name in kXmlName and, in a static Describe, ties element names to
 * member pointers, so generic code can go through the fields without knowing the type. The
 * enumeration gets its texts from an overload of XmlEnumNames, and QuestData nests QuestSaved to
 * cover lists of records.
 */
#pragma once
// Small records shaped like saved ones, for the container's own tests.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/storage/XmlEnum.h"
#include "game/storage/XmlFields.h"

namespace storagetest {

using ringside::XmlEnumName;
using ringside::XmlFields;

enum class QUEST_KIND { NONE = 0, QUEST_A = 1, QUEST_B = 2 };

// The argument's value is ignored; its type alone picks the overload. The table is static, so the
// returned span stays valid after the call. A value outside the table, such as a cast 9, has no
// name, and a record holding it cannot be saved.
inline std::span<const XmlEnumName<QUEST_KIND>> XmlEnumNames(QUEST_KIND) {
    static constexpr std::array<XmlEnumName<QUEST_KIND>, 3> kNames{{
        {QUEST_KIND::NONE, "NONE"},
        {QUEST_KIND::QUEST_A, "QUEST_A"},
        {QUEST_KIND::QUEST_B, "QUEST_B"},
    }};
    return kNames;
}

struct QuestSaved {
    QUEST_KIND kind = QUEST_KIND::NONE;
    int collected = 0;
    int pupose = 0;
    int reward = 0;

    static constexpr std::string_view kXmlName = "QuestSaved";
    static void Describe(XmlFields<QuestSaved>& f) {
        f.Add("kind", &QuestSaved::kind);
        f.Add("collected", &QuestSaved::collected);
        f.Add("pupose", &QuestSaved::pupose);
        f.Add("reward", &QuestSaved::reward);
    }
};

// The constructor leaves the list absent.
struct QuestData {
    // Being optional, the list can be absent as well as empty; a record read from a missing key
    // must keep it absent.
    std::optional<std::vector<QuestSaved>> saveds;

    static constexpr std::string_view kXmlName = "QuestData";
    static void Describe(XmlFields<QuestData>& f) { f.Add("saveds", &QuestData::saveds); }
};

// The constructor fills its list, so read items come after these.
struct Seeded {
    std::vector<int> values{7, 8};
    std::vector<std::string> words;
    std::vector<double> ratios;
    // std::vector<bool> hands out proxies, not references to bool, so this field covers a list
    // whose items cannot be filled through a plain bool reference.
    std::vector<bool> flags;
    std::string motto = "none";

    static constexpr std::string_view kXmlName = "Seeded";
    static void Describe(XmlFields<Seeded>& f) {
        f.Add("values", &Seeded::values);
        f.Add("words", &Seeded::words);
        f.Add("ratios", &Seeded::ratios);
        f.Add("flags", &Seeded::flags);
        f.Add("motto", &Seeded::motto);
    }
};

// Floats of both widths, for special values.
struct Numbers {
    float f = 0.0f;
    double d = 0.0;

    static constexpr std::string_view kXmlName = "Numbers";
    static void Describe(XmlFields<Numbers>& f) {
        f.Add("f", &Numbers::f);
        f.Add("d", &Numbers::d);
    }
};

}  // namespace storagetest
