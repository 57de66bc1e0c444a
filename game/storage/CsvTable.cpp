/*
 * Turns a flat list of cells into comma-separated lines and back. Write formats and then stores;
 * Read loads and then splits. Format rejects cells that Split would cut or change, since nothing
 * is quoted. Row lengths are lost on reading, which returns one flat list.
 */
#include "game/storage/CsvTable.h"

#include <stdexcept>

#include "engine/platform/FileSystem.h"

namespace ringside {

std::string CsvTable::Format(const std::vector<std::string>& values, int row, int column) {
    if (row < 0 || column < 0) {
        throw std::invalid_argument("a table needs a row and column count of 0 or more, got " +
                                    std::to_string(row) + " x " + std::to_string(column));
    }
    const std::size_t cells = static_cast<std::size_t>(row) * static_cast<std::size_t>(column);
    // Surplus values are accepted and ignored; only the first row x column of them are written.
    if (values.size() < cells) {
        throw std::invalid_argument(
            "a table of " + std::to_string(row) + " x " + std::to_string(column) + " cells needs " +
            std::to_string(cells) + " values, got " + std::to_string(values.size()));
    }
    std::string out;
    for (int r = 0; r < row; ++r) {
        for (int c = 0; c < column; ++c) {
            // Row by row: with 3 columns, row 1, column 2 is values[5].
            const std::string& cell = values[static_cast<std::size_t>(r * column + c)];
            if (cell.find_first_of(",\r\n") != std::string::npos) {
                throw std::invalid_argument("table cell " + std::to_string(r) + "," +
                                            std::to_string(c) +
                                            " holds a comma or a line break: '" + cell + "'");
            }
            out += cell;
            if (c + 1 < column) out += ',';
        }
        out += '\n';
    }
    // Reading drops a byte-order mark at the start, so a first cell beginning with one would
    // read back as another text.
    if (out.starts_with("\xEF\xBB\xBF")) {
        throw std::invalid_argument(
            "table cell 0,0 starts with a byte-order mark, which reading drops");
    }
    return out;
}

std::vector<std::string> CsvTable::Split(std::string_view text, std::string_view separators) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<std::string> cells;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // Lines are cut before separators are looked for, so the '\n' in CsvPath's separators
        // never matches inside a line.
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(pos, end - pos);
        std::size_t start = 0;
        for (;;) {
            // n separators give n + 1 cells: "a,,b" becomes "a", "" and "b", and an empty line
            // becomes one empty cell.
            const std::size_t cut = line.find_first_of(separators, start);
            if (cut == std::string_view::npos) {
                cells.emplace_back(line.substr(start));
                break;
            }
            cells.emplace_back(line.substr(start, cut - start));
            start = cut + 1;
        }
        pos = end;
        // "\r\n" is passed over as one line end; taken as two it would add an empty cell.
        if (pos < text.size() && text[pos] == '\r') {
            ++pos;
            if (pos < text.size() && text[pos] == '\n') ++pos;
        } else if (pos < text.size()) {
            ++pos;  // '\n'
        }
    }
    return cells;
}

void CsvTable::Write(const std::string& file, const std::vector<std::string>& values, int row,
                     int column) {
    // Format runs before the write call, so rejected values throw while the file is still
    // untouched.
    eng::FileSystem::writeTextAtomic(file, Format(values, row, column));
}

std::vector<std::string> CsvTable::Read(const std::string& file, std::string_view separators) {
    const auto text = eng::FileSystem::readText(file);
    // A missing file and an empty one both give an empty list, so callers can't tell them apart.
    if (!text) return {};
    return Split(*text, separators);
}

}  // namespace ringside
