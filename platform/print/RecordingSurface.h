#pragma once
// A ReportSurface for tests: an A4 sheet with fixed metrics, so positions can be checked
// to the twip, that records every call it receives and every text it places.
//   character width  = 10 twips per point of font size (half an em), per character;
//   line height      = 24 twips per point (1.2 em);
//   page             = 11906 x 16838 twips portrait, turned for landscape.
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

    void setOrientation(int orientation) override;
    void setFontName(const std::string& name) override;
    void setFontBold(bool bold) override;
    void setFontItalic(bool italic) override;
    void setFontSize(float points) override;
    void setCurrentX(float twips) override;
    void setCurrentY(float twips) override;
    float currentX() const override { return x_; }
    float currentY() const override { return y_; }
    float textWidth(const std::string& text) const override;
    int width() const override { return orientation_ == kLandscape ? kA4Long : kA4Short; }
    int height() const override { return orientation_ == kLandscape ? kA4Short : kA4Long; }
    void print(const std::string& text) override;
    void newLine() override;
    void newPage() override;
    void endDoc() override;
    std::string failure() const override { return failure_; }

    float lineHeight() const { return 24.0f * size_; }

    // Every call in order, as "FontName Arial", "CurrentY 400", "Print text", "NewLine",
    // "NewPage", "EndDoc".
    const std::vector<std::string>& calls() const { return calls_; }
    const std::vector<Placed>& placed() const { return placed_; }
    // The placed texts equal to `text`, in order.
    std::vector<Placed> placedAs(const std::string& text) const;
    int pages() const { return page_; }
    bool ended() const { return ended_; }

    // Tests of failure: endDoc() leaves this failure behind.
    std::string failAtEndDoc;

private:
    void record(const std::string& call) { calls_.push_back(call); }

    int orientation_ = kPortrait;
    std::string font_ = "Arial";
    bool bold_ = false;
    float size_ = 10;
    float x_ = 0, y_ = 0;
    int page_ = 1;
    bool ended_ = false;
    std::string failure_;
    std::vector<std::string> calls_;
    std::vector<Placed> placed_;
};

}  // namespace platform::print
