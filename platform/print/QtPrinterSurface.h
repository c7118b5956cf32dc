#pragma once
// The ReportSurface on a real printer through QPrinter and QPainter: the system's default
// printer, or a PDF file when the machine has none. Twips become device pixels at the
// printer's resolution; "Arial" and "Times New Roman" print in the metric-compatible
// Liberation fonts. Any refusal of the printer is kept in failure(), never dropped.
#include <QFont>
#include <QPainter>
#include <memory>
#include <string>

#include "platform/print/ReportSurface.h"

class QPrinter;

namespace platform::system {
class FileReplacement;
}

namespace platform::print {

// The family printed for a face name the reports ask for.
QString printedFontFamily(const std::string& name);

class QtPrinterSurface final : public ReportSurface {
public:
    static std::unique_ptr<QtPrinterSurface> onDefaultPrinter();
    // An A4 PDF file that replaces `path` only once the document is complete.
    static std::unique_ptr<QtPrinterSurface> onPdfFile(const std::string& path);
    ~QtPrinterSurface() override;

    void setOrientation(int orientation) override;
    void setFontName(const std::string& name) override;
    void setFontBold(bool bold) override;
    void setFontItalic(bool italic) override;
    void setFontSize(float points) override;
    void setCurrentX(float twips) override { x_ = twips; }
    void setCurrentY(float twips) override { y_ = twips; }
    float currentX() const override { return x_; }
    float currentY() const override { return y_; }
    float textWidth(const std::string& text) const override;
    int width() const override;
    int height() const override;
    void print(const std::string& text) override;
    void newLine() override;
    void newPage() override;
    void endDoc() override;
    std::string failure() const override { return failure_; }

private:
    QtPrinterSurface(std::unique_ptr<QPrinter> printer, std::unique_ptr<system::FileReplacement> file,
                     std::string failure);
    bool begin();
    void fail(const std::string& why);
    double pixelsPerTwip() const;

    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<system::FileReplacement> file_;   // the PDF being written; none on a printer
    QPainter painter_;
    QFont font_;
    float x_ = 0, y_ = 0;
    bool ended_ = false;
    std::string failure_;
};

}  // namespace platform::print
