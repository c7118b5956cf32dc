/*
 * Checks that the workbook writer and the PDF print surface, given a symbolic link as their
 * target, write through to the linked file. The link must stay a link to the same file, the file
 * must keep its permission bits and nothing may be left beside it. Each writer pairs a write of
 * the text "nuovo" with a check that finds that text in the result.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/print/QtPrinterSurface.h"
#include "platform/sheet/XlsxWriter.h"
#include "support/TempFolder.h"
#include "support/ToolOutput.h"

namespace {

namespace fs = std::filesystem;

// The writers of the window layer that replace a user's file: what the user set on it stays.
struct Writer {
    // Names the writer in the trace of a failing case.
    const char* what;
    // File name used twice: for the real file inside "archivio" and for the link at the folder's
    // top.
    const char* target;
    std::function<void(const std::string&)> write;
    // Reads the written file back and reports whether "nuovo" is in it.
    std::function<bool(const std::string&)> written;
};

const Writer kWriters[] = {
    {"workbook", "t.xlsx",
     [](const std::string& path) {
         platform::sheet::SheetModel sheet("Foglio");
         sheet.set("A1", platform::sheet::Cell{"nuovo"});
         platform::sheet::writeXlsx(sheet, path, ',');
     },
     [](const std::string& path) {
         // Texts are written inside the sheet or among the shared strings.
         for (const char* member : {"xl/worksheets/sheet1.xml", "xl/sharedStrings.xml"}) {
             // A part that is absent makes the read throw runtime_error, and the other part is
             // tried instead.
             try {
                 if (testsupport::zipMember(path, member).find("nuovo") != std::string::npos)
                     return true;
             } catch (const std::runtime_error&) {
             }
         }
         return false;
     }},
    {"print", "t.pdf",
     [](const std::string& path) {
         auto paper = platform::print::QtPrinterSurface::onPdfFile(path);
         paper->print("nuovo");
         paper->endDoc();
         // The surface reports failure as text, empty when nothing failed.
         EXPECT_EQ(paper->failure(), "");
     },
     [](const std::string& path) { return testsupport::pdfText(path).find("nuovo") != std::string::npos; }},
};

TEST(ReplacedFiles, KeepTheirPermissionsAndALinkIsWrittenThrough) {
    for (const Writer& w : kWriters) {
        // Two different modes, so a file created with any one fixed mode can match at most one of
        // them.
        for (const unsigned mode : {0600u, 0640u}) {
            SCOPED_TRACE(std::string(w.what) + " " + std::to_string(mode));
            testsupport::TempFolder folder;
            fs::create_directory(folder.file("archivio"));
            // The real file holds "old" and gets its mode set before the link to it is made.
            const std::string named = folder.textFile(std::string("archivio/") + w.target, "old");
            ::chmod(named.c_str(), mode);
            fs::create_symlink(named, folder.file(w.target));
            // The writer is given the link's path, never the real file's.
            w.write(folder.file(w.target));

            // A write that put a regular file in the link's place fails here.
            ASSERT_TRUE(fs::is_symlink(folder.file(w.target)));
            EXPECT_EQ(fs::read_symlink(folder.file(w.target)), named);
            EXPECT_TRUE(w.written(named));
            struct stat info {};
            ASSERT_EQ(::stat(named.c_str(), &info), 0);
            // The 07777 mask keeps the permission, setuid, setgid and sticky bits and drops the
            // file type.
            EXPECT_EQ(info.st_mode & 07777, mode);
            // Exactly one entry means no temporary or backup file was left beside the real one.
            EXPECT_EQ(std::distance(fs::directory_iterator(folder.file("archivio")), fs::directory_iterator()), 1);
        }
    }
}

}  // namespace
