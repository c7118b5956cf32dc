#include "platform/sheet/ShowWorkbook.h"

#include <QUrl>
#include <filesystem>
#include <utility>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/sheet/XlsxWriter.h"
#include "platform/system/TempFiles.h"
#include "platform/ui/DesktopOpener.h"

namespace platform::sheet {

namespace {

std::string safeName(const std::string& table) {
    std::string name;
    for (const char c : table) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
        name += plain ? c : '_';
    }
    return name.empty() ? "Sheet" : name;
}

// Exports a second apart never meet; this only guards against two in the same second.
constexpr int kMaxSameSecond = 1000;

}  // namespace

std::string workbookPath(const std::string& folder, const std::string& table, const QDateTime& when) {
    const std::string stem =
        folder + "/" + safeName(table) + "_" + when.toString("yyyyMMdd-HHmmss").toStdString();
    std::string path = stem + ".xlsx";
    for (int n = 2; std::filesystem::exists(path); ++n) {
        if (n > kMaxSameSecond)
            throw SheetError("No free file name for " + stem);
        path = stem + "-" + std::to_string(n) + ".xlsx";
    }
    return path;
}

ShownWorkbook showWorkbook(SheetModel sheet, platform::ui::DesktopOpener& opener, char separator,
                           const QDateTime& when, const WriteProgress& progress) {
    ShownWorkbook shown;
    shown.path = workbookPath(platform::system::tempFolder(), sheet.table(), when);
    {
        const SheetModel written = std::exchange(sheet, SheetModel());
        writeXlsx(written, shown.path, separator, progress);
    }
#if defined(__GLIBC__)
    // The allocator keeps the pages the sheet held; give them back, or the copy is as large.
    malloc_trim(0);
#endif
    shown.opened = opener.open(QUrl::fromLocalFile(QString::fromStdString(shown.path)));
    return shown;
}

}  // namespace platform::sheet
