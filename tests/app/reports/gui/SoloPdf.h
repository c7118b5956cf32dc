#pragma once
#include <memory>
#include <string>

#include "platform/print/Printers.h"
#include "platform/print/QtPrinterSurface.h"

// The machine's PDF printing, as the program does it when there is no printer.
class SoloPdf final : public platform::print::Printers {
public:
    bool hasDefaultPrinter() const override { return false; }
    std::shared_ptr<platform::print::ReportSurface> openDefaultPrinter() override { return nullptr; }
    std::shared_ptr<platform::print::ReportSurface> openPdfFile(const std::string& path) override {
        return platform::print::QtPrinterSurface::onPdfFile(path);
    }
};
