/*
 * Backs the Printers interface with Qt: the default printer is looked up through QPrinterInfo, and
 * each opening call hands back a QtPrinterSurface, either on that printer or on a PDF at the given
 * path.
 */
#include "platform/print/Printers.h"

#include <QPrinterInfo>

#include "platform/print/QtPrinterSurface.h"

namespace platform::print {

// A null QPrinterInfo means the system names no default printer.
bool QtPrinters::hasDefaultPrinter() const { return !QPrinterInfo::defaultPrinter().isNull(); }

std::shared_ptr<ReportSurface> QtPrinters::openDefaultPrinter() { return QtPrinterSurface::onDefaultPrinter(); }

std::shared_ptr<ReportSurface> QtPrinters::openPdfFile(const std::string& path) {
    return QtPrinterSurface::onPdfFile(path);
}

}  // namespace platform::print
