/*
 * Writes workbooks with writeXlsx and reads their zip parts back with regular expressions. The
 * checks cover cell texts, numbers, formats, column widths and row heights, and whether the XML
 * keeps points under an Italian numeric locale. Other tests check row heights on rows without
 * cells and the order of progress reports. They also check that a user's ".part" file is left
 * alone, that a failed write keeps the old file, and that showWorkbook names and opens its
 * workbook. The helpers find one cell's XML and read its text, whether it is inline or in the
 * shared strings.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <algorithm>
#include <clocale>
#include <filesystem>
#include <fstream>
#include <regex>

#include "platform/sheet/ShowWorkbook.h"
#include "platform/sheet/XlsxWriter.h"
#include "platform/ui/DesktopOpener.h"
#include "support/FolderContents.h"
#include "support/ItalianLocale.h"
#include "support/TempFolder.h"
#include "support/ToolOutput.h"

namespace {

using namespace platform::sheet;
using testsupport::workbookAsRead;
using testsupport::zipMember;

// The XML of one cell of a worksheet part: "<c r=\"B1\" ...>...</c>", or "" when absent.
std::string cellXml(const std::string& sheetXml, const std::string& address) {
    std::smatch match;
    // The quote after the address keeps "A1" from matching "A10". The non-greedy ".*?" stops at
    // the first "</c>", so only one cell is taken, and a self-closing cell matches "/>".
    const std::regex cell("<c r=\"" + address + "\"[^>]*(/>|>.*?</c>)");
    return std::regex_search(sheetXml, match, cell) ? match.str(0) : std::string();
}

// The shared strings in order: a "t=\"s\"" cell holds an index into them.
std::vector<std::string> sharedStrings(const std::string& xml) {
    std::vector<std::string> strings;
    // Only items holding a single plain "<t>" element match.
    const std::regex item("<si><t[^>]*>(.*?)</t></si>");
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), item); it != std::sregex_iterator(); ++it)
        strings.push_back((*it)[1]);
    return strings;
}

// The shared strings of a workbook; none when it writes its texts inside the sheet.
std::vector<std::string> sharedStringsOf(const std::string& path) {
    try {
        // A workbook without this part makes the read throw runtime_error, which is taken as
        // having no shared strings.
        return sharedStrings(zipMember(path, "xl/sharedStrings.xml"));
    } catch (const std::runtime_error&) {
        return {};
    }
}

// The text a cell holds, inline ("t=\"inlineStr\"") or shared.
std::string textOf(const std::string& cell, const std::vector<std::string>& strings) {
    std::smatch match;
    if (cell.find("t=\"inlineStr\"") != std::string::npos &&
        std::regex_search(cell, match, std::regex("<is><t[^>]*>(.*?)</t></is>")))
        return match[1];
    // Cells that are not of string type, or have no index, give a marker that no text in these
    // tests equals, so a number cell can be told apart from a text cell.
    if (cell.find("t=\"s\"") == std::string::npos || !std::regex_search(cell, match, std::regex("<v>(\\d+)</v>")))
        return "<not a string>";
    // at() throws on an index past the list rather than reading beyond it.
    return strings.at(std::stoul(match[1]));
}

class XlsxWriter : public ::testing::Test {
protected:
    testsupport::TempFolder folder;
};

TEST_F(XlsxWriter, CellsReadBackWithTheirTextsNumbersAndFormats) {
    SheetModel sheet("Statistiche");
    sheet.set("A1", Cell{.value = "File : SITO.MDB", .style = {.fontColor = kRed}});
    sheet.set("A7", Cell{.value = "007", .style = {.textFormat = true}});  // text format: stays "007"
    sheet.set("B7", Cell{.value = "12,5"});  // a number in the separator
    sheet.set("C7", Cell{.value = "12.5"});  // the other separator: text
    sheet.set("D7", Cell{.value = "Città", .style = {.textFormat = true, .bold = true}});
    sheet.set("E7", Cell{.value = "", .style = {.textFormat = true}});  // empty but formatted
    // The given number wins over the text format: the cell is written as the value 1500.5.
    sheet.set("F7", Cell{.value = "1500,5", .style = {.textFormat = true}, .number = 1500.5});  // a number given as one
    sheet.set("A8", Cell{.value = "left", .style = {.horizontal = HorizontalAlignment::Left}});
    sheet.setColumnWidth(2, 30);
    sheet.setRowHeight(8, 40);
    const std::string path = folder.file("out.xlsx");
    writeXlsx(sheet, path, ',');

    const std::string xml = zipMember(path, "xl/worksheets/sheet1.xml");
    const auto strings = sharedStringsOf(path);
    EXPECT_EQ(textOf(cellXml(xml, "A1"), strings), "File : SITO.MDB");
    EXPECT_EQ(textOf(cellXml(xml, "A7"), strings), "007");
    EXPECT_EQ(textOf(cellXml(xml, "C7"), strings), "12.5");
    EXPECT_EQ(textOf(cellXml(xml, "D7"), strings), "Città");
    // "12,5" with ',' as separator is stored as the number 12.5, written with a point.
    EXPECT_NE(cellXml(xml, "B7").find("<v>12.5</v>"), std::string::npos) << cellXml(xml, "B7");
    EXPECT_EQ(textOf(cellXml(xml, "B7"), strings), "<not a string>");
    EXPECT_NE(cellXml(xml, "E7"), "") << "a formatted empty cell is still written";
    EXPECT_NE(cellXml(xml, "F7").find("<v>1500.5</v>"), std::string::npos) << cellXml(xml, "F7");
    EXPECT_EQ(textOf(cellXml(xml, "F7"), strings), "<not a string>");
    // Only the start of the width is matched, because the written width is adjusted: the Italian
    // test below expects 30 to become 30.7109375.
    EXPECT_NE(xml.find("<col min=\"2\" max=\"2\" width=\"30."), std::string::npos);
    EXPECT_NE(xml.find("<row r=\"8\""), std::string::npos);
    EXPECT_NE(xml.find("ht=\"40\""), std::string::npos);

    const std::string styles = zipMember(path, "xl/styles.xml");
    // Built-in number format 49 is the text format "@".
    EXPECT_NE(styles.find("numFmtId=\"49\""), std::string::npos) << "the text format @";
    EXPECT_NE(styles.find("<color rgb=\"FFFF0000\"/>"), std::string::npos) << "red font";
    EXPECT_NE(styles.find("<b/>"), std::string::npos);
    EXPECT_NE(styles.find("horizontal=\"left\""), std::string::npos);
}

// The file format wants a point in every number of its XML, whatever the user's locale; the
// cells' own texts keep the program's separator.
TEST_F(XlsxWriter, TheXmlWritesItsNumbersWithAPointUnderAnItalianLocale) {
    const testsupport::ItalianNumericLocale italian;
    // The test is skipped where the Italian locale cannot be set.
    ITALIAN_LOCALE_OR_SKIP(italian.active());
    ASSERT_TRUE(italian.printsComma()) << "the C library should write this process's numbers with a comma";

    SheetModel sheet;
    sheet.set("A1", Cell{.value = "0,5"});   // a number in the program's separator
    sheet.set("B1", Cell{.value = "22,5", .style = {.textFormat = true}, .number = 22.5});
    sheet.set("C1", Cell{.value = "1,5E-05", .style = {.textFormat = true}});
    sheet.set("A2", Cell{.value = "1510283,25"});
    sheet.setColumnWidth(1, 30);
    sheet.setColumnWidth(3, 12.5);
    sheet.setRowHeight(2, 40.5);
    const std::string path = folder.file("italian.xlsx");
    writeXlsx(sheet, path, ',');

    const std::string xml = zipMember(path, "xl/worksheets/sheet1.xml");
    // Widths 30 and 12.5 are written as 30.7109375 and 13.28515625. The page margins 0.7 and 0.75
    // and the row height 40.5 must keep their point too.
    for (const char* expected : {"width=\"30.7109375\"", "width=\"13.28515625\"", "left=\"0.7\"", "top=\"0.75\"",
                                 "ht=\"40.5\"", "<v>0.5</v>", "<v>22.5</v>", "<v>1510283.25</v>"})
        EXPECT_NE(xml.find(expected), std::string::npos) << expected;
    // Catches a comma used as a decimal mark in an attribute value or in a cell value.
    const std::regex decimalComma(R"(="[-\d]+,\d+"|<v>[-\d]+,\d+</v>)");
    for (const char* part : {"xl/worksheets/sheet1.xml", "xl/styles.xml", "xl/workbook.xml"})
        EXPECT_FALSE(std::regex_search(zipMember(path, part), decimalComma)) << part;

    const std::string read = workbookAsRead(path);
    // C1 has the text format, so it reads back as the text '1,5E-05' and not as a number.
    for (const char* expected : {"A1=0.5\n", "B1=22.5\n", "C1='1,5E-05'\n", "A2=1510283.25\n"})
        EXPECT_NE(read.find(expected), std::string::npos) << expected << " in\n" << read;
    // The write must leave the process's locale as it found it.
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "it_IT.UTF-8") << "the user's locale stays in force";
}

// Rows are written out as they are finished: a row's height still lands on its row wherever
// that row stands among the cells, and the progress follows the cells to the last.
TEST_F(XlsxWriter, RowHeightsLandOnTheirRowsAndProgressFollowsTheCells) {
    SheetModel sheet;
    for (const char* address : {"A2", "C2", "B5", "A6", "C6"})
        sheet.set(address, Cell{.value = address});
    struct Case {
        int row;
        double height;
        const char* inXml;
        const char* where;
    };
    // Heights go before the first cell, on a row of cells, between rows, on the last row and after
    // it, so rows that hold no cells still need a row element.
    const Case cases[] = {{1, 12.5, "12.5", "before the first cell"}, {2, 40, "40", "on a row of cells"},
                          {4, 20, "20", "between rows of cells"},     {6, 33, "33", "on the last row"},
                          {9, 18, "18", "after the last cell"}};
    for (const Case& c : cases)
        sheet.setRowHeight(c.row, c.height);
    std::vector<std::pair<std::size_t, std::size_t>> told;
    const std::string path = folder.file("rows.xlsx");
    writeXlsx(sheet, path, '.', [&](std::size_t written, std::size_t total) { told.emplace_back(written, total); });

    const std::string xml = zipMember(path, "xl/worksheets/sheet1.xml");
    for (const Case& c : cases) {
        // "[^>]*" lets other attributes stand between r and ht while staying inside the same row
        // tag.
        const std::regex row("<row r=\"" + std::to_string(c.row) + "\"[^>]* ht=\"" + c.inXml + "\"");
        EXPECT_TRUE(std::regex_search(xml, row)) << c.where;
    }
    const std::string read = workbookAsRead(path);
    for (const char* address : {"A2", "C2", "B5", "A6", "C6"})
        EXPECT_NE(read.find(std::string(address) + "='" + address + "'"), std::string::npos) << address << "\n" << read;
    ASSERT_GE(told.size(), 2u);
    // The first report with 5 written is the one where every cell is out.
    const auto cellsDone = std::find_if(told.begin(), told.end(), [](const auto& t) { return t.first == 5u; });
    ASSERT_NE(cellsDone, told.end()) << "all five cells written before the file is closed";
    for (auto closing = cellsDone; closing + 1 != told.end(); ++closing)
        EXPECT_LT(closing->first, closing->second) << "short of the end while the file closes";
    EXPECT_EQ(told.back().first, told.back().second) << "complete once the file is";
    // The total counts more than the five cells, so the closing steps are counted too.
    EXPECT_GT(told.back().second, 5u);
    // The pairs are sorted, so the written count never goes back.
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
}

TEST_F(XlsxWriter, AUsersFileBesideTheWorkbookIsLeftAloneAndTheRenameIsSynced) {
    const std::string path = folder.textFile("book.xlsx", "old");
    // A file the user made under the name ".part" beside the target must come through untouched.
    folder.textFile("book.xlsx.part", "the user's own");
    const testsupport::FolderContents before = testsupport::folderContents(folder.path());
    const testsupport::FolderSyncs syncs;
    SheetModel sheet;
    sheet.set("A1", Cell{.value = "new"});
    writeXlsx(sheet, path, '.');

    EXPECT_NE(workbookAsRead(path).find("A1='new'"), std::string::npos);
    // Checks that only book.xlsx was replaced and that the folder was synced after the rename.
    EXPECT_TRUE(testsupport::onlyTargetReplacedThenSynced(folder.path(), before, "book.xlsx", syncs));
}

TEST_F(XlsxWriter, AFailedWriteRaisesAndLeavesTheOldFile) {
    const std::string path = folder.file("kept.xlsx");
    { std::ofstream(path) << "old"; }
    folder.textFile("kept.xlsx.part", "the user's own");
    const testsupport::FolderContents before = testsupport::folderContents(folder.path());
    SheetModel sheet;
    // 40000 characters is more than the 32767 a spreadsheet cell holds, so the write is refused.
    sheet.set("A1", Cell{.value = std::string(40000, 'x')});   // more than a spreadsheet cell holds
    EXPECT_THROW(writeXlsx(sheet, path, '.'), SheetError);
    std::string content;
    std::ifstream(path) >> content;
    EXPECT_EQ(content, "old");
    // Nothing new beside the file, and the user's ".part" is unchanged.
    EXPECT_EQ(testsupport::folderContents(folder.path()), before);

    sheet.set("A1", Cell{.value = "x"});
    // A target in a folder that does not exist also raises SheetError.
    EXPECT_THROW(writeXlsx(sheet, folder.file("no/such/folder/x.xlsx"), '.'), SheetError);
}

TEST_F(XlsxWriter, AShownWorkbookIsNamedAfterTheTableAndTheTimeAndOpened) {
    const QDateTime when(QDate(2024, 3, 5), QTime(14, 7, 9));
    // The space and the slash in the table name become underscores, and the time is written as
    // yyyyMMdd-hhmmss.
    EXPECT_EQ(workbookPath(folder.path(), "Rischi Canc/1", when), folder.path() + "/Rischi_Canc_1_20240305-140709.xlsx");
    { std::ofstream(folder.file("CRA_20240305-140709.xlsx")) << "taken"; }
    // When the name is already taken, "-2" is added before the extension.
    EXPECT_EQ(workbookPath(folder.path(), "CRA", when), folder.path() + "/CRA_20240305-140709-2.xlsx");

    // The workbook goes into the folder named by TMPDIR, which is removed again straight after so
    // later tests do not see it.
    qputenv("TMPDIR", QByteArray::fromStdString(folder.path()));
    platform::ui::RecordingOpener opener;
    SheetModel sheet("HIFalda");
    sheet.set("A1", Cell{.value = "x"});
    const ShownWorkbook shown = showWorkbook(sheet, opener, '.', when);
    qunsetenv("TMPDIR");
    EXPECT_EQ(shown.path, folder.path() + "/HIFalda_20240305-140709.xlsx");
    EXPECT_TRUE(shown.opened);
    ASSERT_EQ(opener.opened.size(), 1u);
    // The opener gets a file URL that leads back to the same path.
    EXPECT_EQ(opener.opened[0].toLocalFile().toStdString(), shown.path);
    EXPECT_TRUE(std::filesystem::exists(shown.path));
}

}  // namespace
