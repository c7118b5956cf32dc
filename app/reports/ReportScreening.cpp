/*
 * Builds the level-1 screening and statistics reports as ReportStampa values for the drawing code.
 * Both put the site code and, in most cases, the zone in the second header line, with the zone
 * label in the report's language. The level-1 report swaps the window's head row for a fixed list
 * of 15 heads in Italian or English.
 */
#include "app/reports/ReportScreening.h"

#include "app/common/IntestazioneDocumenti.h"

namespace {

// The label is "ZONA" for Italian and "ZONE" otherwise; the code follows after a space.
std::string RigaAreaZona(const TestataReport& testata, const std::string& codiceZona) {
    return "AREA : " + testata.codiceArea + (StampaInItaliano(testata.lingua) ? "   ZONA : " : "   ZONE : ") + codiceZona;
}

const std::vector<std::string> kTesteLivello1Italiano = {
    "", "Descrizione", "Suolo mg/Kg s.s.", "Tipo limite", "V.Lim.", "Sup.", "Falda mg/l", "V.Lim.",
    "Sup.", "El. mg/l", "V.Lim.", "Sup.", "El>2mm", "V.Lim.", "Sup."};
const std::vector<std::string> kTesteLivello1Inglese = {
    "", "Description", "Soil mg/Kg s.s.", "Limit Type", "L.Val.", "Exc.", "Groundw. mg/l", "L.Val.",
    "Exc.", "L.T. mg/l", "L.Val", "Exc.", "L.T.>2mm", "L.Val", "Exc."};

}  // namespace

ReportStampa ReportLivello1(const TestataReport& testata, int riassuntivoGenerale, const std::string& codiceZonaVista,
                            const std::string& didascalia, const GrigliaTesti& superamenti) {
    ReportStampa report;
    report.orientamento = kOrizzontale;
    // Only the value 1 drops the zone; any other value prints area and zone.
    report.intestazione = {RigaFile(testata.casellaProgetto),
                           riassuntivoGenerale == 1 ? "AREA : " + testata.codiceArea
                                                    : RigaAreaZona(testata, codiceZonaVista),
                           didascalia};
    // The report's own heads in place of the window's row 0.
    GrigliaTesti griglia = superamenti.empty() ? GrigliaTesti(1) : superamenti;
    griglia[0] = StampaInItaliano(testata.lingua) ? kTesteLivello1Italiano : kTesteLivello1Inglese;
    report.tabella = TabellaDaTesti(
        griglia, PosizioniColonne(ColonneDi(superamenti), 400, {1000, 2000, 1400, 1500, 800, 850}), 8);
    return report;
}

ReportStampa ReportStatistiche(const TestataReport& testata, const std::string& codiceZonaVista,
                               const std::string& didascalia, const GrigliaTesti& statistiche) {
    ReportStampa report;
    report.orientamento = kVerticale;
    report.intestazione = {RigaFile(testata.casellaProgetto), RigaAreaZona(testata, codiceZonaVista), didascalia};
    report.tabella = TabellaDaTesti(
        statistiche, PosizioniColonne(ColonneDi(statistiche), 400, {1000, 2000, 1500, 1200, 1300}), 10);
    return report;
}
