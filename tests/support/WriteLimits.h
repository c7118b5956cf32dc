#pragma once
// File-size limits for a sweep that cuts, in turn, every file a writer makes. Files other than
// a workbook: the new version itself, and the small ones beside it (the record of the write under
// way, a database's journal). A workbook's, read from one written without limits: each part of
// the zip is first a temporary file of libxlsxwriter's as large as the part, the sheet's rows a
// temporary of their own, and the zip itself the last.
#include <cstddef>
#include <set>
#include <string>
#include <vector>

namespace testsupport {

// Limits crossing files of these sizes: none, even steps to past the largest, each size and a
// byte either side, and every 16 bytes up to 256, where the small files beside a write lie.
std::set<std::size_t> limitsAcross(const std::vector<std::size_t>& sizes);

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
