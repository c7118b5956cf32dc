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

// Every text of a workbook as its XML holds them (escaped): the sheet's own, written inside it,
// then the shared strings, if the workbook has them.
std::string workbookTexts(const std::string& xlsx);

// A workbook as a standard reader (openpyxl) loads it: a line "B7=0.5" per cell holding a
// value (texts quoted, numbers bare), then "width:B=30.7109375" per column given a width.
// Throws when the reader refuses the file.
std::string workbookAsRead(const std::string& xlsx);

// The text of a PDF file with its layout kept, through pdftotext; pages end with a form feed.
inline std::string pdfText(const std::string& pdf) { return toolOutput("pdftotext -layout", pdf, "-"); }

// The number of pages of a PDF file, through pdfinfo; 0 when it does not say.
int pdfPages(const std::string& pdf);

}  // namespace testsupport
