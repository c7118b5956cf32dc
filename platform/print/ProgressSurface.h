#pragma once
// A ReportSurface that passes every call on to another and counts the pages as they begin,
// telling a Progress each time; when the user asks to stop, the next page break throws
// PrintCancelled, so the document is never ended and the surface below discards it.
// Defined inline, so the Qt-free report code and its tests use it without the printer library.
#include <stdexcept>
#include <string>

#include "platform/print/ReportSurface.h"
#include "platform/system/Progress.h"

namespace platform::print {

class PrintCancelled : public std::runtime_error {
public:
    PrintCancelled() : std::runtime_error("The print was cancelled") {}
};

class ProgressSurface final : public ReportSurface {
public:
    ProgressSurface(ReportSurface& paper, platform::system::Progress& progress) : paper_(paper), progress_(progress) {}

    void setOrientation(int orientation) override { paper_.setOrientation(orientation); }
    void setFontName(const std::string& name) override { paper_.setFontName(name); }
    void setFontBold(bool bold) override { paper_.setFontBold(bold); }
    void setFontItalic(bool italic) override { paper_.setFontItalic(italic); }
    void setFontSize(float points) override { paper_.setFontSize(points); }
    void setCurrentX(float twips) override { paper_.setCurrentX(twips); }
    void setCurrentY(float twips) override { paper_.setCurrentY(twips); }
    float currentX() const override { return paper_.currentX(); }
    float currentY() const override { return paper_.currentY(); }
    float textWidth(const std::string& text) const override { return paper_.textWidth(text); }
    int width() const override { return paper_.width(); }
    int height() const override { return paper_.height(); }
    void print(const std::string& text) override { paper_.print(text); }
    void newLine() override { paper_.newLine(); }
    void newPage() override {
        // Asked before the break: the pages done so far are whole.
        if (!progress_.advance(pages_, 0))
            throw PrintCancelled();
        paper_.newPage();
        ++pages_;
    }
    void endDoc() override {
        if (!progress_.advance(pages_, pages_))
            throw PrintCancelled();
        paper_.endDoc();
    }
    std::string failure() const override { return paper_.failure(); }
    std::error_code failureCause() const override { return paper_.failureCause(); }

    // The page being drawn, from 1.
    int pages() const { return pages_; }

private:
    ReportSurface& paper_;
    platform::system::Progress& progress_;
    int pages_ = 1;
};

}  // namespace platform::print
