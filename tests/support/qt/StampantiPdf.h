#pragma once
#include <memory>
#include <string>

#include "app/reports/gui/StampeFinestre.h"
#include "platform/print/Printers.h"
#include "platform/print/QtPrinterSurface.h"

namespace testsupport {

// The machine's PDF printing as the program does it where there is no printer, put in place
// of the system's printers for every print button while the object lives.
class StampantiPdf final : public platform::print::Printers {
public:
    StampantiPdf() { UsaStampanti(this); }
    ~StampantiPdf() override { UsaStampanti(nullptr); }
    StampantiPdf(const StampantiPdf&) = delete;
    StampantiPdf& operator=(const StampantiPdf&) = delete;

    bool hasDefaultPrinter() const override { return false; }
    std::shared_ptr<platform::print::ReportSurface> openDefaultPrinter() override { return nullptr; }
    std::shared_ptr<platform::print::ReportSurface> openPdfFile(const std::string& path) override {
        return platform::print::QtPrinterSurface::onPdfFile(path);
    }
};

}  // namespace testsupport
