#include "platform/print/QtPrinterSurface.h"

#include <QFontMetricsF>
#include <QIODevice>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>
#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>
#include <utility>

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

// The PDF file as the PDF engine writes it. The engine does not look at what a write returns,
// so the first failure is kept here, with the system's own cause, for the end of the document.
class QtPrinterSurface::PdfFile final : public QIODevice {
public:
    explicit PdfFile(const std::string& path) : fd_(::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC)) {
        if (fd_ < 0)
            error_ = errno;
        else
            QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    ~PdfFile() override { finish(); }
    PdfFile(const PdfFile&) = delete;
    PdfFile& operator=(const PdfFile&) = delete;

    // Closes the file; a failure of the close is kept as well.
    void finish() {
        if (fd_ < 0)
            return;
        QIODevice::close();
        if (::close(std::exchange(fd_, -1)) != 0 && error_ == 0)
            error_ = errno;
    }
    // The first failure's errno; 0 when every write went through.
    int error() const { return error_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override {
        if (error_ != 0 || fd_ < 0)
            return -1;
        // At the device's own position: the engine may seek.
        for (qint64 done = 0; done < length;) {
            const ssize_t n = ::pwrite(fd_, data + done, static_cast<std::size_t>(length - done), pos() + done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                error_ = n < 0 ? errno : EIO;
                return -1;
            }
            done += n;
        }
        return length;
    }

private:
    int fd_;
    int error_ = 0;
};

std::unique_ptr<QtPrinterSurface> QtPrinterSurface::onDefaultPrinter() {
    return std::unique_ptr<QtPrinterSurface>(
        new QtPrinterSurface(std::make_unique<QPrinter>(QPrinter::HighResolution), nullptr));
}

std::unique_ptr<QtPrinterSurface> QtPrinterSurface::onPdfFile(const std::string& path) {
    std::unique_ptr<system::FileReplacement> file;
    std::error_code cause;
    try {
        file = std::make_unique<system::FileReplacement>(path, ".pdf");
    } catch (const std::system_error& e) {
        cause = e.code();
    }
    auto surface = std::unique_ptr<QtPrinterSurface>(new QtPrinterSurface(nullptr, std::move(file)));
    surface->pdfPath_ = path;
    if (cause)
        surface->fail("Cannot write " + path, cause);
    return surface;
}

QtPrinterSurface::QtPrinterSurface(std::unique_ptr<QPrinter> printer, std::unique_ptr<system::FileReplacement> file)
    : printer_(std::move(printer)), file_(std::move(file)), font_(printedFontFamily("Arial")) {
    font_.setPointSizeF(10);
    if (printer_)
        return;
    // Measures work before the file is made: a document that cannot be written still lays out.
    pdfFile_ = std::make_unique<PdfFile>(file_ ? file_->path() : std::string());
    pdf_ = std::make_unique<QPdfWriter>(pdfFile_.get());
    pdf_->setPageSize(QPageSize(QPageSize::A4));
    // No margins: the reports measure their positions from the printable area and centre over
    // the whole sheet, so on a PDF the printable area is the sheet.
    pdf_->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    if (file_ && pdfFile_->error() != 0)
        fail("Cannot write " + file_->target(), std::error_code(pdfFile_->error(), std::generic_category()));
}

QtPrinterSurface::~QtPrinterSurface() {
    // A document left open was not finished: it must not reach paper or replace a file.
    if (painter_.isActive()) {
        if (printer_)
            printer_->abort();
        painter_.end();
    }
    pdf_.reset();
    pdfFile_.reset();
    file_.reset();   // the unfinished file goes once the printer has let it go
}

QPagedPaintDevice& QtPrinterSurface::device() const {
    if (printer_)
        return *printer_;
    return *pdf_;
}

void QtPrinterSurface::fail(const std::string& why, std::error_code cause) {
    if (!failure_.empty())
        return;
    // The engine stumbles on a write that failed before it: that failure is the cause.
    if (!cause && file_ && pdfFile_ && pdfFile_->error() != 0) {
        fail("Cannot write " + file_->target(), std::error_code(pdfFile_->error(), std::generic_category()));
        return;
    }
    failure_ = cause ? why + ": " + cause.message() : why;
    cause_ = cause;
}

bool QtPrinterSurface::begin() {
    if (painter_.isActive())
        return true;
    if (ended_ || !failure_.empty())
        return false;
    if (!painter_.begin(&device())) {
        fail("The printer did not accept the document");
        return false;
    }
    return true;
}

double QtPrinterSurface::pixelsPerTwip() const {
    return (printer_ ? printer_->resolution() : pdf_->resolution()) / kTwipsPerInch;
}

void QtPrinterSurface::setOrientation(int orientation) {
    // Once printing has begun this applies from the next page.
    device().setPageOrientation(orientation == kLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void QtPrinterSurface::setFontName(const std::string& name) { font_.setFamily(printedFontFamily(name)); }
void QtPrinterSurface::setFontBold(bool bold) { font_.setBold(bold); }
void QtPrinterSurface::setFontItalic(bool italic) { font_.setItalic(italic); }
void QtPrinterSurface::setFontSize(float points) { font_.setPointSizeF(points); }

float QtPrinterSurface::textWidth(const std::string& text) const {
    const QFontMetricsF metrics(font_, &device());
    return static_cast<float>(metrics.horizontalAdvance(QString::fromStdString(text)) / pixelsPerTwip());
}

int QtPrinterSurface::width() const {
    return static_cast<int>(std::lround(device().pageLayout().fullRect(QPageLayout::Millimeter).width() * kTwipsPerMillimetre));
}

int QtPrinterSurface::height() const {
    return static_cast<int>(std::lround(device().pageLayout().fullRect(QPageLayout::Millimeter).height() * kTwipsPerMillimetre));
}

void QtPrinterSurface::print(const std::string& text) {
    if (!begin())
        return;
    painter_.setFont(font_);
    const QFontMetricsF metrics(font_, &device());
    const double k = pixelsPerTwip();
    painter_.drawText(QPointF(x_ * k, y_ * k + metrics.ascent()), QString::fromStdString(text));
    x_ += textWidth(text);
}

void QtPrinterSurface::newLine() {
    const QFontMetricsF metrics(font_, &device());
    x_ = 0;
    y_ += static_cast<float>(metrics.lineSpacing() / pixelsPerTwip());
}

void QtPrinterSurface::newPage() {
    if (!begin())
        return;
    if (!device().newPage())
        fail("The printer refused a new page");
    x_ = 0;
    y_ = 0;
}

void QtPrinterSurface::paint(const std::function<void(QPainter&, const QRectF&)>& draw) {
    if (!begin())
        return;
    const QPageLayout layout = device().pageLayout();
    const QRect page = layout.paintRectPixels(static_cast<int>(std::lround(pixelsPerTwip() * kTwipsPerInch)));
    painter_.save();
    draw(painter_, QRectF(0, 0, page.width(), page.height()));
    painter_.restore();
}

void QtPrinterSurface::endDoc() {
    if (ended_)
        return;
    // A document with no output still gives its (empty) page, so a PDF asked for exists.
    begin();
    ended_ = true;
    if (painter_.isActive() && !painter_.end())
        fail("The printer did not finish the document");
    if (printer_ && (printer_->printerState() == QPrinter::Error || printer_->printerState() == QPrinter::Aborted))
        fail("The printer reported an error");
    if (!file_)
        return;
    // Every write of the PDF, its end included, must have gone through before it replaces a file.
    pdfFile_->finish();
    if (pdfFile_->error() != 0)
        fail("Cannot write " + file_->target(), std::error_code(pdfFile_->error(), std::generic_category()));
    if (!failure_.empty()) {
        file_->discard();
        return;
    }
    try {
        file_->commit();
    } catch (const std::system_error& e) {
        fail("Cannot write " + file_->target(), e.code());
    }
}

}  // namespace platform::print
