#pragma once
// Where the words of a PDF file stand on their pages, as pdftotext -bbox measures them with
// the fonts the file really embeds: for checking that printed text stays on the sheet and
// that header lines are centred on it. Units are PDF points from the sheet's top-left corner.
#include <string>
#include <vector>

namespace testsupport {

struct PdfWord {
    double xMin, yMin, xMax, yMax;
    std::string text;
};

struct PdfPage {
    double width, height;
    std::vector<PdfWord> words;
};

std::vector<PdfPage> pdfLayout(const std::string& pdf);

struct PdfSheetCheck {
    bool landscape = false;
    // The tops of the centred header lines on page 1, in points; a top where no word stands
    // is skipped, but the first two must be found.
    std::vector<double> headerTops;
    double tolerance = 3;   // points; half a blank of Arial 12 is about 1.7
};

// Every way the file breaks the check, one line each; empty when none: a page of the wrong
// orientation, a word that runs off the sheet, a header line off centre (a line wider than the
// sheet must start at its left edge).
std::string pdfSheetFaults(const std::string& pdf, const PdfSheetCheck& check);

// The report frame's header lines at 400, 800 and 1200 twips.
inline const std::vector<double> kReportHeaderTops = {20, 40, 60};

}  // namespace testsupport
