#pragma once
// Where a report goes: the system's default printer, or a PDF file when the machine has
// no printer. The program uses QtPrinters; tests hand in RecordingPrinters.
#include <memory>
#include <string>
#include <vector>

#include "platform/print/RecordingSurface.h"
#include "platform/print/ReportSurface.h"

namespace platform::print {

class Printers {
public:
    virtual ~Printers() = default;
    virtual bool hasDefaultPrinter() const = 0;
    virtual std::shared_ptr<ReportSurface> openDefaultPrinter() = 0;
    virtual std::shared_ptr<ReportSurface> openPdfFile(const std::string& path) = 0;
};

class QtPrinters final : public Printers {
public:
    bool hasDefaultPrinter() const override;
    std::shared_ptr<ReportSurface> openDefaultPrinter() override;
    std::shared_ptr<ReportSurface> openPdfFile(const std::string& path) override;
};

// Hands out recording surfaces and keeps them for the test to read.
class RecordingPrinters final : public Printers {
public:
    bool hasDefaultPrinter() const override { return printerInstalled; }
    std::shared_ptr<ReportSurface> openDefaultPrinter() override { return open(); }
    std::shared_ptr<ReportSurface> openPdfFile(const std::string& path) override {
        pdfFiles.push_back(path);
        return open();
    }

    bool printerInstalled = true;
    std::string failAtEndDoc;                          // given to every surface handed out
    std::error_code failAtEndDocCause;
    std::vector<std::shared_ptr<RecordingSurface>> opened;
    std::vector<std::string> pdfFiles;

private:
    std::shared_ptr<ReportSurface> open() {
        opened.push_back(std::make_shared<RecordingSurface>());
        opened.back()->failAtEndDoc = failAtEndDoc;
        opened.back()->failAtEndDocCause = failAtEndDocCause;
        return opened.back();
    }
};

}  // namespace platform::print
