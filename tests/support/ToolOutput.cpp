/*
 * Runs tools of the machine through the shell with popen and returns what they print on standard
 * output, throwing when the command cannot start or ends with a non-zero status. The workbook and
 * PDF helpers build on it, through unzip, Python with openpyxl, and pdfinfo.
 */
#include "support/ToolOutput.h"

#include <array>
#include <cstdio>
#include <regex>
#include <stdexcept>

namespace testsupport {

namespace {

// Wraps the argument in single quotes and turns each quote inside it into '\'' (close, escaped
// quote, reopen), so it's becomes 'it'\''s'.
std::string quoted(const std::string& argument) {
    std::string text = "'";
    for (const char c : argument)
        text += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return text + "'";
}

}  // namespace

std::string toolOutput(const std::string& tool, const std::string& argument1, const std::string& argument2) {
    std::string command = tool + " " + quoted(argument1);
    if (!argument2.empty())
        command += " " + (argument2 == "-" ? argument2 : quoted(argument2));
    // Error output is thrown away, so only standard output is captured.
    command += " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        throw std::runtime_error("Cannot run " + command);
    std::string output;
    std::array<char, 4096> buffer;
    for (std::size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        output.append(buffer.data(), n);
    // pclose gives the command's wait status; anything other than 0, including pclose's own
    // failure, throws.
    if (pclose(pipe) != 0)
        throw std::runtime_error(command + " failed");
    return output;
}

std::string workbookTexts(const std::string& xlsx) {
    std::string texts = zipMember(xlsx, "xl/worksheets/sheet1.xml");
    // The shared strings part is requested only when the listing names it, because unzip would end
    // with an error for an absent member and toolOutput would throw.
    if (toolOutput("unzip -l", xlsx).find("xl/sharedStrings.xml") != std::string::npos)
        texts += zipMember(xlsx, "xl/sharedStrings.xml");
    return texts;
}

std::string workbookAsRead(const std::string& xlsx) {
    static const std::string reader =
        "import sys, openpyxl\n"
        "sheet = openpyxl.load_workbook(sys.argv[1]).active\n"
        "for row in sheet.iter_rows():\n"
        "    for cell in row:\n"
        "        if cell.value is not None: print(f'{cell.coordinate}={cell.value!r}')\n"
        "for column, d in sorted(sheet.column_dimensions.items()):\n"
        "    if d.customWidth: print(f'width:{column}={d.width!r}')\n";
    // Debian's own interpreter, which the reader's package installs into.
    return toolOutput("/usr/bin/python3 -c", reader, xlsx);
}

int pdfPages(const std::string& pdf) {
    const std::string info = toolOutput("pdfinfo", pdf);
    std::smatch match;
    // When the output has no Pages line, the result is 0.
    return std::regex_search(info, match, std::regex(R"(Pages:\s+(\d+))")) ? std::stoi(match[1]) : 0;
}

}  // namespace testsupport
