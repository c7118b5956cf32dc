#pragma once
// The files a workbook's writer makes, read from a workbook written without limits: each part
// of the zip is first a temporary file of libxlsxwriter's as large as the part, the sheet's rows
// a temporary of their own, and the zip itself the last; the limits a sweep of the file-size
// limit must cross follow from their sizes.
#include <cstddef>
#include <set>
#include <string>
#include <vector>

namespace testsupport {

struct WorkbookPart {
    std::string name;
    std::size_t size = 0;     // inflated: the size of its temporary file
    std::size_t offset = 0;   // where it starts in the zip
};

std::vector<WorkbookPart> workbookParts(const std::string& xlsx);

// File-size limits crossing every file the writer makes: from none to past the largest in even
// steps, each file's size and a byte either side, and every `fineStep` bytes from just under
// the size of the sheet's rows to past the whole sheet, where only one of the sheet's two
// temporaries is cut.
std::set<std::size_t> workbookLimits(const std::string& xlsx, std::size_t fineStep);

// Everything a workbook holds but the time it was written: two written alike compare equal.
std::string workbookContent(const std::string& xlsx);

}  // namespace testsupport
