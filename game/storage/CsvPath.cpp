/*
 * Turns a short name into a full file name under one of two roots and hands the reading or writing
 * to CsvTable, which owns the format.
 */
#include "game/storage/CsvPath.h"

#include "engine/platform/Services.h"
#include "game/storage/CsvTable.h"
#include "game/storage/PlatformPath.h"

namespace ringside {
namespace {

std::string dataFile(const std::string& path) {
    // A directory of "data" and a path of "x" would give "datax.csv", so one of the two has to
    // bring the slash.
    return eng::services().paths.installDataDir + path + ".csv";
}

std::string platformFile(const std::string& file) {
    // Without a platform root the name is just file + ".csv".
    return PlatformPath::GetPath(PlatformPath::GetPlatform()).value_or("") + file + ".csv";
}

}  // namespace

void CsvPath::SetByPath(const std::string& path, const std::vector<std::string>& values, int row,
                        int column) {
    CsvTable::Write(dataFile(path), values, row, column);
}

std::vector<std::string> CsvPath::GetByPath(const std::string& path) {
    return CsvTable::Read(dataFile(path), separators);
}

void CsvPath::SetByPlatform(const std::string& file, const std::vector<std::string>& values,
                            int row, int column) {
    CsvTable::Write(platformFile(file), values, row, column);
}

std::vector<std::string> CsvPath::GetByPlatform(const std::string& file) {
    return CsvTable::Read(platformFile(file), separators);
}

}  // namespace ringside
