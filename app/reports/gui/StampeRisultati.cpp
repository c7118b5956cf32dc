/*
 * Handles the print buttons of the result windows, which receive a ready ContestoStampa and data
 * from the caller. Most build a ReportStampa under Preparato. The hydrocarbon report instead draws
 * straight onto the surface within the progress-tracked print.
 */
#include "app/reports/gui/StampeRisultati.h"

#include "platform/print/ReportSurface.h"

bool StampaRischiCanc(const ContestoStampa& contesto, const DatiRischiCanc& dati) {
    return StampaReport(contesto, Preparato([&] { return ReportRischiCanc(dati); }));
}

bool StampaRischiNonCanc(const ContestoStampa& contesto, const DatiReportRisultato& dati) {
    return StampaReport(contesto, Preparato([&] { return ReportRischiNonCanc(dati); }));
}

bool StampaRischiIdrocarburi(const ContestoStampa& contesto, const DatiRischiIdrocarburi& dati) {
    return Stampa(contesto, [&](platform::print::ReportSurface& carta) { DisegnaRischiIdrocarburi(carta, dati); });
}

bool StampaCRA(const ContestoStampa& contesto, const DatiReportRisultato& dati) {
    return StampaReport(contesto, Preparato([&] { return ReportCRA(dati); }));
}

bool StampaHIFalda(const ContestoStampa& contesto, const DatiReportRisultato& dati) {
    return StampaReport(contesto, Preparato([&] { return ReportHIFalda(dati); }));
}
