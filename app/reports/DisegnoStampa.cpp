/*
 * Lays tables of texts out on a ReportSurface. TabellaDaTesti splits a grid into a head row and
 * body rows, each cut to the number of column positions. DisegnaReport prints the centred bold
 * header lines, then the table: the bold head at yTesta and the body from yCorpo. Before each body
 * row, StampaTabella starts a new page with the head repeated once the current y has passed the
 * page's bottom margin.
 */
#include "app/reports/DisegnoStampa.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

#include "platform/print/ReportSurface.h"

using platform::print::ReportSurface;

namespace {

void stampaRiga(ReportSurface& carta, const std::vector<int>& x, const RigaStampa& riga) {
    // Each column position gets one print; missing cells print as empty text, and cells past the
    // last position are dropped.
    for (std::size_t c = 0; c < x.size(); ++c) {
        carta.setCurrentX(static_cast<float>(x[c]));
        carta.print(c < riga.celle.size() ? riga.celle[c] : std::string());
    }
}

// The head rows one line apart; the last one ends without a line end.
void stampaTesta(ReportSurface& carta, const TabellaStampa& tabella) {
    for (std::size_t i = 0; i < tabella.testa.size(); ++i) {
        if (i > 0)
            carta.newLine();
        stampaRiga(carta, tabella.x, tabella.testa[i]);
    }
}

RigaStampa rigaDi(const std::vector<std::string>& celle, std::size_t colonne) {
    RigaStampa riga;
    // The row is cut to `colonne`: five cells with three positions keep the first three, while two
    // cells stay two.
    riga.celle.assign(celle.begin(), celle.begin() + static_cast<std::ptrdiff_t>(std::min(colonne, celle.size())));
    return riga;
}

}  // namespace

TabellaStampa TabellaDaTesti(const GrigliaTesti& griglia, std::vector<int> x, float dimensione) {
    TabellaStampa tabella;
    tabella.x = std::move(x);
    tabella.dimensione = dimensione;
    if (!griglia.empty())
        tabella.testa.push_back(rigaDi(griglia[0], tabella.x.size()));
    for (std::size_t r = 1; r < griglia.size(); ++r)
        tabella.corpo.push_back(rigaDi(griglia[r], tabella.x.size()));
    return tabella;
}

int ColonneDi(const GrigliaTesti& griglia) {
    std::size_t colonne = 0;
    // The widest row sets the count, so ragged rows count at their longest.
    for (const auto& riga : griglia)
        colonne = std::max(colonne, riga.size());
    return static_cast<int>(colonne);
}

void StampaIntestazione(ReportSurface& carta, int orientamento, const std::vector<std::string>& righe) {
    carta.setOrientation(orientamento);
    carta.setFontName("Arial");
    carta.setFontBold(true);
    carta.setFontItalic(false);
    carta.setFontSize(12);
    // Lines beyond the entries of kYRigaIntestazione are not printed.
    for (std::size_t i = 0; i < righe.size() && i < std::size(kYRigaIntestazione); ++i) {
        carta.setCurrentY(kYRigaIntestazione[i]);
        // For example, a width of 11000 and text 3000 wide give x = 4000.
        const double centro = (static_cast<double>(carta.width()) - carta.textWidth(righe[i])) / 2;
        // A line wider than the page starts at the margin rather than off the paper.
        carta.setCurrentX(static_cast<float>(std::max(0.0, centro)));
        carta.printLine(righe[i]);
    }
}

float FondoPagina(const ReportSurface& carta) { return static_cast<float>(carta.height()) - kFondoPagina; }

void NuovaPaginaConTesta(ReportSurface& carta, const TabellaStampa& tabella) {
    carta.newPage();
    carta.setFontBold(true);
    carta.setCurrentY(kYTestaPagineSeguenti);
    stampaTesta(carta, tabella);
    // Two line ends leave a blank line between the repeated head and the body.
    carta.newLine();
    carta.newLine();
    carta.setFontBold(false);
}

void StampaTabella(ReportSurface& carta, const TabellaStampa& tabella) {
    carta.setFontName(tabella.carattere);
    carta.setFontBold(true);
    carta.setFontSize(tabella.dimensione);
    carta.setCurrentY(tabella.yTesta);
    stampaTesta(carta, tabella);
    carta.setFontBold(false);
    carta.setCurrentY(tabella.yCorpo);
    const float fondo = FondoPagina(carta);
    for (const RigaStampa& riga : tabella.corpo) {
        // The check comes before each row, so a row that starts above the bottom is printed whole
        // on the current page.
        if (carta.currentY() > fondo)
            NuovaPaginaConTesta(carta, tabella);
        if (riga.grassetto)
            carta.setFontBold(true);
        stampaRiga(carta, tabella.x, riga);
        carta.newLine();
        // The font goes back to regular, so only this row is bold.
        if (riga.grassetto)
            carta.setFontBold(false);
    }
}

void DisegnaReport(ReportSurface& carta, const ReportStampa& report) {
    StampaIntestazione(carta, report.orientamento, report.intestazione);
    StampaTabella(carta, report.tabella);
}
