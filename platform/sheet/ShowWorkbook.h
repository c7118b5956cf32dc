#pragma once
// "Visible": the workbook is written to the temporary folder under the table's name and
// the time, then opened with the desktop's default application. The caller tells the user
// where the file is, whether or not an application opened it.
#include <QDateTime>
#include <string>

#include "platform/sheet/SheetModel.h"
#include "platform/sheet/XlsxWriter.h"

namespace platform::ui {
class DesktopOpener;
}

namespace platform::sheet {

struct ShownWorkbook {
    std::string path;
    bool opened = false;    // false: written, but no application took it
};

// "<folder>/<table>_<yyyyMMdd-HHmmss>.xlsx", with "-2", "-3"... added when that name is
// taken. Characters that do not belong in a file name become "_".
std::string workbookPath(const std::string& folder, const std::string& table, const QDateTime& when);

// Throws SheetError when the workbook cannot be written. `progress` follows the writing. The
// sheet is freed once written, before the application starts: starting it copies this process.
ShownWorkbook showWorkbook(SheetModel sheet, platform::ui::DesktopOpener& opener, char separator,
                           const QDateTime& when = QDateTime::currentDateTime(), const WriteProgress& progress = {});

}  // namespace platform::sheet
