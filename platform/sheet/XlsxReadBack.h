#pragma once
// A written workbook read back before it takes the user's file's place. libxlsxwriter writes
// every part first to a temporary file of its own and looks at the result of none of those
// writes: on a full disk or past a file-size limit a part is cut short while the zip of it is
// still written, and the library reports success. So the zip is read whole: every part inflates
// to the size and checksum the zip records and ends with its closing tag, and the sheet holds
// every cell that was written, in order, with its value.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace platform::sheet {

// A cell as the sheet should hold it.
struct ExpectedCell {
    enum class Kind { Number, Text, Blank };
    std::uint32_t row = 0;   // from 0, as libxlsxwriter counts
    std::uint16_t col = 0;
    Kind kind = Kind::Text;
    double number = 0;
    std::string text;
};

// The cells the sheet should hold, in the order written; none once all are given.
using ExpectedCells = std::function<std::optional<ExpectedCell>()>;

// Throws SheetError naming the first fault found, with the cause a cut part has: writes refused
// past the process's file-size limit, else a full disk.
void checkWorkbook(const std::string& path, const std::string& sheetPart, const ExpectedCells& cells);

}  // namespace platform::sheet
