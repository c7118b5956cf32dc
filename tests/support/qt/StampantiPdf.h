#pragma once
#include "app/reports/gui/SoloPdf.h"
#include "app/reports/gui/StampeFinestre.h"

namespace testsupport {

// The machine's PDF printing in place of the system's printers for every print button of
// the windows, while the object lives.
class StampantiPdf {
public:
    StampantiPdf() { UsaStampanti(&pdf_); }
    ~StampantiPdf() { UsaStampanti(nullptr); }
    StampantiPdf(const StampantiPdf&) = delete;
    StampantiPdf& operator=(const StampantiPdf&) = delete;

private:
    SoloPdf pdf_;
};

}  // namespace testsupport
