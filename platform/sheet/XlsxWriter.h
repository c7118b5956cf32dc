#pragma once
// The .xlsx writer: a SheetModel becomes a one-sheet workbook through libxlsxwriter.
// A cell the export gave a number, or a cell without the text format whose whole text is a
// number in the program's separator, is written as a number; every other cell as text, so
// "01/02" or "1,5E-05" in a text cell stays exactly as typed. The file appears only once complete
// and read back whole: libxlsxwriter checks none of its own writes.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/sheet/SheetModel.h"

namespace platform::sheet {

// A workbook not written: its text for the details, and the system's cause where one is known
// (a full disk, a refused folder), as the code of a std::system_error.
class SheetError : public std::system_error {
public:
    explicit SheetError(const std::string& what, std::error_code cause = {})
        : std::system_error(cause), what_(std::make_shared<const std::string>(what)) {}
    const char* what() const noexcept override { return what_->c_str(); }

private:
    std::shared_ptr<const std::string> what_;
};

// The number a cell without the text format stands for: the whole text is a number written
// with `separator` as its decimal point (the other separator makes it text).
std::optional<double> cellNumber(std::string_view text, char separator);

// Told (work done, work in all) as writing goes on, last with both equal once the file is
// complete; the cells are the first half of the work, closing the file the second, told a few
// times a second while the file closes.
using WriteProgress = std::function<void(std::size_t written, std::size_t total)>;

// Writes the workbook to `path`, replacing an older file only once every cell is found in it.
// Its XML holds numbers with a point whatever the locale; the cells hold them as the program
// shows them. Rows are written out as they are finished, so memory stays flat however long the
// sheet. Throws SheetError naming the cause when it cannot (a cut file: the disk full), having
// given back every file it took.
void writeXlsx(const SheetModel& sheet, const std::string& path, char separator, const WriteProgress& progress = {});

}  // namespace platform::sheet
