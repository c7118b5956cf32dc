/*
 * Builds the sets of file-size limits that a write sweep steps through, working from the sizes of
 * the files a writer makes. For a workbook it reads the zip's central directory through zipinfo to
 * get each part's inflated size and offset. It joins those sizes with the archive's own size and
 * adds a fine sweep around the sheet's rows. workbookContent lets two workbooks be compared while
 * ignoring when they were written.
 */
#include "support/WriteLimits.h"

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>

#include "support/ToolOutput.h"

namespace testsupport {

std::set<std::size_t> limitsAcross(const std::vector<std::size_t>& sizes) {
    std::set<std::size_t> limits;
    // Seventeen limits: 0, 16, …, 256.
    for (std::size_t limit = 0; limit <= 256; limit += 16)
        limits.insert(limit);
    const std::size_t largest = sizes.empty() ? 0 : *std::max_element(sizes.begin(), sizes.end());
    // Tenths of the largest size from 10% to 120%, rounded down: with a largest size of 1000 they
    // are 100, 200, …, 1200.
    for (std::size_t step = 1; step <= 12; ++step)
        limits.insert(largest * step / 10);
    for (const std::size_t s : sizes)
        limits.insert({s > 0 ? s - 1 : 0, s, s + 1});
    return limits;
}

std::vector<WorkbookPart> workbookParts(const std::string& xlsx) {
    std::vector<WorkbookPart> parts;
    std::istringstream listing(toolOutput("zipinfo -v", xlsx));
    const std::regex size(R"(^\s*uncompressed size:\s*(\d+))");
    const std::regex offset(R"(^\s*offset of local header from start of archive:\s*(\d+))");
    bool nameNext = false;
    for (std::string line; std::getline(listing, line);) {
        std::smatch m;
        // Each central directory entry starts a new part. The next line holding anything other
        // than spaces and dashes is its name, which skips the dashed rule.
        if (line.starts_with("Central directory entry #")) {
            parts.emplace_back();
            nameNext = true;
        } else if (nameNext && line.find_first_not_of(" -") != std::string::npos) {
            parts.back().name = line.substr(line.find_first_not_of(' '));
            nameNext = false;
        } else if (!parts.empty() && std::regex_search(line, m, size)) {
            parts.back().size = std::stoul(m[1]);
        } else if (!parts.empty() && std::regex_search(line, m, offset)) {
            parts.back().offset = std::stoul(m[1]);
        }
    }
    return parts;
}

std::set<std::size_t> workbookLimits(const std::string& xlsx, std::size_t fineStep) {
    std::vector<std::size_t> sizes{std::filesystem::file_size(xlsx)};
    for (const WorkbookPart& part : workbookParts(xlsx))
        sizes.push_back(part.size);
    std::set<std::size_t> limits = limitsAcross(sizes);
    const std::string sheet = zipMember(xlsx, "xl/worksheets/sheet1.xml");
    const std::size_t head = sheet.find("<sheetData>") + std::string("<sheetData>").size();
    const std::size_t rows = sheet.find("</sheetData>") - head;
    // Runs from 4 steps under the rows' length (floored at 0) to 4 steps past the whole sheet.
    // With rows of 500 bytes, a sheet of 900 bytes and a fineStep of 10, the limits are 460, 470,
    // …, 940.
    for (std::size_t limit = rows - std::min(rows, 4 * fineStep); limit <= sheet.size() + 4 * fineStep; limit += fineStep)
        limits.insert(limit);
    return limits;
}

std::string workbookContent(const std::string& xlsx) {
    static const std::regex when(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ)");
    // unzip -p with no member named prints every member in turn, and each timestamp of that form
    // becomes "(time)".
    return std::regex_replace(toolOutput("unzip -p", xlsx), when, "(time)");
}

}  // namespace testsupport
