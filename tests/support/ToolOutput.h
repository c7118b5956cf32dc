#pragma once
#include <string>

namespace testsupport {

// What a command-line tool of the machine prints on its standard output; throws when the
// tool cannot be run or ends with an error. Arguments are quoted for the shell here.
std::string toolOutput(const std::string& tool, const std::string& argument1, const std::string& argument2 = "");

// One member of a zip archive (an .xlsx part such as "xl/sharedStrings.xml"), through unzip.
inline std::string zipMember(const std::string& archive, const std::string& member) {
    return toolOutput("unzip -p", archive, member);
}

// The text of a PDF file with its layout kept, through pdftotext; pages end with a form feed.
inline std::string pdfText(const std::string& pdf) { return toolOutput("pdftotext -layout", pdf, "-"); }

// The number of pages of a PDF file, through pdfinfo; 0 when it does not say.
int pdfPages(const std::string& pdf);

}  // namespace testsupport
