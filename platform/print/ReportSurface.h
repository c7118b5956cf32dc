#pragma once
// The printer as the reports use it: a page measured in twips (1/1440 inch) from the
// top-left corner of its printable area, a current position where the next text's top-left
// corner goes, a current font, and line ends that move down by one line of that font.
// A document opens with its first output and closes with endDoc().
#include <string>
#include <system_error>

namespace platform::print {

inline constexpr int kPortrait = 1;
inline constexpr int kLandscape = 2;

class ReportSurface {
public:
    virtual ~ReportSurface() = default;

    // kPortrait or kLandscape; set before anything is printed.
    virtual void setOrientation(int orientation) = 0;
    virtual void setFontName(const std::string& name) = 0;
    virtual void setFontBold(bool bold) = 0;
    virtual void setFontItalic(bool italic) = 0;
    virtual void setFontSize(float points) = 0;

    virtual void setCurrentX(float twips) = 0;
    virtual void setCurrentY(float twips) = 0;
    virtual float currentX() const = 0;
    virtual float currentY() const = 0;

    // Width of the text in the current font.
    virtual float textWidth(const std::string& text) const = 0;
    // The whole sheet in the current orientation.
    virtual int width() const = 0;
    virtual int height() const = 0;

    // Prints at the current position and stays on the line, just after the text.
    virtual void print(const std::string& text) = 0;
    // Ends the line: x back to 0, y down by one line height of the current font.
    virtual void newLine() = 0;
    virtual void newPage() = 0;
    virtual void endDoc() = 0;

    // Why the document could not be printed; empty while all is well. The text is for the
    // details; the cause, where the system gave one (a full disk, a refused folder), is the code.
    virtual std::string failure() const = 0;
    virtual std::error_code failureCause() const { return {}; }

    void printLine(const std::string& text) {
        print(text);
        newLine();
    }
    // A number as the printer writes one: a blank (or the minus sign) before, a blank after.
    void printNumber(long number) {
        print((number < 0 ? "-" : " ") + std::to_string(number < 0 ? -number : number) + " ");
    }
};

}  // namespace platform::print
