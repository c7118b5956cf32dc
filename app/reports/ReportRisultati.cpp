/*
 * Builds the result-window reports, and draws the hydrocarbon report directly on the surface.
 * testaBreve maps long grid heads to short ones, looking first in the pathway map shared by both
 * risk reports and then in the map of the report in hand. reportRischi applies that mapping to the
 * head rows only. DisegnaRischiIdrocarburi prints the header and then two titled tables, placing
 * the second below wherever the first ended. It starts a new page if the second title and its head
 * would not fit.
 */
#include "app/reports/ReportRisultati.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <map>

#include "app/common/IntestazioneDocumenti.h"
#include "platform/print/ReportSurface.h"

using platform::print::ReportSurface;

namespace {

using TesteBrevi = std::map<std::string, std::string>;

// The pathway heads of soil and groundwater, the same in both reports.
const TesteBrevi kTestePercorsi = {
    {"Ingestione di suolo", "Ing.suo."},
    {"Contatto dermico", "Con.der."},
    {"Polvere indoor", "Pol.Ind"},
    {"Polvere all'aperto", "Pol.Out"},
    {"Vapori indoor suolo sup", "Vap.Ind.SS"},
    {"Vapori all'aperto suolo sup", "Vap.Out SS"},
    {"Vapori indoor suolo pro", "Vap.Ind.SP"},
    {"Vapori all'aperto suolo pro", "Vap.Out SP"},
    {"Vapori indoor dalla Falda", "Vap.Ind.Falda"},
    {"Vapori all'aperto dalla Falda", "Vap.Out Falda"},
    {"Soil ingestion", "Soil Ing."},
    {"Dermal contact", "Der.Con."},
    {"Indoor dust", "Ind.Dust"},
    {"Outdoor dust", "Out.Dust"},
    {"Indoor vapours from shallow soil", "Ind.Vap.SS"},
    {"Outdoor vapours from shallow soil", "Out.Vap.SS"},
    {"Indoor vapours from deep soil", "Ind.Vap.DS"},
    {"Outdoor vapours from deep soil", "Out.Vap.DS"},
    {"Indoor vapours from Groundwater", "Ind.Vap.Gr."},
    {"Outoor vapours from Groundwater", "Out.Vap.Gr."},
};

// The English shallow-soil totals read "SS" like the Italian ones: "SP" would name the
// deep soil.
const TesteBrevi kTesteRischi = {
    {"Vapori indoor dal prodotto", "Vap.Ind.Prod."},
    {"Vapori all'aperto dal prodotto", "Vap.Out Prod."},
    {"RISCHIO DAL SUOLO SUPERFICIALE", "RISCHIO SS"},
    {"RISCHIO DAL SUOLO PROFONDO", "RISCHIO SP"},
    {"RISCHIO DALLA FALDA", "RSICHIO F"},
    {"RISCHIO DAL PRODOTTO", "RISCHIO P"},
    {"Indoor vapours from free product", "Ind.Vap.Prod."},
    {"Outdoor vapours from free product", "Out.Vap.Prod."},
    {"RISK FROM SHALLOW SOIL", "RISK SS"},
    {"RISK FROM DEEP SOIL", "RISK DS"},
    {"RISK FROM GROUNDWATER", "RISK G."},
    {"RISK FROM FREE PRODUCT", "RISK P."},
};

// The product-vapour keys are the same as in kTesteRischi but the short texts differ, so the map
// passed to testaBreve decides which one prints.
const TesteBrevi kTesteHI = {
    {"Vapori indoor dal prodotto", "Vap.Ind.Pr."},
    {"Vapori all'aperto dal prodotto", "Vap.Out Pr."},
    {"HI DAL SUOLO SUPERFICIALE", "HI SS"},
    {"HI DAL SUOLO PROFONDO", "HI SP"},
    {"HI DALLA FALDA", "HI FALDA"},
    {"HI DAL PRODOTTO", "HI PROD."},
    {"Indoor vapours from free product", "Ind.Vap.Pr."},
    {"Outdoor vapours from free product", "Out.Vap.Pr."},
    {"HI FROM SHALLOW SOIL", "HI SS"},
    {"HI FROM DEEP SOIL", "HI DS"},
    {"HI FROM GROUNDWATER", "HI GR."},
    {"HI FROM FREE PRODUCT", "HI P."},
};

// The first match wins, and the pathway map is searched first. A head found in neither map, the
// empty head included, comes back unchanged.
std::string testaBreve(const TesteBrevi& proprie, const std::string& testa) {
    for (const TesteBrevi* tabella : {&kTestePercorsi, &proprie})
        if (const auto trovata = tabella->find(testa); trovata != tabella->end())
            return trovata->second;
    return testa;
}

std::string rigaArea(const SitoStampa& sito) { return "AREA : " + sito.codiceArea; }

// Landscape, size 6, column 0 at 400, column 1 at 2000 and 800 further for each column on.
ReportStampa reportRischi(const SitoStampa& sito, const std::string& riga3, const GrigliaTesti& griglia,
                          std::string (*breve)(const std::string&)) {
    ReportStampa report;
    report.orientamento = kOrizzontale;
    report.intestazione = {RigaFile(sito.casellaProgetto), rigaArea(sito), riga3};
    report.tabella = TabellaDaTesti(griglia, PosizioniColonne(ColonneDi(griglia), 400, {1600, 800}), 6);
    for (RigaStampa& testa : report.tabella.testa)
        for (std::string& cella : testa.celle)
            cella = breve(cella);
    return report;
}

// The hydrocarbon tables' head cells: the head, a blank and the fraction scheme.
constexpr const char* kSchemaColonna[] = {"MADEP", "MADEP", "TPH", "TPH", ""};
// The title, its head row 400 lower and the first body row 200 below that fit above the
// foot of the page, or the table starts on a new one.
constexpr float kSpazioTitoloETesta = 800;

// Each head cell gets a blank and the scheme of its column. A head "A" prints "A MADEP" in columns
// 0 and 1, "A TPH" in columns 2 and 3, and "A " from column 4 on, where the scheme is empty or the
// list has run out.
TabellaStampa tabellaIdrocarburi(const GrigliaTesti& griglia) {
    TabellaStampa tabella =
        TabellaDaTesti(griglia, PosizioniColonne(ColonneDi(griglia), 400, {2000, 1500, 2000, 1500}), 8);
    for (RigaStampa& testa : tabella.testa)
        for (std::size_t c = 0; c < testa.celle.size(); ++c)
            testa.celle[c] += std::string(" ") + (c < std::size(kSchemaColonna) ? kSchemaColonna[c] : "");
    return tabella;
}

}  // namespace

std::string TestaBreveRischi(const std::string& testa) { return testaBreve(kTesteRischi, testa); }
std::string TestaBreveHI(const std::string& testa) { return testaBreve(kTesteHI, testa); }

// Neither flag gives an empty string. Only lavoratori gives "Lavoratori", and both give "Residenti
// e Lavoratori".
std::string TestoRecettori(const std::string& lingua, bool residenti, bool lavoratori) {
    const bool italiano = StampaInItaliano(lingua);
    std::string testo;
    if (residenti)
        testo = italiano ? "Residenti" : "Resident";
    if (lavoratori)
        testo = testo.empty() ? (italiano ? "Lavoratori" : "Workers")
                              : testo + (italiano ? " e Lavoratori" : " and Workers");
    return testo;
}

ReportStampa ReportRischiCanc(const DatiRischiCanc& dati) {
    // With no receptor selected, the third line ends in " - ".
    const std::string riga3 =
        dati.didascalia + " - " + TestoRecettori(dati.lingua, dati.selResidenti, dati.selLavoratori);
    return reportRischi(dati.sito, riga3, dati.griglia, TestaBreveRischi);
}

ReportStampa ReportRischiNonCanc(const DatiReportRisultato& dati) {
    return reportRischi(dati.sito, dati.didascalia, dati.griglia, TestaBreveHI);
}

ReportStampa ReportCRA(const DatiReportRisultato& dati) {
    // Ten units, the first empty, over the name column.
    static const std::vector<std::string> kUnita = {"",     "mg/Kg", "mg/Kg", "mg/l", "mg/Kg",
                                                    "mg/Kg", "mg/l",  "mg/Kg", "mg/l", "mg/l"};
    ReportStampa report;
    report.orientamento = kVerticale;
    report.intestazione = {RigaFile(dati.sito.casellaProgetto), rigaArea(dati.sito), dati.didascalia};
    report.tabella = TabellaDaTesti(dati.griglia, PosizioniColonne(ColonneDi(dati.griglia), 400, {2000, 1000}), 8);
    // The column count is taken from the positions, which follow the grid's longest row.
    const std::size_t colonne = report.tabella.x.size();
    RigaStampa unita;
    // The units row is cut to the table's columns. Columns past the tenth get no unit cell.
    unita.celle.assign(kUnita.begin(), kUnita.begin() + static_cast<std::ptrdiff_t>(std::min(colonne, kUnita.size())));
    // The units row is pushed after row 0, so it becomes the second row of the head block and is
    // repeated with it on every new page.
    report.tabella.testa.push_back(unita);
    // The units row takes the line under the head row; the body starts lower than usual.
    report.tabella.yCorpo = 2500;
    return report;
}

ReportStampa ReportHIFalda(const DatiReportRisultato& dati) {
    ReportStampa report;
    report.orientamento = kVerticale;
    // This report's own first line spells its label in capitals.
    report.intestazione = {"FILE : " + dati.sito.casellaProgetto + "      " + kNomeProgramma, rigaArea(dati.sito),
                           dati.didascalia};
    // The columns start at 800 here, where the other result reports start at 400.
    report.tabella = TabellaDaTesti(dati.griglia, PosizioniColonne(ColonneDi(dati.griglia), 800, {2500, 1800}), 8);
    return report;
}

void DisegnaRischiIdrocarburi(ReportSurface& carta, const DatiRischiIdrocarburi& dati) {
    // Lines 2 and 3 are the same in both languages but for the window's own title.
    StampaIntestazione(carta, kOrizzontale,
                       {RigaFile(dati.sito.casellaProgetto),
                        rigaArea(dati.sito) + " - ZONA : " + dati.codiceZonaVista,
                        dati.titolo + " " + TestoPercorsoIdrocarburi(dati.percorso) + " - " + TestoRecettoreIdrocarburi(dati.recettore)});
    // The section titles print in this font. The tables are drawn by StampaTabella with their own
    // font.
    carta.setFontName("Times New Roman");

    struct Passo {
        // A reference into dati, which must outlive this loop; it does, since this is one call.
        const GrigliaTesti& griglia;
        const char* titolo;
    };
    const Passo passi[] = {{dati.leggeri, "C<12"}, {dati.pesanti, "C>12"}};
    float inizio = 0;
    for (const Passo& passo : passi) {
        const bool primo = &passo == &passi[0];
        TabellaStampa tabella = tabellaIdrocarburi(passo.griglia);
        // Bold 8 is set again on each pass because the previous StampaTabella may have changed the
        // font.
        carta.setFontBold(true);
        carta.setFontSize(8);
        if (primo) {
            inizio = kYTesta;
        } else if (inizio + kSpazioTitoloETesta > FondoPagina(carta)) {
            carta.newPage();
            inizio = kYTestaPagineSeguenti;
        }
        carta.setCurrentY(inizio);
        carta.setCurrentX(400);
        carta.printLine(passo.titolo);
        // The first table keeps the frame's places; the second follows its title.
        tabella.yTesta = primo ? 2200 : carta.currentY() + 400;
        // The second body starts 200 below its head, where the first uses the frame's fixed body
        // row.
        tabella.yCorpo = primo ? kYCorpo : tabella.yTesta + 200;
        StampaTabella(carta, tabella);
        // The 400 gap after the first table is what the page-fit check on the next pass measures
        // from.
        inizio = carta.currentY() + 400;
    }
}
