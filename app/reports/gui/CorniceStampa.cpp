#include "app/reports/gui/CorniceStampa.h"

#include <QString>
#include <algorithm>
#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>

#include "app/common/IntestazioneDocumenti.h"
#include "platform/print/Printers.h"
#include "platform/print/ReportSurface.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/GridView.h"

using platform::print::ReportSurface;
using platform::ui::Dialogs;

namespace {

RigaStampa rigaDellaGriglia(const platform::ui::GridView& griglia, int r, std::size_t colonne) {
    RigaStampa riga;
    for (std::size_t c = 0; c < colonne; ++c)
        riga.celle.push_back(griglia.textMatrix(r, static_cast<int>(c)).toStdString());
    return riga;
}

void stampaRiga(ReportSurface& carta, const std::vector<int>& x, const RigaStampa& riga) {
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

void nuovaPagina(ReportSurface& carta, const TabellaStampa& tabella) {
    carta.newPage();
    carta.setFontBold(true);
    carta.setCurrentY(kYTestaPagineSeguenti);
    stampaTesta(carta, tabella);
    carta.newLine();
    carta.newLine();
    carta.setFontBold(false);
}

std::optional<QString> filePdf(const ContestoStampa& contesto) {
    Dialogs::FileRequest richiesta;
    richiesta.title = QString::fromStdString(SceltaFilePdf(contesto.lingua));
    richiesta.filterDescription = QStringLiteral("PDF (*.pdf)");
    richiesta.pattern = QStringLiteral("*.pdf");
    richiesta.defaultSuffix = QStringLiteral("pdf");
    const auto scelto = contesto.dialogs.saveFile(contesto.finestra, richiesta);
    if (!scelto || scelto->isEmpty())
        return std::nullopt;
    if (std::filesystem::exists(scelto->toStdString()) &&
        contesto.dialogs.message(contesto.finestra,
                                 QString::fromStdString(DomandaSovrascriverePdf(contesto.lingua)),
                                 kNomeProgramma, Dialogs::Icon::Question, Dialogs::Buttons::YesNo) != Dialogs::Answer::Yes)
        return std::nullopt;
    return scelto;
}

}  // namespace

TabellaStampa TabellaDaGriglia(const platform::ui::GridView& griglia, std::vector<int> x, float dimensione) {
    TabellaStampa tabella;
    tabella.x = std::move(x);
    tabella.dimensione = dimensione;
    if (griglia.rows() > 0)
        tabella.testa.push_back(rigaDellaGriglia(griglia, 0, tabella.x.size()));
    for (int r = 1; r < griglia.rows(); ++r)
        tabella.corpo.push_back(rigaDellaGriglia(griglia, r, tabella.x.size()));
    return tabella;
}

void StampaIntestazione(ReportSurface& carta, int orientamento, const std::vector<std::string>& righe) {
    carta.setOrientation(orientamento);
    carta.setFontName("Arial");
    carta.setFontBold(true);
    carta.setFontItalic(false);
    carta.setFontSize(12);
    for (std::size_t i = 0; i < righe.size() && i < std::size(kYRigaIntestazione); ++i) {
        carta.setCurrentY(kYRigaIntestazione[i]);
        const double centro = (static_cast<double>(carta.width()) - carta.textWidth(righe[i])) / 2;
        // A line wider than the page starts at the margin rather than off the paper.
        carta.setCurrentX(static_cast<float>(std::max(0.0, centro)));
        carta.printLine(righe[i]);
    }
}

void StampaTabella(ReportSurface& carta, const TabellaStampa& tabella) {
    carta.setFontName(tabella.carattere);
    carta.setFontBold(true);
    carta.setFontSize(tabella.dimensione);
    carta.setCurrentY(tabella.yTesta);
    stampaTesta(carta, tabella);
    carta.setFontBold(false);
    carta.setCurrentY(tabella.yCorpo);
    const float fondo = static_cast<float>(carta.height()) - kFondoPagina;
    for (const RigaStampa& riga : tabella.corpo) {
        if (carta.currentY() > fondo)
            nuovaPagina(carta, tabella);
        if (riga.grassetto)
            carta.setFontBold(true);
        stampaRiga(carta, tabella.x, riga);
        carta.newLine();
        if (riga.grassetto)
            carta.setFontBold(false);
    }
}

void DisegnaReport(ReportSurface& carta, const ReportStampa& report) {
    StampaIntestazione(carta, report.orientamento, report.intestazione);
    StampaTabella(carta, report.tabella);
}

bool Stampa(const ContestoStampa& contesto, const std::function<void(ReportSurface&)>& disegna) {
    if (contesto.dialogs.message(contesto.finestra, QString::fromStdString(DomandaStampa(contesto.lingua)),
                                 kNomeProgramma, Dialogs::Icon::Question,
                                 Dialogs::Buttons::YesNo) != Dialogs::Answer::Yes)
        return false;
    std::string guasto;
    try {
        std::shared_ptr<ReportSurface> carta;
        if (contesto.stampanti.hasDefaultPrinter()) {
            carta = contesto.stampanti.openDefaultPrinter();
        } else {
            const auto pdf = filePdf(contesto);
            if (!pdf)
                return false;
            carta = contesto.stampanti.openPdfFile(pdf->toStdString());
        }
        disegna(*carta);
        carta->endDoc();
        guasto = carta->failure();
    } catch (const std::exception& e) {
        guasto = e.what();
    }
    if (guasto.empty())
        return true;
    contesto.dialogs.message(contesto.finestra, QString::fromStdString(StampaNonRiuscita(contesto.lingua, guasto)),
                             kNomeProgramma, Dialogs::Icon::Critical);
    return false;
}

bool StampaReport(const ContestoStampa& contesto, const ReportStampa& report) {
    return Stampa(contesto, [&](ReportSurface& carta) { DisegnaReport(carta, report); });
}
