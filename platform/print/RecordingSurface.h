#pragma once
// A ReportSurface for tests: an A4 sheet with fixed metrics, so positions can be checked
// to the twip, that records every call it receives and every text it places.
//   character width  = 10 twips per point of font size (half an em), per character;
//   line height      = 24 twips per point (1.2 em);
//   page             = 11906 x 16838 twips portrait, turned for landscape.
// Defined inline, so the Qt-free report tests use it without the printer library.
#include <sstream>
#include <string>
#include <vector>

#include "platform/print/ReportSurface.h"

namespace platform::print {

class RecordingSurface final : public ReportSurface {
public:
    static constexpr int kA4Short = 11906;
    static constexpr int kA4Long = 16838;

    struct Placed {
        int page;             // from 1
        float x, y;
        std::string text;
        std::string font;
        float size;
        bool bold;
    };

    void setOrientation(int orientation) override {
        orientation_ = orientation;
        record("Orientation " + std::to_string(orientation));
    }
    void setFontName(const std::string& name) override {
        font_ = name;
        record("FontName " + name);
    }
    void setFontBold(bool bold) override {
        bold_ = bold;
        record(std::string("FontBold ") + (bold ? "1" : "0"));
    }
    void setFontItalic(bool italic) override { record(std::string("FontItalic ") + (italic ? "1" : "0")); }
    void setFontSize(float points) override {
        size_ = points;
        record("FontSize " + number(points));
    }
    void setCurrentX(float twips) override {
        x_ = twips;
        record("CurrentX " + number(twips));
    }
    void setCurrentY(float twips) override {
        y_ = twips;
        record("CurrentY " + number(twips));
    }
    float currentX() const override { return x_; }
    float currentY() const override { return y_; }
    float textWidth(const std::string& text) const override {
        return 10.0f * size_ * static_cast<float>(characters(text));
    }
    int width() const override { return orientation_ == kLandscape ? kA4Long : kA4Short; }
    int height() const override { return orientation_ == kLandscape ? kA4Short : kA4Long; }
    void print(const std::string& text) override {
        placed_.push_back({page_, x_, y_, text, font_, size_, bold_});
        x_ += textWidth(text);
        record("Print " + text);
    }
    void newLine() override {
        x_ = 0;
        y_ += lineHeight();
        record("NewLine");
    }
    void newPage() override {
        ++page_;
        x_ = 0;
        y_ = 0;
        record("NewPage");
    }
    void endDoc() override {
        ended_ = true;
        failure_ = failAtEndDoc;
        cause_ = failAtEndDocCause;
        record("EndDoc");
    }
    std::string failure() const override { return failure_; }
    std::error_code failureCause() const override { return cause_; }

    float lineHeight() const { return 24.0f * size_; }

    // Every call in order, as "FontName Arial", "CurrentY 400", "Print text", "NewLine",
    // "NewPage", "EndDoc".
    const std::vector<std::string>& calls() const { return calls_; }
    const std::vector<Placed>& placed() const { return placed_; }
    // The placed texts equal to `text`, in order.
    std::vector<Placed> placedAs(const std::string& text) const {
        std::vector<Placed> found;
        for (const Placed& p : placed_)
            if (p.text == text)
                found.push_back(p);
        return found;
    }
    int pages() const { return page_; }
    bool ended() const { return ended_; }

    // Tests of failure: endDoc() leaves this failure, and this cause, behind.
    std::string failAtEndDoc;
    std::error_code failAtEndDocCause;

private:
    static std::string number(float value) {
        std::ostringstream text;
        text << value;
        return text.str();
    }
    // Characters, not bytes: a UTF-8 continuation byte starts no character.
    static std::size_t characters(const std::string& text) {
        std::size_t count = 0;
        for (const unsigned char c : text)
            count += (c & 0xC0) != 0x80;
        return count;
    }
    void record(const std::string& call) { calls_.push_back(call); }

    int orientation_ = kPortrait;
    std::string font_ = "Arial";
    bool bold_ = false;
    float size_ = 10;
    float x_ = 0, y_ = 0;
    int page_ = 1;
    bool ended_ = false;
    std::string failure_;
    std::error_code cause_;
    std::vector<std::string> calls_;
    std::vector<Placed> placed_;
};

}  // namespace platform::print
