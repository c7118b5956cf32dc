/*
 * Builds the point-contamination report as data for the drawing code: portrait, three header lines
 * and the contaminants grid as a size-8 table. The column positions come from a fixed list cut to
 * the grid's column count less two, and summary rows whose first cell names a zone or point are
 * flagged bold.
 */
#include "app/reports/ReportContaminazione.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "app/common/IntestazioneDocumenti.h"

namespace {

// The summary's zone and point rows, in Italian and in English, in any letter case.
bool RigaDiTitolo(std::string primaCella) {
    // The copy is upper-cased, so "Zona", "zona" and "ZONA" all match; the cast to unsigned char
    // keeps toupper defined for bytes above 127.
    std::transform(primaCella.begin(), primaCella.end(), primaCella.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
    static const std::array<std::string, 4> titoli = {"ZONA", "PUNTO", "ZONE", "POINT"};
    return std::find(titoli.begin(), titoli.end(), primaCella) != titoli.end();
}

}  // namespace

ReportStampa ReportContaminazione(const TestataReport& testata, const std::string& codiceZonaVista,
                                  const std::string& didascalia, const GrigliaTesti& contaminanti) {
    ReportStampa report;
    report.orientamento = kVerticale;
    const char* zona = StampaInItaliano(testata.lingua) ? "   ZONA : " : "   ZONE : ";
    report.intestazione = {RigaFile(testata.casellaProgetto), "AREA : " + testata.codiceArea + zona + codiceZonaVista,
                           didascalia};
    std::vector<int> x = {400, 1400, 3400, 5200, 7050, 8400, 9800};
    // Only x.size() columns print. A 9-column grid gives clamp(7, 0, 7) = 7 positions; a 5-column
    // grid gives 3, so columns 3 and 4 are left out. A grid of 0 or 1 columns gives 0, never a
    // negative size.
    x.resize(static_cast<std::size_t>(std::clamp(ColonneDi(contaminanti) - 2, 0, static_cast<int>(x.size()))));
    report.tabella = TabellaDaTesti(contaminanti, x, 8);
    for (RigaStampa& riga : report.tabella.corpo)
        riga.grassetto = !riga.celle.empty() && RigaDiTitolo(riga.celle[0]);
    return report;
}
