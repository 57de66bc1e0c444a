// Comma-separated tables.
#include "game/storage/CsvPath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "game/storage/CsvTable.h"
#include "game/storage/TxtPath.h"
#include "support/StorageFixture.h"

namespace ringside {
namespace {

using Cells = std::vector<std::string>;

class CsvPathTest : public testsupport::StorageFixture {};

TEST_F(CsvPathTest, TwoRowsOfThreeWriteAndReadBack) {
    // Six cells in one flat list; the numbers passed with them are rows, then columns. With 2 and
    // 3 they become two lines of three, and each line, the last included, ends in a newline.
    const Cells cells{"a", "b", "c", "d", "e", "f"};
    CsvPath::SetByPath("/table", cells, 2, 3);
    EXPECT_EQ(readFile(scratch.file("install/table.csv")), "a,b,c\nd,e,f\n");
    EXPECT_EQ(CsvPath::GetByPath("/table"), cells);

    // The platform form joins the name straight onto the persistent root, so the file is
    // "persistenttable.csv" beside that folder. Reading gives back the flat list only; the 3 by 2
    // shape is not part of the result.
    CsvPath::SetByPlatform("table", cells, 3, 2);
    EXPECT_EQ(readFile(scratch.file("persistenttable.csv")), "a,b\nc,d\ne,f\n");
    EXPECT_EQ(CsvPath::GetByPlatform("table"), cells);

    TxtPath::Set("txt_table", cells, 1, 6);
    EXPECT_EQ(readFile(scratch.file("persistenttxt_table.csv")), "a,b,c,d,e,f\n");
}

TEST_F(CsvPathTest, SplittingKeepsEmptyCellsAndTabsOnlyForTxt) {
    EXPECT_EQ(CsvTable::Split("a,,b\n", CsvPath::separators), (Cells{"a", "", "b"}));
    // An empty line between rows yields one empty cell, while the newline that ends the text adds
    // none.
    EXPECT_EQ(CsvTable::Split("a,b\n\nc", CsvPath::separators), (Cells{"a", "b", "", "c"}));
    // A leading UTF-8 byte order mark is dropped, and both CRLF and a lone CR end a row. The
    // literal is split because "a" would otherwise be read as a further digit of the hex escape.
    EXPECT_EQ(CsvTable::Split("\xEF\xBB\xBF"
                              "a,b\r\nc\rd",
                              CsvPath::separators),
              (Cells{"a", "b", "c", "d"}));
    EXPECT_EQ(CsvTable::Split("", CsvPath::separators), Cells{});

    std::filesystem::create_directories(scratch.file("install/Resources/Csv"));
    // The same line splits differently by reader: the tab separates cells for TxtPath and stays
    // inside the cell for CsvPath.
    writeFile(scratch.file("install/Resources/Csv/names.csv"), "x\ty,z\n");
    EXPECT_EQ(TxtPath::Get("names"), (Cells{"x", "y", "z"}));
    EXPECT_EQ(CsvPath::GetByPath("/Resources/Csv/names"), (Cells{"x\ty", "z"}));
}

TEST_F(CsvPathTest, MissingFileReadsEmpty) {
    EXPECT_EQ(CsvPath::GetByPath("/nothing"), Cells{});
    EXPECT_EQ(CsvPath::GetByPlatform("nothing"), Cells{});
    EXPECT_EQ(TxtPath::Get("nothing"), Cells{});
}

TEST_F(CsvPathTest, TablesThatWouldReadBackWrongAreRefused) {
    EXPECT_THROW(CsvPath::SetByPath("/t", {"a", "b"}, 1, 3), std::invalid_argument);
    // Cells are written without quoting, so a cell holding a comma or line break would come back
    // as two; the call throws instead.
    EXPECT_THROW(CsvPath::SetByPath("/t", {"a,b"}, 1, 1), std::invalid_argument);
    EXPECT_THROW(CsvPath::SetByPath("/t", {"a\nb"}, 1, 1), std::invalid_argument);
    EXPECT_THROW(CsvPath::SetByPath("/t",
                                    {"\xEF\xBB\xBF"
                                     "a"},
                                    1, 1),
                 std::invalid_argument);
    EXPECT_THROW(CsvPath::SetByPath("/t", {}, -1, 2), std::invalid_argument);
    EXPECT_FALSE(std::filesystem::exists(scratch.file("install/t.csv")));
    // Surplus cells are allowed: 1 by 1 writes the first and ignores the second. Too few cells, as
    // in 1 by 3 with two, throw.
    CsvPath::SetByPath("/t", {"only", "unused"}, 1, 1);
    EXPECT_EQ(readFile(scratch.file("install/t.csv")), "only\n");
}

}  // namespace
}  // namespace ringside
