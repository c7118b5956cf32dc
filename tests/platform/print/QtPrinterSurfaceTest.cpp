/*
 * Prints to PDF files through QtPrinterSurface and inspects them with PDF text and font tools. The
 * tests cover the page size in twips, how requested font names turn into embedded Liberation
 * faces, cursor movement and page breaks. They also check that the target file changes only when
 * endDoc completes the document. Each test works in its own temporary folder. Problems show up as
 * a non-empty failure() text, and a failed or abandoned document leaves the folder as it was.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/print/QtPrinterSurface.h"
#include "support/Child.h"
#include "support/FolderContents.h"
#include "support/TempFolder.h"
#include "support/ToolOutput.h"

namespace {

using platform::print::QtPrinterSurface;
using testsupport::pdfText;
using testsupport::toolOutput;

class QtPrinterSurfaceTest : public ::testing::Test {
protected:
    testsupport::TempFolder folder;
};

TEST_F(QtPrinterSurfaceTest, PrintsTextInTheLiberationFontsOnEveryPage) {
    const std::string pdf = folder.file("report.pdf");
    { std::ofstream(pdf) << "old"; }
    auto paper = QtPrinterSurface::onPdfFile(pdf);
    paper->setOrientation(platform::print::kLandscape);
    // Landscape A4 is 297 by 210 mm. At 1440 twips per inch, 297 / 25.4 × 1440 ≈ 16837.8 rounds to
    // 16838, and 210 / 25.4 × 1440 ≈ 11905.5 rounds to 11906.
    EXPECT_EQ(paper->width(), 16838);                      // A4 turned, in twips
    EXPECT_EQ(paper->height(), 11906);
    paper->setFontName("Arial");
    paper->setFontBold(true);
    paper->setFontSize(12);
    EXPECT_GT(paper->textWidth("WWWW"), paper->textWidth("iiii"));
    // Liberation Sans Bold's W is 0.94 em; 12 points make an em of 240 twips.
    EXPECT_NEAR(paper->textWidth("W"), 0.94 * 240, 40);
    paper->setCurrentY(400);
    paper->setCurrentX(400);
    paper->print("Header line");
    EXPECT_GT(paper->currentX(), 400);
    paper->newLine();
    // newLine moves down by at least one 12-point line, which is 240 twips, and returns X to the
    // left edge.
    EXPECT_GT(paper->currentY(), 400 + 240);
    EXPECT_EQ(paper->currentX(), 0);
    paper->setFontName("Times New Roman");
    paper->setFontBold(false);
    paper->setFontSize(10);
    paper->print("Body cell");
    paper->newPage();
    paper->print("Second page");
    std::string before;
    // Reading with >> takes only the first word, which is enough to see whether "old" is still
    // there.
    std::ifstream(pdf) >> before;
    EXPECT_EQ(before, "old") << "the old file stays until the document is complete";
    paper->endDoc();
    EXPECT_EQ(paper->failure(), "");

    const std::string text = pdfText(pdf);
    EXPECT_NE(text.find("Header line"), std::string::npos) << text;
    EXPECT_NE(text.find("Body cell"), std::string::npos);
    // A form feed in the extracted text marks the break between the two pages.
    EXPECT_NE(text.find("\f"), std::string::npos);
    EXPECT_EQ(testsupport::pdfPages(pdf), 2);
    // pdffonts lists the embedded fonts: Arial bold must come out as LiberationSans-Bold and Times
    // New Roman as LiberationSerif.
    const std::string fonts = toolOutput("pdffonts", pdf);
    EXPECT_NE(fonts.find("LiberationSans-Bold"), std::string::npos) << fonts;
    EXPECT_NE(fonts.find("LiberationSerif"), std::string::npos) << fonts;
}

TEST_F(QtPrinterSurfaceTest, AFileThatCannotBeWrittenIsAFailure) {
    // The folder "missing" does not exist, so the PDF cannot be written. endDoc must report a
    // failure, and no file may appear.
    const std::string pdf = folder.file("missing/report.pdf");
    auto paper = QtPrinterSurface::onPdfFile(pdf);
    paper->print("x");
    paper->endDoc();
    EXPECT_NE(paper->failure(), "");
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

TEST_F(QtPrinterSurfaceTest, AnUnfinishedDocumentLeavesNoFileAndTheUsersAlone) {
    const std::string pdf = folder.file("abandoned.pdf");
    // A file with the name a temporary could have belongs to the user. Dropping the surface
    // without endDoc must leave that file as it was and create no PDF.
    folder.textFile("abandoned.pdf.part.pdf", "the user's own");
    {
        auto paper = QtPrinterSurface::onPdfFile(pdf);
        paper->print("x");
    }
    EXPECT_FALSE(std::filesystem::exists(pdf));
    EXPECT_EQ(testsupport::folderContents(folder.path()),
              (testsupport::FolderContents{{"abandoned.pdf.part.pdf", "the user's own"}}));
}

TEST_F(QtPrinterSurfaceTest, AUsersFileBesideThePdfIsLeftAloneAndTheRenameIsSynced) {
    const std::string pdf = folder.textFile("report.pdf", "old");
    folder.textFile("report.pdf.part.pdf", "the user's own");
    const testsupport::FolderContents before = testsupport::folderContents(folder.path());
    // This is made before printing; the final check takes it together with the contents from
    // before and requires that only report.pdf changed and that the folder was synced afterwards.
    const testsupport::FolderSyncs syncs;
    auto paper = QtPrinterSurface::onPdfFile(pdf);
    paper->print("Printed line");
    paper->endDoc();
    EXPECT_EQ(paper->failure(), "");

    EXPECT_NE(pdfText(pdf).find("Printed line"), std::string::npos);
    EXPECT_TRUE(testsupport::onlyTargetReplacedThenSynced(folder.path(), before, "report.pdf", syncs));
}

TEST_F(QtPrinterSurfaceTest, AFullDiskKeepsTheOldPdfWholeAndSaysTheDiskIsFull) {
    const std::string pdf = folder.textFile("t.pdf", "%PDF-1.4 the user's old report");
    const testsupport::FolderContents before = testsupport::folderContents(folder.path());
    // Fonts are looked up before the child is made, so only the PDF meets the limit.
    QtPrinterSurface::onPdfFile(folder.file("warm.pdf"))->textWidth("x");
    // The child process may write files of at most 16 KiB, and 20 pages of 40 lines go past that.
    // Writing the PDF then fails with EFBIG, which is sent back as the cause number followed by
    // the failure text.
    const std::string seen = testsupport::inChild({.fileSizeBytes = 16 * 1024}, [&] {
        auto paper = QtPrinterSurface::onPdfFile(pdf);
        for (int page = 0; page < 20; ++page) {
            for (int line = 0; line < 40; ++line)
                paper->printLine("Line " + std::to_string(line) + " of page " + std::to_string(page) + " 0123456789");
            paper->newPage();
        }
        paper->endDoc();
        return std::to_string(paper->failureCause().value()) + " " + paper->failure();
    });
    // The first word of the child's answer is the cause number, and it must equal EFBIG.
    EXPECT_EQ(seen.substr(0, seen.find(' ')), std::to_string(EFBIG)) << seen;
    EXPECT_EQ(testsupport::folderContents(folder.path()), before) << "the old file stays, no temporary is left";
}

}  // namespace
