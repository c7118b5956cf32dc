#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

#include "platform/sheet/SheetModel.h"
#include "platform/sheet/XlsxWriter.h"

namespace {

using namespace platform::sheet;

TEST(SheetModel, AddressesReadAsRowAndColumn) {
    struct Case { const char* address; CellPosition expected; };
    for (const Case& c : {Case{"A1", {1, 1}}, Case{"Z7", {7, 26}}, Case{"AA7", {7, 27}}, Case{"zz1", {1, 702}},
                          Case{"AZ12", {12, 52}}, Case{"AAA3", {3, 703}}, Case{"XFD1048576", {1048576, 16384}}})
        EXPECT_EQ(parseCellAddress(c.address), c.expected) << c.address;
    for (const char* bad : {"", "A", "7", "A0", "A01", "AAAA1", "A1B", "1A", "A-1", "A1048577"})
        EXPECT_THROW(parseCellAddress(bad), std::invalid_argument) << bad;
}

TEST(SheetModel, CellsAreCreatedOnUseAndReadBack) {
    SheetModel sheet("RischiCanc");
    EXPECT_EQ(sheet.find("B2"), nullptr);
    EXPECT_EQ(sheet.value("B2"), "");
    Cell& cell = sheet.cell("B2");
    cell.value = "1,5E-05";
    cell.textFormat = true;
    EXPECT_EQ(sheet.cell(CellPosition{2, 2}).value, "1,5E-05");
    ASSERT_NE(sheet.find("b2"), nullptr);
    EXPECT_TRUE(sheet.find("B2")->textFormat);
    EXPECT_EQ(sheet.cells().size(), 1u);
    EXPECT_THROW(sheet.cell(CellPosition{0, 1}), std::invalid_argument);

    sheet.setColumnWidth(2, 30);
    EXPECT_EQ(sheet.columnWidth(2), 30.0);
    EXPECT_FALSE(sheet.columnWidth(1).has_value());
}

// A copy stands on its own; a model moved from is empty and takes cells again.
TEST(SheetModel, CopiesAreTheirOwnAndAMovedModelStartsAgain) {
    SheetModel sheet("Zone");
    sheet.cell("A1").value = "primo";
    sheet.setColumnWidth(1, 30);
    sheet.select("C3");

    SheetModel copy = sheet;
    copy.cell("A1").value = "copia";
    copy.cell("B2").value = "solo nella copia";
    EXPECT_EQ(sheet.value("A1"), "primo");
    EXPECT_EQ(sheet.find("B2"), nullptr);
    EXPECT_EQ(copy.table(), "Zone");
    EXPECT_EQ(copy.columnWidth(1), 30.0);
    EXPECT_EQ(copy.selected(), (CellPosition{3, 3}));

    SheetModel moved = std::move(sheet);
    EXPECT_EQ(moved.value("A1"), "primo");
    EXPECT_EQ(moved.selected(), (CellPosition{3, 3}));
    EXPECT_TRUE(sheet.cells().empty());
    sheet.cell("D4").value = "di nuovo";
    EXPECT_EQ(sheet.value("D4"), "di nuovo");

    copy = moved;
    EXPECT_EQ(copy.value("A1"), "primo");
    EXPECT_EQ(copy.find("B2"), nullptr);
    EXPECT_EQ(moved.cells().size(), 1u);
}

TEST(SheetModel, OnlyAWholeNumberInTheProgramsSeparatorIsANumber) {
    struct Case { const char* text; char separator; std::optional<double> expected; };
    for (const Case& c : {Case{"12,5", ',', 12.5}, Case{"12.5", '.', 12.5}, Case{"1,5E-05", ',', 1.5e-05},
                          Case{"-3", '.', -3.0}, Case{"12.5", ',', std::nullopt}, Case{"1,234.5", '.', std::nullopt},
                          Case{"01/02", ',', std::nullopt}, Case{"", '.', std::nullopt},
                          Case{"12 mg/l", '.', std::nullopt}, Case{"RECETTORI", '.', std::nullopt}})
        EXPECT_EQ(cellNumber(c.text, c.separator), c.expected) << c.text << " with " << c.separator;
}

}  // namespace
