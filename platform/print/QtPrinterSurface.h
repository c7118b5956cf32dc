#pragma once
// The ReportSurface on a real printer through QPrinter and QPainter: the system's default
// printer, or a PDF file when the machine has none. Twips become device pixels at the
// printer's resolution; "Arial" and "Times New Roman" print in the metric-compatible
// Liberation fonts. Any refusal of the printer is kept in failure(), never dropped. A PDF is
// written through a file of the surface's own, which sees every write the PDF engine makes:
// one that fails (a full disk) fails the document, and the old file stays.
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <functional>
#include <memory>
#include <string>
#include <system_error>

#include "platform/print/ReportSurface.h"

class QPagedPaintDevice;
class QPdfWriter;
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
    std::error_code failureCause() const override { return cause_; }

    // The PDF file the document replaces; empty on a printer.
    const std::string& pdfPath() const { return pdfPath_; }

    // Draws on the current page with the surface's painter, given the page in device pixels:
    // for a drawing that is not text, such as a chart. The document still ends with endDoc().
    void paint(const std::function<void(QPainter& painter, const QRectF& page)>& draw);

private:
    class PdfFile;
    QtPrinterSurface(std::unique_ptr<QPrinter> printer, std::unique_ptr<system::FileReplacement> file);
    QPagedPaintDevice& device() const;
    bool begin();
    void fail(const std::string& why, std::error_code cause = {});
    double pixelsPerTwip() const;

    std::unique_ptr<QPrinter> printer_;               // on a printer
    std::unique_ptr<system::FileReplacement> file_;   // the PDF being written, its writer and its file
    std::unique_ptr<PdfFile> pdfFile_;
    std::unique_ptr<QPdfWriter> pdf_;
    QPainter painter_;
    QFont font_;
    float x_ = 0, y_ = 0;
    bool ended_ = false;
    std::string pdfPath_;
    std::string failure_;
    std::error_code cause_;
};

}  // namespace platform::print
