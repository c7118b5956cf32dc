/*
 * Implements the recording test surface: every setter keeps its value and appends a call text such
 * as "FontSize 10", and print() stores a Placed entry with the page, position, font, size and
 * weight before moving the position on. Widths and line heights come from the font size alone, so
 * a test can work out each position by hand.
 */
#include "platform/print/RecordingSurface.h"

#include <sstream>

namespace platform::print {

namespace {

// Uses the stream's default formatting, so 400.0f gives "400" and 10.5f gives "10.5", which is how
// calls() shows numbers.
std::string number(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// Characters, not bytes: a UTF-8 continuation byte starts no character.
std::size_t characters(const std::string& text) {
    std::size_t count = 0;
    for (const unsigned char c : text)
        count += (c & 0xC0) != 0x80;
    return count;
}

}  // namespace

void RecordingSurface::setOrientation(int orientation) {
    orientation_ = orientation;
    record("Orientation " + std::to_string(orientation));
}

void RecordingSurface::setFontName(const std::string& name) {
    font_ = name;
    record("FontName " + name);
}

void RecordingSurface::setFontBold(bool bold) {
    bold_ = bold;
    record(std::string("FontBold ") + (bold ? "1" : "0"));
}

void RecordingSurface::setFontItalic(bool italic) { record(std::string("FontItalic ") + (italic ? "1" : "0")); }

void RecordingSurface::setFontSize(float points) {
    size_ = points;
    record("FontSize " + number(points));
}

void RecordingSurface::setCurrentX(float twips) {
    x_ = twips;
    record("CurrentX " + number(twips));
}

void RecordingSurface::setCurrentY(float twips) {
    y_ = twips;
    record("CurrentY " + number(twips));
}

float RecordingSurface::textWidth(const std::string& text) const {
    // At size 10, "abc" is 10 * 10 * 3 = 300 twips.
    return 10.0f * size_ * static_cast<float>(characters(text));
}

void RecordingSurface::print(const std::string& text) {
    // The entry is taken before x moves, so it holds where the text starts.
    placed_.push_back({page_, x_, y_, text, font_, size_, bold_});
    // The next text follows directly on the same line. From x 0 at size 10, "ab" leaves x at 200.
    x_ += textWidth(text);
    record("Print " + text);
}

void RecordingSurface::newLine() {
    x_ = 0;
    // At size 10 the line moves down by 240 twips.
    y_ += lineHeight();
    record("NewLine");
}

void RecordingSurface::newPage() {
    // page_ starts at 1, so a document with one newPage() reports two pages.
    ++page_;
    x_ = 0;
    y_ = 0;
    record("NewPage");
}

void RecordingSurface::endDoc() {
    ended_ = true;
    // failAtEndDoc is empty unless a test sets it, so failure() stays empty by default.
    failure_ = failAtEndDoc;
    record("EndDoc");
}

std::vector<RecordingSurface::Placed> RecordingSurface::placedAs(const std::string& text) const {
    std::vector<Placed> found;
    for (const Placed& p : placed_)
        if (p.text == text)
            found.push_back(p);
    return found;
}

}  // namespace platform::print
