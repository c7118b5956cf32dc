/*
 * Builds the parameter-summary and site-panel reports, and draws the two panel reports that need
 * more than one header and one table. ReportZoneTerreno pairs a full report with a bare second
 * table. DisegnaReportTerreno places that second table only after the first has been drawn, by
 * reading the surface's current Y. ReportZoneSorgenti puts its own head row above a grid that has
 * none and keeps a legend in the report's language. DisegnaReportSorgenti prints that legend after
 * the whole report.
 */
#include "app/reports/ReportParametri.h"

#include "app/common/IntestazioneDocumenti.h"
#include "platform/print/ReportSurface.h"

using platform::print::ReportSurface;

namespace {

// Where the soil and aquifer report's section titles and second table stand.
constexpr float kXTitoloSezione = 400;
// The absolute Y of the first section title, in the same units as the column positions.
constexpr float kYTitoloInsatura = 1400;
constexpr float kSopraTitoloSatura = 400;   // below where the first table ended
constexpr float kSopraTestaSatura = 300;    // below the line of the title
constexpr float kSopraCorpoSatura = 600;    // below the top of the head row
// The source-area report's legend stands here, two empty lines below the table.
constexpr float kXLegenda = 400;

// The panels' column positions: 400, 6400 and then 1400 apart.
std::vector<int> PosizioniPannello(int colonne) { return PosizioniColonne(colonne, 400, {6000, 1400}); }

// The second header line of the panels: the panel title followed by the site code.
std::string RigaTitoloArea(const TestataReport& testata, const std::string& titolo) {
    return titolo + " - AREA : " + testata.codiceArea;
}

// Size 10, with positions taken from the grid's longest row.
TabellaStampa TabellaPannello(const GrigliaTesti& parametri) {
    return TabellaDaTesti(parametri, PosizioniPannello(ColonneDi(parametri)), 10);
}

// Prints with whatever font was last set on the surface; nothing here changes it.
void TitoloSezione(ReportSurface& carta, float y, const std::string& titolo) {
    carta.setCurrentY(y);
    carta.setCurrentX(kXTitoloSezione);
    carta.printLine(titolo);
}

const std::vector<std::string> kTesteSorgenti = {"Contaminante", "Wss (cm)",  "Wvs (cm)",  "Lss (cm)",  "Wsp (cm)",
                                                 "Lsp (cm)",     "Sdsp (cm)", "Wvp (cm)", "Sw-w (cm)", "Sd-w (cm)"};

const std::vector<std::string> kLegendaItaliano = {
    "Wss = Larghezza della sorgente in suolo superficiale (cm)",
    "Wvs = Lunghezza della sorgente nella direzione del vento dominante nel suolo superficiale (cm)",
    "Lss = Lunghezza della sorgente nella direzione della falda nel suolo superficiale (cm)",
    "Wsp = Larghezza della sorgente in suolo profondo (cm)",
    "Lsp = Lunghezza della sorgente in suolo profondo nella direzione della falda  (cm)",
    "Sdsp = Spessore della sorgente in suolo profondo (cm)",
    "Wvp = Lunghezza della sorgente nel Suolo Profondo in direzione del vento dominante  (cm)",
    "Sw-w = Larghezza della sorgente in falda  (cm)",
    "Sd-w = Spessore della sorgente in falda  (cm)"};
const std::vector<std::string> kLegendaInglese = {
    "Wss = Source width in s.s. (cm)",
    "Wvs = Source length in the direction of the main wind s.s. (cm)",
    "Lss = Source length in the direction of groundwater flow s.s. (cm)",
    "Wsp = Source width in d.s. (cm)",
    "Lsp = Source length in the direction of groundwater flow d.s. (cm)",
    "Sdsp = Source tickness in d.s. (cm)",
    "Wvp = Source length in the direction of the main wind d.s. (cm)",
    "Sw-w = Source width in groundwater (cm)",
    "Sd-w = Source tickness in groundwater (cm)"};

}  // namespace

ReportStampa ReportRiepilogo(const std::string& percorsoProgetto, const std::string& codiceArea,
                             const std::string& zonaRiepilogo, int tipoVista, const std::string& titoloGriglia,
                             const GrigliaTesti& parametri) {
    // Only view 3 gets the landscape layout; any other value, including 4, gets portrait.
    const bool chimicoFisica = tipoVista == kVistaChimicoFisica;
    ReportStampa report;
    report.orientamento = chimicoFisica ? kOrizzontale : kVerticale;
    report.intestazione = {"FILE : " + percorsoProgetto,
                           "AREA : " + codiceArea + "   " + zonaRiepilogo + " - " + titoloGriglia};
    const int colonne = ColonneDi(parametri);
    report.tabella = TabellaDaTesti(parametri,
                                    chimicoFisica ? PosizioniColonne(colonne, 400, {3000, 1000, 1000, 1200})
                                                  : PosizioniColonne(colonne, 400, {3000, 2000}),
                                    8);
    // The chemical-physical view's last column holds whether Kd may be edited: the window
    // hides it and only its empty head is printed.
    if (chimicoFisica && colonne > 0)
        for (RigaStampa& riga : report.tabella.corpo)
            riga.celle.resize(static_cast<std::size_t>(colonne - 1));
    return report;
}

ReportStampa ReportPannelloParametri(const TestataReport& testata, const std::string& titolo,
                                     const GrigliaTesti& parametri) {
    ReportStampa report;
    report.orientamento = kVerticale;
    report.intestazione = {RigaFile(testata.casellaProgetto), RigaTitoloArea(testata, titolo)};
    report.tabella = TabellaPannello(parametri);
    return report;
}

ReportTerreno ReportZoneTerreno(const TestataReport& testata, const std::string& titolo, const GrigliaTesti& insatura,
                                const GrigliaTesti& satura) {
    ReportTerreno terreno;
    // The unsaturated part takes the whole report, header included. The saturated part is only a
    // table, because it prints below it on the same run.
    terreno.insatura = ReportPannelloParametri(testata, titolo, insatura);
    // The yTesta and yCorpo set here are replaced by DisegnaReportTerreno once the first table has
    // been drawn.
    terreno.satura = TabellaPannello(satura);
    return terreno;
}

ReportSorgenti ReportZoneSorgenti(const TestataReport& testata, const std::string& titolo,
                                  const GrigliaTesti& dimensioni) {
    ReportSorgenti sorgenti;
    ReportStampa& report = sorgenti.report;
    report.orientamento = kOrizzontale;
    report.intestazione = {RigaFile(testata.casellaProgetto), RigaTitoloArea(testata, titolo)};
    // The grid has no head row: the report's own head line goes over its first row.
    GrigliaTesti griglia = {kTesteSorgenti};
    griglia.insert(griglia.end(), dimensioni.begin(), dimensioni.end());
    // Ten positions, one per head, so grid columns past the tenth are not printed.
    report.tabella =
        TabellaDaTesti(griglia, PosizioniColonne(static_cast<int>(kTesteSorgenti.size()), 400, {2500, 1400}), 8);
    // The body starts at 2500 in place of the row TabellaDaTesti gives it.
    report.tabella.yCorpo = 2500;
    sorgenti.legenda = StampaInItaliano(testata.lingua) ? kLegendaItaliano : kLegendaInglese;
    return sorgenti;
}

void DisegnaReportTerreno(ReportSurface& carta, const ReportTerreno& report) {
    // This also sets the orientation and the header font, so the first section title prints in
    // that font.
    StampaIntestazione(carta, report.insatura.orientamento, report.insatura.intestazione);
    TitoloSezione(carta, kYTitoloInsatura, "ZONA INSATURA");
    StampaTabella(carta, report.insatura.tabella);
    // The second title keeps the table's typeface, in the header's size and weight.
    carta.setFontSize(12);
    carta.setFontBold(true);
    // currentY is where the first table ended, possibly on a later page if it broke. For example,
    // an end at 6000 puts the title at 6400.
    TitoloSezione(carta, carta.currentY() + kSopraTitoloSatura, "ZONA SATURA");
    // The copy is needed because the report is const and the positions depend on this run.
    TabellaStampa satura = report.satura;
    satura.yTesta = carta.currentY() + kSopraTestaSatura;
    // The head goes 300 below the line after the title, and the body 600 below the head.
    satura.yCorpo = satura.yTesta + kSopraCorpoSatura;
    StampaTabella(carta, satura);
}

void DisegnaReportSorgenti(ReportSurface& carta, const ReportSorgenti& report) {
    // The legend starts two lines below the table's last row, on whatever page that row ended.
    DisegnaReport(carta, report.report);
    carta.newLine();
    carta.newLine();
    for (const std::string& riga : report.legenda) {
        // X is set before every line, so each legend line starts at the legend's margin.
        carta.setCurrentX(kXLegenda);
        carta.printLine(riga);
    }
    carta.newLine();
}
