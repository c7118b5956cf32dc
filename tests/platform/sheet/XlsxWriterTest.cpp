#include <gtest/gtest.h>

#include <QDateTime>
#include <filesystem>
#include <fstream>
#include <regex>

#include "platform/sheet/ShowWorkbook.h"
#include "platform/sheet/XlsxWriter.h"
#include "platform/ui/DesktopOpener.h"
#include "support/TempFolder.h"
#include "support/ToolOutput.h"

namespace {

using namespace platform::sheet;
using testsupport::zipMember;

// The XML of one cell of a worksheet part: "<c r=\"B1\" ...>...</c>", or "" when absent.
std::string cellXml(const std::string& sheetXml, const std::string& address) {
    std::smatch match;
    const std::regex cell("<c r=\"" + address + "\"[^>]*(/>|>.*?</c>)");
    return std::regex_search(sheetXml, match, cell) ? match.str(0) : std::string();
}

// The shared strings in order: a "t=\"s\"" cell holds an index into them.
std::vector<std::string> sharedStrings(const std::string& xml) {
    std::vector<std::string> strings;
    const std::regex item("<si><t[^>]*>(.*?)</t></si>");
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), item); it != std::sregex_iterator(); ++it)
        strings.push_back((*it)[1]);
    return strings;
}

std::string sharedStringOf(const std::string& cell, const std::vector<std::string>& strings) {
    std::smatch match;
    if (cell.find("t=\"s\"") == std::string::npos || !std::regex_search(cell, match, std::regex("<v>(\\d+)</v>")))
        return "<not a string>";
    return strings.at(std::stoul(match[1]));
}

class XlsxWriter : public ::testing::Test {
protected:
    testsupport::TempFolder folder;
};

TEST_F(XlsxWriter, CellsReadBackWithTheirTextsNumbersAndFormats) {
    SheetModel sheet("Statistiche");
    sheet.cell("A1") = Cell{.value = "File : SITO.MDB", .fontColor = kRed};
    sheet.cell("A7") = Cell{.value = "007", .textFormat = true};  // text format: stays "007"
    sheet.cell("B7") = Cell{.value = "12,5"};  // a number in the separator
    sheet.cell("C7") = Cell{.value = "12.5"};  // the other separator: text
    sheet.cell("D7") = Cell{.value = "Città", .textFormat = true, .bold = true};
    sheet.cell("E7") = Cell{.value = "", .textFormat = true};  // empty but formatted
    sheet.cell("F7") = Cell{.value = "1500,5", .textFormat = true, .number = 1500.5};  // a number given as one
    sheet.cell("A8").horizontal = HorizontalAlignment::Left;
    sheet.cell("A8").value = "left";
    sheet.setColumnWidth(2, 30);
    sheet.setRowHeight(8, 40);
    const std::string path = folder.file("out.xlsx");
    writeXlsx(sheet, path, ',');

    const std::string xml = zipMember(path, "xl/worksheets/sheet1.xml");
    const auto strings = sharedStrings(zipMember(path, "xl/sharedStrings.xml"));
    EXPECT_EQ(sharedStringOf(cellXml(xml, "A1"), strings), "File : SITO.MDB");
    EXPECT_EQ(sharedStringOf(cellXml(xml, "A7"), strings), "007");
    EXPECT_EQ(sharedStringOf(cellXml(xml, "C7"), strings), "12.5");
    EXPECT_EQ(sharedStringOf(cellXml(xml, "D7"), strings), "Città");
    EXPECT_NE(cellXml(xml, "B7").find("<v>12.5</v>"), std::string::npos) << cellXml(xml, "B7");
    EXPECT_EQ(cellXml(xml, "B7").find("t=\"s\""), std::string::npos);
    EXPECT_NE(cellXml(xml, "E7"), "") << "a formatted empty cell is still written";
    EXPECT_NE(cellXml(xml, "F7").find("<v>1500.5</v>"), std::string::npos) << cellXml(xml, "F7");
    EXPECT_EQ(cellXml(xml, "F7").find("t=\"s\""), std::string::npos);
    EXPECT_NE(xml.find("<col min=\"2\" max=\"2\" width=\"30."), std::string::npos);
    EXPECT_NE(xml.find("<row r=\"8\""), std::string::npos);
    EXPECT_NE(xml.find("ht=\"40\""), std::string::npos);

    const std::string styles = zipMember(path, "xl/styles.xml");
    EXPECT_NE(styles.find("numFmtId=\"49\""), std::string::npos) << "the text format @";
    EXPECT_NE(styles.find("<color rgb=\"FFFF0000\"/>"), std::string::npos) << "red font";
    EXPECT_NE(styles.find("<b/>"), std::string::npos);
    EXPECT_NE(styles.find("horizontal=\"left\""), std::string::npos);
}

TEST_F(XlsxWriter, AFailedWriteRaisesAndLeavesTheOldFile) {
    const std::string path = folder.file("kept.xlsx");
    { std::ofstream(path) << "old"; }
    SheetModel sheet;
    sheet.cell("A1").value = std::string(40000, 'x');   // more than a spreadsheet cell holds
    EXPECT_THROW(writeXlsx(sheet, path, '.'), SheetError);
    std::string content;
    std::ifstream(path) >> content;
    EXPECT_EQ(content, "old");
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));

    sheet.cell("A1").value = "x";
    EXPECT_THROW(writeXlsx(sheet, folder.file("no/such/folder/x.xlsx"), '.'), SheetError);
}

TEST_F(XlsxWriter, AShownWorkbookIsNamedAfterTheTableAndTheTimeAndOpened) {
    const QDateTime when(QDate(2024, 3, 5), QTime(14, 7, 9));
    EXPECT_EQ(workbookPath(folder.path(), "Rischi Canc/1", when), folder.path() + "/Rischi_Canc_1_20240305-140709.xlsx");
    { std::ofstream(folder.file("CRA_20240305-140709.xlsx")) << "taken"; }
    EXPECT_EQ(workbookPath(folder.path(), "CRA", when), folder.path() + "/CRA_20240305-140709-2.xlsx");

    qputenv("TMPDIR", QByteArray::fromStdString(folder.path()));
    platform::ui::RecordingOpener opener;
    SheetModel sheet("HIFalda");
    sheet.cell("A1").value = "x";
    const ShownWorkbook shown = showWorkbook(sheet, opener, '.', when);
    qunsetenv("TMPDIR");
    EXPECT_EQ(shown.path, folder.path() + "/HIFalda_20240305-140709.xlsx");
    EXPECT_TRUE(shown.opened);
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0].toLocalFile().toStdString(), shown.path);
    EXPECT_TRUE(std::filesystem::exists(shown.path));
}

}  // namespace
