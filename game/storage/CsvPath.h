#pragma once
// Comma-separated tables by path (under the install data directory) or under the storage root.
// File names get ".csv"; paths are joined without a separator, like the XML records. Reading
// splits at commas (and line feeds); a missing file reads as an empty list.
#include <string>
#include <string_view>
#include <vector>

namespace ringside {

class CsvPath {
  public:
    static constexpr std::string_view separators = ",\n";

    // The install data directory + path + ".csv".
    static void SetByPath(const std::string& path, const std::vector<std::string>& values, int row,
                          int column);
    static std::vector<std::string> GetByPath(const std::string& path);
    // root(GetPlatform()) + file + ".csv".
    static void SetByPlatform(const std::string& file, const std::vector<std::string>& values,
                              int row, int column);
    static std::vector<std::string> GetByPlatform(const std::string& file);
};

}  // namespace ringside
