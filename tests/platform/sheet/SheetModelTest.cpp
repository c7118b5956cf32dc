/*
 * Tests the in-memory sheet model. It covers how A1-style addresses become a row and a column
 * within the workbook limits, and how cells are made on use, looked up and kept in address order.
 * A cell written again is replaced whole, texts of any length are stored, and copies and moves
 * behave as stated below. The last test covers how cellNumber turns a text into a number for a
 * given decimal separator.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/sheet/SheetModel.h"
#include "platform/sheet/XlsxWriter.h"

namespace {

using namespace platform::sheet;

TEST(SheetModel, AddressesReadAsRowAndColumn) {
    struct Case { const char* address; CellPosition expected; };
    // Column letters count like this: AA is 26 + 1 = 27, ZZ is 26 × 26 + 26 = 702 and AAA is 703.
    // Lower case is accepted, and XFD1048576 is the last cell of a workbook.
    for (const Case& c : {Case{"A1", {1, 1}}, Case{"Z7", {7, 26}}, Case{"AA7", {7, 27}}, Case{"zz1", {1, 702}},
                          Case{"AZ12", {12, 52}}, Case{"AAA3", {3, 703}}, Case{"XFD1048576", {1048576, 16384}}})
        EXPECT_EQ(parseCellAddress(c.address), c.expected) << c.address;
    // Rejected: letters or digits missing, row 0, a leading zero, four letters, anything after the
    // row or before the letters, a sign, and a row past 1048576.
    for (const char* bad : {"", "A", "7", "A0", "A01", "AAAA1", "A1B", "1A", "A-1", "A1048577"})
        EXPECT_THROW(parseCellAddress(bad), std::invalid_argument) << bad;
}

TEST(SheetModel, CellsAreCreatedOnUseAndReadBack) {
    SheetModel sheet("RischiCanc");
    // A missing cell gives nullopt from find and an empty text from value.
    EXPECT_EQ(sheet.find("B2"), std::nullopt);
    EXPECT_EQ(sheet.value("B2"), "");
    sheet.set("B2", Cell{.value = "1,5E-05", .style = {.textFormat = true}});
    EXPECT_EQ(sheet.find(CellPosition{2, 2})->value, "1,5E-05");
    // Lookup ignores the case of the letters.
    ASSERT_NE(sheet.find("b2"), std::nullopt);
    EXPECT_TRUE(sheet.find("B2")->style.textFormat);
    EXPECT_EQ(sheet.cells().size(), 1u);
    // Row or column 0, and anything past the last row or column, is refused with invalid_argument.
    for (const CellPosition outside : {CellPosition{0, 1}, CellPosition{1, 0}, CellPosition{1048577, 1},
                                       CellPosition{1, 16385}})
        EXPECT_THROW(sheet.set(outside, "x"), std::invalid_argument) << outside.row << ", " << outside.col;
    EXPECT_NO_THROW(sheet.set(CellPosition{1048576, 16384}, "the last cell of a workbook"));

    sheet.setColumnWidth(2, 30);
    EXPECT_EQ(sheet.columnWidth(2), 30.0);
    // A column never sized has no width at all, not a default one.
    EXPECT_FALSE(sheet.columnWidth(1).has_value());
}

// Exports write row by row, but not only: a cell before others, or written again, takes its
// place in address order, and a cell written again keeps nothing of its earlier write.
TEST(SheetModel, CellsStandInAddressOrderAndAWriteAgainReplacesTheCellWhole) {
    SheetModel sheet;
    sheet.set("B9", Cell{.value = "9"});
    sheet.set("A10", Cell{.value = "10"});
    sheet.set("C8", Cell{.value = "cm", .style = {.horizontal = HorizontalAlignment::Left}});
    sheet.set("A1",
              Cell{.value = "primo", .style = {.textFormat = true, .bold = true, .fontColor = kRed}, .number = 7.0});
    sheet.set("B9", Cell{.value = "di nuovo"});
    sheet.set("A1", Cell{.value = "ultimo", .style = {.wrap = true}});

    std::vector<std::pair<std::string, std::string>> read;
    // The cells were set as B9, A10, C8 and A1, and they come back by row and then column: 1,1,
    // then 8,3, 9,2 and 10,1.
    for (const SheetModel::CellView c : sheet.cells())
        read.emplace_back(std::to_string(c.position().row) + "," + std::to_string(c.position().col),
                          std::string(c.value()));
    const std::vector<std::pair<std::string, std::string>> expected{
        {"1,1", "ultimo"}, {"8,3", "cm"}, {"9,2", "di nuovo"}, {"10,1", "10"}};
    EXPECT_EQ(read, expected);
    const Cell a1 = *sheet.find("A1");
    // A1 was first set with text format, bold, red and the number 7; only wrap survives the second
    // write, and the number is gone.
    EXPECT_EQ(a1.style, (CellStyle{.wrap = true})) << "nothing of the first write's format is left";
    EXPECT_EQ(a1.number, std::nullopt);
    EXPECT_EQ(sheet.find("C8")->style.horizontal, HorizontalAlignment::Left);
}

// Texts of every length, the empty one and one larger than any block of texts, read back whole
// from wherever the sheet put them, in the sheet and in a copy that outlives it.
TEST(SheetModel, TextsReadBackWholeInTheSheetAndInACopyThatOutlivesIt) {
    // Row 2 is empty, row 3 is five MiB, and the other rows have row % 300 characters, so lengths
    // from 0 to 299 repeat across the rows.
    const auto text = [](int row) {
        if (row == 2)
            return std::string();
        if (row == 3)
            return std::string(5 * 1024 * 1024, 'L');
        return std::string(row % 300, static_cast<char>('a' + row % 26));
    };
    // Only row 5 carries a number; every other cell must come back without one.
    const auto number = [](int row) { return row == 5 ? std::optional(1.5) : std::nullopt; };
    constexpr int kRows = 20000;
    SheetModel copy;
    {
        SheetModel sheet;
        for (int row = 1; row <= kRows; ++row)
            sheet.set(CellPosition{row, 1}, text(row), CellStyle{.bold = row % 2 == 0}, number(row));
        // The copy is made inside the block, so the source is destroyed before the copy's texts
        // are read.
        copy = sheet;
    }
    ASSERT_EQ(copy.cells().size(), static_cast<std::size_t>(kRows));
    int row = 0;
    for (const SheetModel::CellView c : copy.cells()) {
        ++row;
        ASSERT_EQ(c.value(), text(row)) << row;
        // The C string must end exactly at the text's end, so it cannot run into the next cell's
        // text.
        ASSERT_EQ(std::string_view(c.c_str()), text(row)) << row << ": the text ends where the cell's does";
        ASSERT_EQ(c.style().bold, row % 2 == 0) << row;
        ASSERT_EQ(c.number(), number(row)) << row;
    }
}

// A copy stands on its own; a model moved from is empty and takes cells again.
TEST(SheetModel, CopiesAreTheirOwnAndAMovedModelStartsAgain) {
    SheetModel sheet("Zone");
    sheet.set("A1", Cell{.value = "primo"});
    sheet.setColumnWidth(1, 30);
    sheet.select("C3");

    // Changes to the copy must not reach the original, while the table name, the widths and the
    // selection are copied.
    SheetModel copy = sheet;
    copy.set("A1", Cell{.value = "copia"});
    copy.set("B2", Cell{.value = "solo nella copia"});
    EXPECT_EQ(sheet.value("A1"), "primo");
    EXPECT_EQ(sheet.find("B2"), std::nullopt);
    EXPECT_EQ(copy.table(), "Zone");
    EXPECT_EQ(copy.columnWidth(1), 30.0);
    EXPECT_EQ(copy.selected(), (CellPosition{3, 3}));

    SheetModel moved = std::move(sheet);
    EXPECT_EQ(moved.value("A1"), "primo");
    EXPECT_EQ(moved.selected(), (CellPosition{3, 3}));
    // A model moved from is empty and still takes new cells.
    EXPECT_TRUE(sheet.cells().empty());
    sheet.set("D4", Cell{.value = "di nuovo"});
    EXPECT_EQ(sheet.value("D4"), "di nuovo");

    // Copy assignment replaces the copy's cells whole, so its own B2 disappears.
    copy = moved;
    EXPECT_EQ(copy.value("A1"), "primo");
    EXPECT_EQ(copy.find("B2"), std::nullopt);
    EXPECT_EQ(moved.cells().size(), 1u);
}

TEST(SheetModel, OnlyAWholeNumberInTheProgramsSeparatorIsANumber) {
    struct Case { const char* text; char separator; std::optional<double> expected; };
    // Only the given separator counts, so "12.5" with ',' is not a number. An exponent is allowed,
    // but grouping, dates, units and words are not numbers.
    for (const Case& c : {Case{"12,5", ',', 12.5}, Case{"12.5", '.', 12.5}, Case{"1,5E-05", ',', 1.5e-05},
                          Case{"-3", '.', -3.0}, Case{"12.5", ',', std::nullopt}, Case{"1,234.5", '.', std::nullopt},
                          Case{"01/02", ',', std::nullopt}, Case{"", '.', std::nullopt},
                          Case{"12 mg/l", '.', std::nullopt}, Case{"RECETTORI", '.', std::nullopt}})
        EXPECT_EQ(cellNumber(c.text, c.separator), c.expected) << c.text << " with " << c.separator;
}

}  // namespace
