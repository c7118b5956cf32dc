#include "app/reports/gui/StampeParametri.h"

#include "app/common/ProgramState.h"
#include "app/common/gui/ContestoFinestra.h"
#include "app/reports/gui/StampeFinestre.h"
#include "app/store/ModelloProgetto.h"
#include "platform/print/ReportSurface.h"

using platform::print::ReportSurface;

namespace {

void TitoloSezione(ReportSurface& carta, float y, const std::string& titolo) {
    carta.setCurrentY(y);
    carta.setCurrentX(kXTitoloSezione);
    carta.printLine(titolo);
}

}  // namespace

void DisegnaReportTerreno(ReportSurface& carta, const ReportTerreno& report) {
    StampaIntestazione(carta, report.insatura.orientamento, report.insatura.intestazione);
    TitoloSezione(carta, kYTitoloInsatura, "ZONA INSATURA");
    StampaTabella(carta, report.insatura.tabella);
    // The second title keeps the table's typeface, in the header's size and weight.
    carta.setFontSize(12);
    carta.setFontBold(true);
    TitoloSezione(carta, carta.currentY() + kSopraTitoloSatura, "ZONA SATURA");
    TabellaStampa satura = report.satura;
    satura.yTesta = carta.currentY() + kSopraTestaSatura;
    satura.yCorpo = satura.yTesta + kSopraCorpoSatura;
    StampaTabella(carta, satura);
}

void DisegnaReportSorgenti(ReportSurface& carta, const ReportSorgenti& report) {
    DisegnaReport(carta, report.report);
    carta.newLine();
    carta.newLine();
    for (const std::string& riga : report.legenda) {
        carta.setCurrentX(kXLegenda);
        carta.printLine(riga);
    }
    carta.newLine();
}

bool StampaPannelloParametri(const ContestoFinestra& contesto, QWidget* finestra, const QString& titolo,
                             const platform::ui::GridView& griglia) {
    return StampaReport(ContestoStampaDi(contesto, finestra),
                        ReportPannelloParametri(TestataDi(contesto), titolo.toStdString(), CelleDi(griglia)));
}

bool StampaZoneTerreno(const ContestoFinestra& contesto, QWidget* finestra, const QString& titolo,
                       const platform::ui::GridView& grigliaInsat, const platform::ui::GridView& grigliaSat) {
    const ReportTerreno report =
        ReportZoneTerreno(TestataDi(contesto), titolo.toStdString(), CelleDi(grigliaInsat), CelleDi(grigliaSat));
    return Stampa(ContestoStampaDi(contesto, finestra), [&](ReportSurface& carta) { DisegnaReportTerreno(carta, report); });
}

bool StampaZoneSorgenti(const ContestoFinestra& contesto, QWidget* finestra, const QString& titolo,
                        const platform::ui::GridView& g1) {
    const ReportSorgenti report = ReportZoneSorgenti(TestataDi(contesto), titolo.toStdString(), CelleDi(g1));
    return Stampa(ContestoStampaDi(contesto, finestra),
                  [&](ReportSurface& carta) { DisegnaReportSorgenti(carta, report); });
}

bool StampaRiepilogo(const ContestoFinestra& contesto, QWidget* finestra, int tipoVista, const QString& titoloGriglia,
                     const platform::ui::GridView& griglia) {
    return StampaReport(ContestoStampaDi(contesto, finestra),
                        ReportRiepilogo(contesto.stato.PercorsoProgetto, contesto.modello.CodiceArea,
                                        contesto.stato.ZonaRiepilogo, tipoVista, titoloGriglia.toStdString(),
                                        CelleDi(griglia)));
}
