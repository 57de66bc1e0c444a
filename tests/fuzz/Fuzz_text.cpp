// The text helpers from arbitrary bytes: number and time formats, stored numbers, CSV. None may
// crash or overflow, and what the number format writes must read back to the same value.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/platform/Services.h"
#include "game/storage/CsvTable.h"
#include "game/storage/XmlScalar.h"
#include "game/text/GameUtilities.h"

using namespace ringside;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    // Numbers taken from the bytes themselves, whatever their value (NaN, infinities, extremes).
    if (size >= 8) {
        double d;
        std::memcpy(&d, data, sizeof d);
        GameUtilities::Currencies::Convert(d);
        const std::string written = XmlScalar::FormatDouble(d);
        const auto back = XmlScalar::ParseDouble(written);
        if (!back || (std::isnan(d) ? !std::isnan(*back)
                                    : std::memcmp(&*back, &d, sizeof d) != 0 && *back != d))
            __builtin_trap();
        float f;
        std::memcpy(&f, data, sizeof f);
        const auto fback = XmlScalar::ParseFloat(XmlScalar::FormatFloat(f));
        if (!fback || (!std::isnan(f) && *fback != f)) __builtin_trap();
        std::int32_t i;
        std::memcpy(&i, data, sizeof i);
        GameUtilities::DateTime::Convert(i);
        if (XmlScalar::ParseInt(XmlScalar::FormatInt(i)) != i) __builtin_trap();
    }

    // Stored texts.
    XmlScalar::ParseInt(text);
    XmlScalar::ParseDouble(text);
    XmlScalar::ParseFloat(text);
    XmlScalar::ParseBool(text);
    GameUtilities::OnStringToByte(text);
    try {
        GameUtilities::DateTime::Offline(text);
    } catch (const std::invalid_argument&) {
    }

    // CSV: what Split gives, Format writes back (when it can) to the same cells.
    const auto cells = CsvTable::Split(text, ",");
    try {
        const std::string table = CsvTable::Format(cells, static_cast<int>(cells.size()), 1);
        if (CsvTable::Split(table, ",") != cells) __builtin_trap();
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
