#pragma once
// Comma-separated tables of the packaged table folder: read from the install data directory's
// "/Resources/Csv/", written under the ANDROID storage root. Reading splits at commas, line feeds
// and tabs; a missing file reads as an empty list.
#include <string>
#include <string_view>
#include <vector>

namespace ringside {

class TxtPath {
  public:
    static constexpr std::string_view separators = ",\n\t";

    // The install data directory + "/Resources/Csv/" + fileName + ".csv".
    static std::vector<std::string> Get(const std::string& fileName);
    // The ANDROID root + fileName + ".csv".
    static void Set(const std::string& fileName, const std::vector<std::string>& values, int row,
                    int column);
};

}  // namespace ringside
