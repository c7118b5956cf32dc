#include "platform/print/QtPrinterSurface.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPrinter>
#include <cmath>
#include <system_error>

#include "platform/system/FileReplacement.h"

namespace platform::print {

namespace {

constexpr double kTwipsPerInch = 1440.0;
// Millimetres, which hold A4 exactly where points are rounded.
constexpr double kTwipsPerMillimetre = kTwipsPerInch / 25.4;

}  // namespace

QString printedFontFamily(const std::string& name) {
    if (name == "Arial")
        return QStringLiteral("Liberation Sans");
    if (name == "Times New Roman")
        return QStringLiteral("Liberation Serif");
    return QString::fromStdString(name);
}

std::unique_ptr<QtPrinterSurface> QtPrinterSurface::onDefaultPrinter() {
    return std::unique_ptr<QtPrinterSurface>(
        new QtPrinterSurface(std::make_unique<QPrinter>(QPrinter::HighResolution), nullptr, std::string()));
}

std::unique_ptr<QtPrinterSurface> QtPrinterSurface::onPdfFile(const std::string& path) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setPageSize(QPageSize(QPageSize::A4));
    // No margins: the reports measure their positions from the printable area and centre over
    // the whole sheet, so on a PDF the printable area is the sheet.
    printer->setFullPage(true);
    printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    std::unique_ptr<system::FileReplacement> file;
    std::string failure;
    try {
        file = std::make_unique<system::FileReplacement>(path, ".pdf");
        printer->setOutputFileName(QString::fromStdString(file->path()));
    } catch (const std::system_error& e) {
        failure = "Cannot write " + path + ": " + e.code().message();
    }
    return std::unique_ptr<QtPrinterSurface>(new QtPrinterSurface(std::move(printer), std::move(file), failure));
}

QtPrinterSurface::QtPrinterSurface(std::unique_ptr<QPrinter> printer, std::unique_ptr<system::FileReplacement> file,
                                   std::string failure)
    : printer_(std::move(printer)), file_(std::move(file)), font_(printedFontFamily("Arial")),
      failure_(std::move(failure)) {
    font_.setPointSizeF(10);
}

QtPrinterSurface::~QtPrinterSurface() {
    // A document left open was not finished: it must not reach paper or replace a file.
    if (painter_.isActive()) {
        printer_->abort();
        painter_.end();
    }
    file_.reset();   // the unfinished file goes once the printer has let it go
}

void QtPrinterSurface::fail(const std::string& why) {
    if (failure_.empty())
        failure_ = why;
}

bool QtPrinterSurface::begin() {
    if (painter_.isActive())
        return true;
    if (ended_ || !failure_.empty())
        return false;
    if (!painter_.begin(printer_.get())) {
        fail("The printer did not accept the document");
        return false;
    }
    return true;
}

double QtPrinterSurface::pixelsPerTwip() const { return printer_->resolution() / kTwipsPerInch; }

void QtPrinterSurface::setOrientation(int orientation) {
    // Once printing has begun this applies from the next page.
    printer_->setPageOrientation(orientation == kLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void QtPrinterSurface::setFontName(const std::string& name) { font_.setFamily(printedFontFamily(name)); }
void QtPrinterSurface::setFontBold(bool bold) { font_.setBold(bold); }
void QtPrinterSurface::setFontItalic(bool italic) { font_.setItalic(italic); }
void QtPrinterSurface::setFontSize(float points) { font_.setPointSizeF(points); }

float QtPrinterSurface::textWidth(const std::string& text) const {
    const QFontMetricsF metrics(font_, printer_.get());
    return static_cast<float>(metrics.horizontalAdvance(QString::fromStdString(text)) / pixelsPerTwip());
}

int QtPrinterSurface::width() const {
    return static_cast<int>(std::lround(printer_->pageLayout().fullRect(QPageLayout::Millimeter).width() * kTwipsPerMillimetre));
}

int QtPrinterSurface::height() const {
    return static_cast<int>(std::lround(printer_->pageLayout().fullRect(QPageLayout::Millimeter).height() * kTwipsPerMillimetre));
}

void QtPrinterSurface::print(const std::string& text) {
    if (!begin())
        return;
    painter_.setFont(font_);
    const QFontMetricsF metrics(font_, printer_.get());
    const double k = pixelsPerTwip();
    painter_.drawText(QPointF(x_ * k, y_ * k + metrics.ascent()), QString::fromStdString(text));
    x_ += textWidth(text);
}

void QtPrinterSurface::newLine() {
    const QFontMetricsF metrics(font_, printer_.get());
    x_ = 0;
    y_ += static_cast<float>(metrics.lineSpacing() / pixelsPerTwip());
}

void QtPrinterSurface::newPage() {
    if (!begin())
        return;
    if (!printer_->newPage())
        fail("The printer refused a new page");
    x_ = 0;
    y_ = 0;
}

void QtPrinterSurface::endDoc() {
    if (ended_)
        return;
    // A document with no output still gives its (empty) page, so a PDF asked for exists.
    begin();
    ended_ = true;
    if (painter_.isActive() && !painter_.end())
        fail("The printer did not finish the document");
    if (printer_->printerState() == QPrinter::Error || printer_->printerState() == QPrinter::Aborted)
        fail("The printer reported an error");
    if (!file_ || !failure_.empty())
        return;
    try {
        file_->commit();
    } catch (const std::system_error& e) {
        fail("Cannot write " + file_->target() + ": " + e.code().message());
    }
}

}  // namespace platform::print
