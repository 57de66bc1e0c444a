// Every saved record read from arbitrary text: reading may refuse the text (XmlParseError) but
// must not crash, and a record it accepts must write back and read back the same, so a career
// that loads always saves again.
#include <cstdint>
#include <string>
#include <string_view>

#include "game/audio/AudioData.h"
#include "game/fight/StoreData.h"
#include "game/progression/CurrencyData.h"
#include "game/progression/LeaguageData.h"
#include "game/progression/PlayerData.h"
#include "game/progression/TutorialData.h"
#include "game/storage/XmlPath.h"
#include "game/storage/XmlReader.h"
#include "game/storage/XmlWriter.h"

namespace {

using namespace ringside;

template <class T>
void readWriteRead(std::string_view text) {
    T record;
    try {
        record = XmlReader::Read<T>(text, "fuzz");
    } catch (const XmlParseError&) {
        return;
    }
    // A record the reader accepted must not be refused by the writer...
    const std::string written = XmlWriter::Write(record, XmlEncoding::Utf8);
    // ...and what it wrote must read back to the same text again.
    const std::string again =
        XmlWriter::Write(XmlReader::Read<T>(written, "fuzz"), XmlEncoding::Utf8);
    if (again != written) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    readWriteRead<PlayerData>(text);
    readWriteRead<LeaguageData>(text);
    readWriteRead<CurrencyData>(text);
    readWriteRead<TutorialData>(text);
    readWriteRead<AudioData>(text);
    readWriteRead<StoreData>(text);
    readWriteRead<SaveJournal>(text);
    return 0;
}
