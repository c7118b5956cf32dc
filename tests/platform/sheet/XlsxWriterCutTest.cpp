// The workbook on a full disk: libxlsxwriter writes its parts to temporary files and checks none
// of those writes, so every file it makes is cut in turn, by a file-size limit swept across their
// sizes (in a child process, the signal ignored) or by a zip that fails half-way. Each write ends
// with a workbook like an unlimited one, or refused with the disk full named, the old file byte
// for byte, nothing new beside it and no removed file still held open.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <sys/resource.h>

#include "platform/sheet/XlsxWriter.h"
#include "support/Child.h"
#include "support/FolderContents.h"
#include "support/HeldFiles.h"
#include "support/StreamWriteFault.h"
#include "support/TempFolder.h"
#include "support/WriteLimits.h"

namespace {

using namespace platform::sheet;

constexpr const char* kOld = "old";

SheetModel rows(int count) {
    SheetModel sheet("Punti");
    for (int row = 1; row <= count; ++row) {
        const std::string n = std::to_string(row);
        sheet.set("A" + n, Cell{.value = "Riga " + n});
        sheet.set("B" + n, Cell{.value = n + ".5"});
        sheet.set("C" + n, Cell{.value = "00" + n, .style = {.textFormat = true}});
    }
    return sheet;
}

// How a write ended, as the child tells it: "written", or "refused" with the cause's condition.
std::string writeAndTell(const SheetModel& sheet, const std::string& path, const WriteProgress& progress = {}) {
    try {
        writeXlsx(sheet, path, '.', progress);
        return "written";
    } catch (const SheetError& e) {
        const std::error_condition c = e.code().default_error_condition();
        const bool full = c == std::errc::no_space_on_device || c == std::errc::file_too_large;
        return std::string("refused, ") + (full ? "disk full" : "other cause") + ": " + e.what();
    }
}


// Where two workbooks' contents part, shortly: whole contents would flood the log.
std::string firstDifference(const std::string& seen, const std::string& expected) {
    std::size_t at = 0;
    while (at < seen.size() && at < expected.size() && seen[at] == expected[at])
        ++at;
    if (at == seen.size() && at == expected.size())
        return "";
    return "differs at byte " + std::to_string(at) + " of " + std::to_string(expected.size()) + ": \"" +
           seen.substr(at, 60) + "\" where \"" + expected.substr(at, 60) + "\" was written without a limit";
}

class XlsxWriterCut : public ::testing::Test {
protected:
    XlsxWriterCut() {
        std::ofstream(target, std::ios::binary) << kOld;
        before = testsupport::folderContents(folder.path());
    }

    // What the child saw, then what a write must leave: a whole workbook or the old file kept.
    void expectWholeOrRefused(const std::string& seen, const std::string& what) {
        if (seen == "written") {
            EXPECT_EQ(firstDifference(testsupport::workbookContent(target), referenceContent), "") << what;
            std::ofstream(target, std::ios::binary | std::ios::trunc) << kOld;
        } else {
            EXPECT_TRUE(seen.starts_with("refused, disk full: ")) << what << ": " << seen;
        }
        EXPECT_EQ(testsupport::folderContents(folder.path()), before) << what << ": " << seen;
    }

    testsupport::TempFolder folder;
    testsupport::TempFolder elsewhere;
    const SheetModel sheet = rows(2000);
    const std::string reference = elsewhere.file("reference.xlsx");
    const std::string target = folder.file("t.xlsx");
    testsupport::FolderContents before;
    const std::string referenceContent = (writeXlsx(sheet, reference, '.'), testsupport::workbookContent(reference));
};

TEST_F(XlsxWriterCut, UnderAnyFileSizeLimitTheWorkbookIsWholeOrRefused) {
    std::size_t refused = 0;
    std::size_t written = 0;
    for (const std::size_t limit : testsupport::workbookLimits(reference, 25)) {
        const std::string seen = testsupport::inChild({.fileSizeBytes = limit}, [&] {
            const std::string heldBefore = testsupport::deletedFilesHeld();
            const std::string told = writeAndTell(sheet, target);
            const std::string held = testsupport::deletedFilesHeld();
            return held == heldBefore ? told : told + "\nstill held:\n" + held;
        });
        expectWholeOrRefused(seen, "limit " + std::to_string(limit));
        ++(seen == "written" ? written : refused);
    }
    // The sweep crosses the zip's size: both outcomes are seen.
    EXPECT_GT(refused, 0u);
    EXPECT_GT(written, 0u);
}

// Room short while the rows are written, and back before the workbook is assembled: the
// sheet's own temporary and the zip are written whole around rows cut in the middle.
TEST_F(XlsxWriterCut, RowsCutWhileTheLaterFilesAreWholeAreRefused) {
    const std::size_t cells = sheet.cells().size();
    for (const std::size_t limit : {std::size_t{5000}, std::size_t{40000}}) {
        const std::string seen = testsupport::inChild({.fileSizeBytes = limit}, [&] {
            return writeAndTell(sheet, target, [&](std::size_t done, std::size_t) {
                if (done != cells)
                    return;
                rlimit none{};
                ::getrlimit(RLIMIT_FSIZE, &none);
                none.rlim_cur = none.rlim_max;
                ::setrlimit(RLIMIT_FSIZE, &none);
            });
        });
        EXPECT_TRUE(seen.starts_with("refused, disk full: ")) << limit << ": " << seen;
        EXPECT_EQ(testsupport::folderContents(folder.path()), before) << limit;
    }
}

// The disk fills while the zip takes a part: before the sheet, the library gives up with that
// part's temporary still open, and nothing else would ever close it; in the sheet, with the
// sheet's temporary and the rows' to give back.
TEST_F(XlsxWriterCut, AZipThatFailsGivesBackEveryTemporary) {
    const auto parts = testsupport::workbookParts(reference);
    const auto sheetPart =
        std::find_if(parts.begin(), parts.end(), [](const auto& p) { return p.name == "xl/worksheets/sheet1.xml"; });
    ASSERT_NE(sheetPart, parts.end());
    ASSERT_NE(sheetPart + 1, parts.end());
    const std::size_t inTheSheet = (sheetPart->offset + (sheetPart + 1)->offset) / 2;
    for (const std::size_t room : {std::size_t{0}, sheetPart->offset / 2, sheetPart->offset + 100, inTheSheet}) {
        const std::string seen = testsupport::inChild({}, [&] {
            const std::string heldBefore = testsupport::deletedFilesHeld();
            const testsupport::StreamWriteFault full(".xlsx", room);
            const std::string told = writeAndTell(sheet, target);
            const std::string held = testsupport::deletedFilesHeld();
            return told + (full.struck() ? "" : "\n(the fault never struck)") + "\nheld:\n" +
                   (held == heldBefore ? "" : held);
        });
        EXPECT_TRUE(seen.starts_with("refused, disk full: ")) << room << ": " << seen;
        EXPECT_TRUE(seen.ends_with("\nheld:\n")) << room << ": " << seen;
        EXPECT_EQ(testsupport::folderContents(folder.path()), before) << room;
    }
}

// A write that stops while the rows go out (a cell longer than a sheet holds) frees the workbook
// unclosed: the rows' temporary is given back too.
TEST_F(XlsxWriterCut, AWriteStoppedAmongTheRowsGivesBackTheirTemporary) {
    SheetModel stopped = rows(2000);
    stopped.set("A2001", Cell{.value = std::string(40000, 'x')});
    const std::string seen = testsupport::inChild({}, [&] {
        const std::string heldBefore = testsupport::deletedFilesHeld();
        const std::string told = writeAndTell(stopped, target);
        const std::string held = testsupport::deletedFilesHeld();
        return told.substr(0, told.find(':')) + "\nheld:\n" + (held == heldBefore ? "" : held);
    });
    EXPECT_EQ(seen, "refused, other cause\nheld:\n");
    EXPECT_EQ(testsupport::folderContents(folder.path()), before);
}

// The read-back takes every text and number as the library writes them: escaped markup, spaces
// kept, control characters in Excel's escape, a text that looks like that escape, numbers at the
// ends of the range. None of them refuses a whole workbook.
TEST_F(XlsxWriterCut, EveryKindOfCellIsFoundInTheWorkbookReadBack) {
    SheetModel odd("Strani");
    const std::string texts[] = {"a & b <c> \"d\" 'e'", "  spaced  ", "tab\there", "line\nbreak", "\x01control",
                                 "_x0041_ as typed", "Città 4,4'-DDT", "=1+1"};
    int row = 1;
    for (const std::string& text : texts)
        odd.set("A" + std::to_string(row++), Cell{.value = text, .style = {.textFormat = true}});
    for (const double number : {1e-300, 4.9406564584124654e-324, -0.0, 1.7976931348623157e308, -1.7976931348623157e308,
                                0.1 + 0.2, -123456789.125})
        odd.set("B" + std::to_string(row++), Cell{.value = "n", .number = number});
    odd.set("C" + std::to_string(row), Cell{.value = "", .style = {.bold = true}});   // a formatted blank
    EXPECT_NO_THROW(writeXlsx(odd, target, '.'));
}

}  // namespace

