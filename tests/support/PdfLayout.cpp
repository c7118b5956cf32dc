/*
 * Runs pdftotext in bounding-box mode on the file and parses its output line by line into pages
 * and word boxes. pdfSheetFaults then checks every page's orientation and the words that cross its
 * edges, and checks the centring of header lines on the first page only, collecting one text line
 * per fault.
 */
#include "support/PdfLayout.h"

#include <algorithm>
#include <cmath>
#include <regex>
#include <sstream>

#include "support/ToolOutput.h"

namespace testsupport {

namespace {

// "&amp;" comes last, so an escaped entity such as "&amp;lt;" ends as "&lt;" and is not turned
// into "<".
std::string unescaped(std::string text) {
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&#39;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, character] : entities)
        for (std::size_t at; (at = text.find(entity)) != std::string::npos;)
            text.replace(at, std::string(entity).size(), character);
    return text;
}

// The words whose top lies near `top`, left to right.
std::vector<PdfWord> lineAt(const PdfPage& page, double top) {
    std::vector<PdfWord> line;
    // The window runs from 4 pt above to 8 pt below the top. For top 20, words whose yMin lies
    // strictly between 16 and 28 are taken.
    for (const PdfWord& w : page.words)
        if (w.yMin > top - 4 && w.yMin < top + 8)
            line.push_back(w);
    std::sort(line.begin(), line.end(), [](const PdfWord& a, const PdfWord& b) { return a.xMin < b.xMin; });
    return line;
}

std::string joined(const std::vector<PdfWord>& line) {
    std::string text;
    for (const PdfWord& w : line)
        text += (text.empty() ? "" : " ") + w.text;
    return text;
}

}  // namespace

std::vector<PdfPage> pdfLayout(const std::string& pdf) {
    const std::string html = toolOutput("pdftotext -bbox", pdf, "-");
    static const std::regex page(R"re(<page width="([0-9.]+)" height="([0-9.]+)">)re");
    static const std::regex word(
        R"re(<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>)re");
    std::vector<PdfPage> pages;
    std::istringstream lines(html);
    std::smatch m;
    // Each page tag starts a new page, and word lines before any page are dropped. Both patterns
    // expect a whole tag on one line.
    for (std::string line; std::getline(lines, line);) {
        if (std::regex_search(line, m, page))
            pages.push_back({std::stod(m[1]), std::stod(m[2]), {}});
        else if (!pages.empty() && std::regex_search(line, m, word))
            pages.back().words.push_back(
                {std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), unescaped(m[5])});
    }
    return pages;
}

std::string pdfSheetFaults(const std::string& pdf, const PdfSheetCheck& check) {
    std::ostringstream faults;
    const std::vector<PdfPage> pages = pdfLayout(pdf);
    if (pages.empty())
        return "no page in " + pdf + "\n";
    const double edge = 0.5;   // rounding of the boxes
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const PdfPage& page = pages[p];
        // A square page counts as portrait.
        if ((page.width > page.height) != check.landscape)
            faults << "page " << p + 1 << " is " << page.width << " x " << page.height << "\n";
        for (const PdfWord& w : page.words)
            if (w.xMin < -edge || w.xMax > page.width + edge || w.yMin < -edge || w.yMax > page.height + edge)
                faults << "page " << p + 1 << ": \"" << w.text << "\" runs off the sheet at x " << w.xMin << " to "
                       << w.xMax << ", y " << w.yMin << " to " << w.yMax << " (sheet " << page.width << " x "
                       << page.height << ")\n";
    }
    const PdfPage& first = pages.front();
    // Header checks use only the first page; a missing line is a fault only for the first two
    // tops.
    for (std::size_t i = 0; i < check.headerTops.size(); ++i) {
        const std::vector<PdfWord> line = lineAt(first, check.headerTops[i]);
        if (line.empty()) {
            if (i < 2)
                faults << "no header line " << i + 1 << " at " << check.headerTops[i] << " pt\n";
            continue;
        }
        const double left = line.front().xMin, right = line.back().xMax;
        // With width 595 and tolerance 3, a line wider than 589 pt cannot be centred within
        // tolerance, so it need only start within 3 pt of the left edge.
        if (right - left > first.width - 2 * check.tolerance) {
            if (left > check.tolerance)
                faults << "header line " << i + 1 << " \"" << joined(line) << "\", wider than the sheet, starts at "
                       << left << "\n";
        } else if (std::abs((left + right) / 2 - first.width / 2) > check.tolerance) {
            // For example, left 100 and right 480 give a centre of 290 against 297.5, which is off
            // by -7.5 and beyond a tolerance of 3.
            faults << "header line " << i + 1 << " \"" << joined(line) << "\" spans " << left << " to " << right
                   << ", its centre " << (left + right) / 2 - first.width / 2 << " pt off the sheet's\n";
        }
    }
    return faults.str();
}

}  // namespace testsupport
