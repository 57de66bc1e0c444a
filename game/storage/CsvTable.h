#pragma once
// The comma-separated table format shared by CsvPath and TxtPath: UTF-8, one row per line, each
// line ended by "\n", cells separated by one comma, no quoting. Reading flattens the table row by
// row into one list of cells; the caller knows the column count.
#include <string>
#include <string_view>
#include <vector>

namespace ringside {

class CsvTable {
  public:
    // The text of rows x columns cells taken row by row from values. Throws std::invalid_argument
    // when row or column is negative, values holds fewer than row x column cells, or a cell holds
    // a comma or a line break, or the first cell starts with a UTF-8 byte-order mark (the file
    // would read back as other cells).
    static std::string Format(const std::vector<std::string>& values, int row, int column);

    // Splits text into lines ("\n", "\r\n" or "\r"; a last line without an end counts, an end at
    // the very end adds no empty line), then every line at each of separators; empty cells stay.
    // A UTF-8 byte-order mark at the start is dropped.
    static std::vector<std::string> Split(std::string_view text, std::string_view separators);

    // Writes Format(values, row, column) to file (atomically; eng::IoError on failure).
    static void Write(const std::string& file, const std::vector<std::string>& values, int row,
                      int column);
    // The cells of file, or an empty list when there is no such file.
    static std::vector<std::string> Read(const std::string& file, std::string_view separators);
};

}  // namespace ringside
