/*
 * Implements the print frame. Stampa asks for confirmation, then opens the default printer or a
 * PDF file chosen through filePdf. It wraps the surface in a ProgressSurface so that each page
 * reports progress, runs the drawing callback and ends the document. The failure text and cause
 * come either from the surface or from a caught exception, and one message box reports them with
 * the raw text as details. TestiGriglia and TabellaDaGriglia take a snapshot of a grid's texts, so
 * reports are built from plain data rather than from the live control.
 */
#include "app/reports/gui/CorniceStampa.h"

#include <QString>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "app/common/IntestazioneDocumenti.h"
#include "platform/print/Printers.h"
#include "platform/print/ProgressSurface.h"
#include "platform/print/ReportSurface.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/GridView.h"
#include "platform/ui/ProgressDialog.h"

using platform::print::ReportSurface;
using platform::ui::Dialogs;

namespace {

// Returns nullopt when the user cancels, picks an empty name or declines to overwrite an existing
// file. Stampa then returns false without any message.
std::optional<QString> filePdf(const ContestoStampa& contesto) {
    Dialogs::FileRequest richiesta;
    richiesta.title = QString::fromStdString(SceltaFilePdf(contesto.lingua));
    richiesta.filterDescription = QStringLiteral("PDF (*.pdf)");
    richiesta.pattern = QStringLiteral("*.pdf");
    richiesta.defaultSuffix = QStringLiteral("pdf");
    const auto scelto = contesto.dialogs.saveFile(contesto.finestra, richiesta);
    if (!scelto || scelto->isEmpty())
        return std::nullopt;
    // A name the system cannot follow (a loop of links) is no file to ask about: the write
    // that follows says why it cannot be made.
    std::error_code unreadable;
    // The overload taking an error_code does not throw; on an error it returns false, so no
    // overwrite question is asked.
    if (std::filesystem::exists(scelto->toStdString(), unreadable) &&
        contesto.dialogs.message(contesto.finestra,
                                 QString::fromStdString(DomandaSovrascriverePdf(contesto.lingua)),
                                 kNomeProgramma, Dialogs::Icon::Question, Dialogs::Buttons::YesNo) != Dialogs::Answer::Yes)
        return std::nullopt;
    return scelto;
}

// The page label ignores its second argument and shows only the count of pages done.
platform::ui::ProgressDialog::Texts testiAvanzamento(const std::string& lingua) {
    return {kNomeProgramma,
            [lingua](int pagine, int) { return QString::fromStdString(StampaInCorso(lingua, pagine)); },
            QString::fromStdString(AnnullaStampa(lingua))};
}

}  // namespace

GrigliaTesti TestiGriglia(const platform::ui::GridView& griglia) {
    // A negative row count gives an empty result. Each row gets cols() cells, so every row is
    // empty when cols() is 0 or less.
    GrigliaTesti testi(static_cast<std::size_t>(std::max(griglia.rows(), 0)));
    for (int r = 0; r < griglia.rows(); ++r)
        for (int c = 0; c < griglia.cols(); ++c)
            testi[r].push_back(griglia.textMatrix(r, c).toStdString());
    return testi;
}

TabellaStampa TabellaDaGriglia(const platform::ui::GridView& griglia, std::vector<int> x, float dimensione) {
    return TabellaDaTesti(TestiGriglia(griglia), std::move(x), dimensione);
}

bool Stampa(const ContestoStampa& contesto, const std::function<void(ReportSurface&)>& disegna) {
    if (contesto.dialogs.message(contesto.finestra, QString::fromStdString(DomandaStampa(contesto.lingua)),
                                 kNomeProgramma, Dialogs::Icon::Question,
                                 Dialogs::Buttons::YesNo) != Dialogs::Answer::Yes)
        return false;
    std::string guasto;        // the failure's own text, for the details
    std::error_code causa;
    std::string pdfScelto;
    // Exceptions from opening the surface, drawing or ending the document all land in the handlers
    // below.
    try {
        std::shared_ptr<ReportSurface> carta;
        if (contesto.stampanti.hasDefaultPrinter()) {
            carta = contesto.stampanti.openDefaultPrinter();
        } else {
            const auto pdf = filePdf(contesto);
            if (!pdf)
                return false;
            pdfScelto = pdf->toStdString();
            carta = contesto.stampanti.openPdfFile(pdfScelto);
        }
        // A null surface becomes a runtime_error with no error code, so MotivoStampa uses the
        // printer wording.
        if (!carta)
            throw std::runtime_error("The printer could not be opened");
        std::optional<platform::ui::ProgressDialog> finestraAvanzamento;
        // The frame's own dialog is made only when the caller supplies no Progress. The optional
        // keeps it alive until after endDoc.
        if (!contesto.avanzamento)
            finestraAvanzamento.emplace(contesto.finestra, testiAvanzamento(contesto.lingua));
        platform::print::ProgressSurface pagine(*carta, contesto.avanzamento ? *contesto.avanzamento
                                                                             : *finestraAvanzamento);
        disegna(pagine);
        // The failure and its cause are read only after endDoc, so they cover the whole document,
        // including its end.
        pagine.endDoc();
        guasto = carta->failure();
        causa = carta->failureCause();
    } catch (const platform::print::PrintCancelled&) {
        // The surface went without its end: the document is dropped and an old file stays.
        return false;
    } catch (const std::system_error& e) {
        guasto = e.what();
        causa = e.code();
    } catch (const std::exception& e) {
        guasto = e.what();
    }
    if (guasto.empty())
        return true;
    // pdfScelto is still empty when printing to a printer, which selects the printer wording.
    const std::string testo = StampaNonRiuscita(contesto.lingua, MotivoStampa(contesto.lingua, pdfScelto, causa));
    contesto.dialogs.message(contesto.finestra, QString::fromStdString(testo), kNomeProgramma,
                             Dialogs::Icon::Critical, Dialogs::Buttons::Ok, QString::fromStdString(guasto));
    return false;
}

bool StampaReport(const ContestoStampa& contesto, const ReportStampa& report) {
    // The lambda captures `report` by reference, which is valid because Stampa runs it before
    // returning.
    return Stampa(contesto, [&](ReportSurface& carta) { DisegnaReport(carta, report); });
}
