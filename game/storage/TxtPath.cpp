/*
 * Maps a table name to a .csv path and passes it to CsvTable, reading from the packaged folder but
 * writing under the storage root.
 */
#include "game/storage/TxtPath.h"

#include "engine/platform/Services.h"
#include "game/storage/CsvTable.h"
#include "game/storage/PlatformPath.h"

namespace ringside {

std::vector<std::string> TxtPath::Get(const std::string& fileName) {
    return CsvTable::Read(
        eng::services().paths.installDataDir + "/Resources/Csv/" + fileName + ".csv", separators);
}

void TxtPath::Set(const std::string& fileName, const std::vector<std::string>& values, int row,
                  int column) {
    // ANDROID has a root in GetPath, so the empty fallback is not used here.
    CsvTable::Write(PlatformPath::GetPath(PLATFORM::ANDROID).value_or("") + fileName + ".csv",
                    values, row, column);
}

}  // namespace ringside
