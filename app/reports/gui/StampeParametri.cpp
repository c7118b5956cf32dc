/*
 * Provides the print buttons of the site-characteristics and summary windows. The panel and
 * summary reports go through StampaReport. The terrain and sources reports have their own types
 * and drawing functions, so each is built first under Preparato and then drawn by a lambda passed
 * to Stampa.
 */
#include "app/reports/gui/StampeParametri.h"

#include "app/common/ProgramState.h"
#include "app/common/gui/ContestoFinestra.h"
#include "app/reports/gui/StampeFinestre.h"
#include "app/store/ModelloProgetto.h"
#include "platform/print/ReportSurface.h"

using platform::print::ReportSurface;

bool StampaPannelloParametri(const ContestoFinestra& contesto, QWidget* finestra, const QString& titolo,
                             const platform::ui::GridView& griglia) {
    return StampaReport(ContestoStampaDi(contesto, finestra), Preparato([&] {
                            return ReportPannelloParametri(TestataDi(contesto), titolo.toStdString(),
                                                           TestiGriglia(griglia));
                        }));
}

bool StampaZoneTerreno(const ContestoFinestra& contesto, QWidget* finestra, const QString& titolo,
                       const platform::ui::GridView& grigliaInsat, const platform::ui::GridView& grigliaSat) {
    // The report is built before Stampa, so both grids are read before the confirmation question.
    // The lambda captures it by reference, and it lives until Stampa returns.
    const ReportTerreno report = Preparato([&] {
        return ReportZoneTerreno(TestataDi(contesto), titolo.toStdString(), TestiGriglia(grigliaInsat),
                                 TestiGriglia(grigliaSat));
    });
    return Stampa(ContestoStampaDi(contesto, finestra), [&](ReportSurface& carta) { DisegnaReportTerreno(carta, report); });
}

bool StampaZoneSorgenti(const ContestoFinestra& contesto, QWidget* finestra, const QString& titolo,
                        const platform::ui::GridView& g1) {
    // Only the one grid `g1` is read here, with the same build-then-draw order as the terrain
    // report.
    const ReportSorgenti report =
        Preparato([&] { return ReportZoneSorgenti(TestataDi(contesto), titolo.toStdString(), TestiGriglia(g1)); });
    return Stampa(ContestoStampaDi(contesto, finestra),
                  [&](ReportSurface& carta) { DisegnaReportSorgenti(carta, report); });
}

// The summary report takes the project path and ZonaRiepilogo from the state, rather than a
// TestataReport, along with the site code.
bool StampaRiepilogo(const ContestoFinestra& contesto, QWidget* finestra, int tipoVista, const QString& titoloGriglia,
                     const platform::ui::GridView& griglia) {
    return StampaReport(ContestoStampaDi(contesto, finestra), Preparato([&] {
                            return ReportRiepilogo(contesto.stato.PercorsoProgetto, contesto.modello.CodiceArea,
                                                   contesto.stato.ZonaRiepilogo, tipoVista,
                                                   titoloGriglia.toStdString(), TestiGriglia(griglia));
                        }));
}
