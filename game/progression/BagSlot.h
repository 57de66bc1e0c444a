#pragma once
// One slot of the bag: an item's name, its level and the scene object that shows it. Only the
// name and the level are saved; the object lives in the scene, not in the stored text.
//
// Every slot made (stored, read back, or a blank one) gets a serial number of its own; a copy
// keeps it. The bag tells "this very slot" by it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "game/storage/XmlRecord.h"

namespace ringside {

struct BagSlot {
    std::optional<std::string> name;  // none in an empty slot
    int level = 0;
    eng::Ref<eng::Node> item;             // not saved
    std::uint64_t serial = NextSerial();  // not saved

    static std::uint64_t NextSerial() {
        static std::uint64_t next = 0;
        return ++next;
    }

    static constexpr std::string_view kXmlName = "BagSlot";
    static void Describe(XmlFields<BagSlot>& f);
};

}  // namespace ringside
