/*
 * Turns a window's grids and captions into a spreadsheet and hands it to the workbook writer,
 * inside a busy pointer, a progress and a closing message box. Each Esporta function wraps its
 * sheet builder in a lambda and passes it to MostraFoglio with a ContestoFoglio from
 * ContestoFoglioDi. MostraFoglio gives the lambda the two preparation stages of a TappeFoglio and
 * gives the writer that object's cell-and-close callback, so one count from 0 to 1000 runs through
 * reading, building, writing and closing. Any exception from preparing or writing is caught and
 * shown in a critical box once the progress has closed.
 */
#include "app/exchange/gui/CorniceFoglio.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <utility>

#include "app/common/IntestazioneDocumenti.h"
#include "app/common/gui/CasellaProgetto.h"
#include "app/common/ProgramState.h"
#include "app/store/ModelloProgetto.h"
#include "platform/sheet/ShowWorkbook.h"
#include "platform/system/TempFiles.h"
#include "platform/ui/DesktopOpener.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/GridView.h"
#include "platform/ui/ProgressDialog.h"
#include "platform/ui/WaitCursor.h"

using platform::sheet::SheetModel;

namespace {

std::string S(const QString& testo) { return testo.toStdString(); }

// The one progress of an export, from the click to the closed file, in thousandths: reading
// the grid, building the sheet, writing its cells, closing the file, each its share of what it
// took in the program on the general summary of 100,000 points (3.3 s from the click to the
// first cell written, of them about a fifth reading the grid; 1.9 s writing and closing, a
// little more than half of it closing). It never goes back.
class TappeFoglio {
public:
    // The stages as places out of 1000: reading 0–120, building 120–600, writing cells 600–800,
    // closing the file 800–1000.
    static constexpr int kTotale = 1000;
    static constexpr int kFineLettura = 120;
    static constexpr int kFineCostruzione = 600;
    static constexpr int kFineCelle = 800;

    // segna(0) reports 0 of 1000 at once, so the progress starts empty before any stage reports.
    explicit TappeFoglio(platform::system::Progress& avanzamento)
        : avanzamento_(avanzamento), lettura_(*this, 0, kFineLettura),
          costruzione_(*this, kFineLettura, kFineCostruzione) {
        segna(0);
    }
    // Not copyable because the two Tappa members and the lambdas made by scrittura hold references
    // or a pointer to this very object.
    TappeFoglio(const TappeFoglio&) = delete;
    TappeFoglio& operator=(const TappeFoglio&) = delete;

    // The returned references point into this object, which must outlive the preparation that uses
    // them.
    AvanzamentoFoglio preparazione() { return {lettura_, costruzione_}; }

    // The writer's progress for a sheet of `celle` cells: the cells, then closing the file.
    platform::sheet::WriteProgress scrittura(std::size_t celle) {
        // Reports up to the cell count belong to the cells; later ones belong to closing. With
        // celle 5000 and totale 6000, fatte 2500 gives 600 + 200·2500/5000 = 700, and fatte 5500
        // gives 800 + 200·500/1000 = 900.
        return [this, celle](std::size_t fatte, std::size_t totale) {
            if (fatte <= celle)
                segna(tratto(kFineCostruzione, kFineCelle, fatte, celle));
            else
                segna(tratto(kFineCelle, kTotale, fatte - celle, totale - celle));
        };
    }

    // Picks the dialog text from the place: 599 is Preparazione, 600 is Scrittura, 800 and above
    // is Chiusura.
    static FaseFoglio fase(int posizione) {
        return posizione < kFineCostruzione ? FaseFoglio::Preparazione
               : posizione < kFineCelle     ? FaseFoglio::Scrittura
                                            : FaseFoglio::Chiusura;
    }

private:
    // One stage of the preparation, told as its place from `da` to `a`.
    class Tappa final : public platform::system::Progress {
    public:
        Tappa(TappeFoglio& tappe, int da, int a) : tappe_(tappe), da_(da), a_(a) {}
        // Negative counts are clamped to 0 before they become unsigned, so they read as the start
        // of the stage.
        bool advance(int fatte, int totale) override {
            tappe_.segna(tratto(da_, a_, static_cast<std::size_t>(std::max(fatte, 0)),
                                static_cast<std::size_t>(std::max(totale, 0))));
            return true;   // an export cannot stop half-way
        }

    private:
        TappeFoglio& tappe_;
        int da_;
        int a_;
    };

    // `fatte` of `totale` as a place from `da` to `a`; the start while the total is unknown.
    static int tratto(int da, int a, std::size_t fatte, std::size_t totale) {
        // A zero total would divide by zero, so it reports the start of the stage instead.
        if (totale == 0)
            return da;
        // min keeps overshooting counts at the end of the stage. With da 120, a 600, fatte 50 and
        // totale 100, the result is 120 + 480·0.5 = 360.
        return da + static_cast<int>(static_cast<double>(a - da) * std::min(fatte, totale) / totale);
    }

    void segna(int posizione) {
        // Keeps the largest place reported, so a stage that reports a lower count late never moves
        // the bar back.
        posizione_ = std::max(posizione_, posizione);
        avanzamento_.advance(posizione_, kTotale);
    }

    platform::system::Progress& avanzamento_;
    Tappa lettura_;
    Tappa costruzione_;
    int posizione_ = 0;
};

// The export cannot stop half-way, so the dialog has no Cancel.
platform::ui::ProgressDialog::Texts TestiAvanzamento(const std::string& lingua) {
    // lingua is captured by value because the text function outlives this call inside the dialog's
    // texts.
    const auto testo = [lingua](int fatte, int) {
        return QString::fromStdString(FoglioInScrittura(TappeFoglio::fase(fatte), lingua));
    };
    return {QString::fromUtf8(kNomeProgramma), testo, {}};
}

}  // namespace

GrigliaFoglio GrigliaDa(const platform::ui::GridView& griglia, platform::system::Progress* avanzamento) {
    // Filled in place: rows moved into a growing list leave the heap in pieces that slow every
    // allocation of the sheet built next.
    std::vector<std::vector<std::string>> righe(griglia.rows());
    std::vector<long> marche(griglia.rows());
    for (int r = 0; r < griglia.rows(); ++r) {
        // Row r is reported before it is read; the call after the loop brings the stage to its
        // end.
        if (avanzamento)
            avanzamento->advance(r, griglia.rows());
        righe[r].reserve(griglia.cols());
        for (int c = 0; c < griglia.cols(); ++c)
            righe[r].push_back(S(griglia.textMatrix(r, c)));
        // Each row's mark from the grid travels beside its texts in the same order.
        marche[r] = griglia.rowData(r);
    }
    if (avanzamento)
        avanzamento->advance(griglia.rows(), griglia.rows());
    return GrigliaFoglio(std::move(righe), std::move(marche));
}

// The project box comes from the program state, and code, description and owner come from the site
// record in the model.
IntestazioneFoglio IntestazioneFinestra(const ContestoFinestra& contesto, const QString& didascalia) {
    const ModelloProgetto& m = contesto.modello;
    return {CasellaProgetto(contesto.stato), m.CodiceArea, m.DescrizioneArea, m.ProprietarioArea, S(didascalia)};
}

SheetModel FoglioDaGriglia(EsportazioneFoglio esportazione, const platform::ui::GridView& griglia,
                           const IntestazioneFoglio& intestazione, const std::string& lingua) {
    // Without a progress, neither the reading nor the building is reported.
    return FoglioStandard(esportazione, GrigliaDa(griglia), intestazione, lingua);
}

SheetModel FoglioDaGriglia(EsportazioneFoglio esportazione, const platform::ui::GridView& griglia,
                           const IntestazioneFoglio& intestazione, const std::string& lingua,
                           const AvanzamentoFoglio& avanzamento) {
    return FoglioStandard(esportazione, GrigliaDa(griglia, &avanzamento.lettura), intestazione, lingua,
                          &avanzamento.costruzione);
}

ContestoFoglio ContestoFoglioDi(const ContestoFinestra& contesto, QWidget* finestra) {
    // Built on the first call and shared by every later call; it is used only when the context
    // carries no opener.
    static platform::ui::QtDesktopOpener desktop;
    platform::ui::DesktopOpener& apritore = contesto.apritore ? *contesto.apritore : desktop;
    return {contesto.dialogs, apritore, contesto.stato.Lingua, contesto.stato.SeparatoreDecimale, finestra};
}

bool MostraFoglio(const std::function<SheetModel(const AvanzamentoFoglio&)>& prepara,
                  const ContestoFoglio& contesto) {
    using platform::ui::Dialogs;
    // Left empty when preparing or writing threw; that is how the failure is detected below.
    std::optional<platform::sheet::ShownWorkbook> mostrato;
    std::string testo;
    std::string dettagli;
    {
        // The busy pointer and the progress go before any message of the export's end.
        const platform::ui::WaitCursor attesa;
        platform::ui::ProgressDialog dialogo(contesto.finestra, TestiAvanzamento(contesto.lingua));
        // An explicit progress in the context replaces the dialog, which is then never fed.
        TappeFoglio tappe(contesto.avanzamento ? *contesto.avanzamento : dialogo);
        try {
            SheetModel foglio = prepara(tappe.preparazione());
            // The cell count is read before the sheet is moved into the writer.
            const auto scrittura = tappe.scrittura(foglio.cells().size());
            // The sheet is moved, so its memory belongs to the writer from here on.
            mostrato = platform::sheet::showWorkbook(std::move(foglio), contesto.apritore, contesto.separatore,
                                                     QDateTime::currentDateTime(), scrittura);
        } catch (const std::exception& e) {
            // The message is built while the exception is still in hand; the box waits until the
            // inner scope has closed the dialog and the wait cursor.
            testo = FoglioNonScritto(contesto.lingua, platform::system::tempFolder(), e);
            dettagli = e.what();
        }
    }
    if (!mostrato) {
        contesto.dialogs.message(contesto.finestra, QString::fromStdString(testo), kNomeProgramma,
                                 Dialogs::Icon::Critical, Dialogs::Buttons::Ok, QString::fromStdString(dettagli));
        return false;
    }
    // A workbook that was written but not opened still counts as success: a warning names its path
    // and the call returns true.
    const std::string messaggio = mostrato->opened ? FoglioScritto(contesto.lingua, mostrato->path)
                                                   : FoglioNonAperto(contesto.lingua, mostrato->path);
    contesto.dialogs.message(contesto.finestra, QString::fromStdString(messaggio), kNomeProgramma,
                             mostrato->opened ? Dialogs::Icon::Information : Dialogs::Icon::Warning);
    return true;
}

bool EsportaFoglio(EsportazioneFoglio esportazione, const platform::ui::GridView& griglia,
                   const IntestazioneFoglio& intestazione, const ContestoFoglio& contesto) {
    // The lambda captures by reference, which holds because MostraFoglio calls it before
    // returning.
    return MostraFoglio(
        [&](const AvanzamentoFoglio& avanzamento) {
            return FoglioDaGriglia(esportazione, griglia, intestazione, contesto.lingua, avanzamento);
        },
        contesto);
}

bool EsportaFoglio(EsportazioneFoglio esportazione, const platform::ui::GridView& griglia, const QString& didascalia,
                   const ContestoFinestra& contesto, QWidget* finestra) {
    return EsportaFoglio(esportazione, griglia, IntestazioneFinestra(contesto, didascalia),
                         ContestoFoglioDi(contesto, finestra));
}

bool EsportaFoglioContaminanti(FoglioContaminanti quale, const platform::ui::GridView& griglia,
                               const VistaContaminanti& vista, const ContestoFinestra& contesto, QWidget* finestra) {
    // Built once, so the sheet uses the same language and separator as the messages.
    const ContestoFoglio c = ContestoFoglioDi(contesto, finestra);
    return MostraFoglio(
        [&](const AvanzamentoFoglio& avanzamento) {
            // The header carries no caption here.
            return FoglioContaminantiPunti(quale, GrigliaDa(griglia, &avanzamento.lettura), vista,
                                           IntestazioneFinestra(contesto), contesto.modello, c.lingua, c.separatore,
                                           &avanzamento.costruzione);
        },
        c);
}

bool EsportaTerrenoAcquifero(const platform::ui::GridView& insatura, const platform::ui::GridView& satura,
                             const QString& titolo, const ContestoFinestra& contesto, QWidget* finestra) {
    // These exports ignore the stages they are handed, so the progress stays at 0 until the writer
    // reports its first cells.
    return MostraFoglio(
        [&](const AvanzamentoFoglio&) {
            return FoglioTerrenoAcquifero(GrigliaDa(insatura), GrigliaDa(satura),
                                          IntestazioneFinestra(contesto, titolo));
        },
        ContestoFoglioDi(contesto, finestra));
}

bool EsportaZoneSorgenti(const platform::ui::GridView& sorgenti, const std::array<QString, 9>& simboli,
                         const QString& titolo, const ContestoFinestra& contesto, QWidget* finestra) {
    // The captions are converted once, outside the preparation.
    std::array<std::string, 9> testi;
    for (std::size_t i = 0; i < simboli.size(); ++i)
        testi[i] = S(simboli[i]);
    return MostraFoglio(
        [&](const AvanzamentoFoglio&) {
            return FoglioZoneSorgenti(GrigliaDa(sorgenti), testi, IntestazioneFinestra(contesto, titolo));
        },
        ContestoFoglioDi(contesto, finestra));
}

bool EsportaRiepilogoParametri(const platform::ui::GridView& griglia, const QString& titoloGriglia,
                               const ContestoFinestra& contesto, QWidget* finestra) {
    return MostraFoglio(
        [&](const AvanzamentoFoglio&) {
            // This sheet takes no site header, only the summary zone from the state and the grid's
            // title.
            return FoglioRiepilogoParametri(GrigliaDa(griglia), contesto.stato.ZonaRiepilogo, S(titoloGriglia));
        },
        ContestoFoglioDi(contesto, finestra));
}

bool EsportaRischiIdrocarburi(const platform::ui::GridView& leggere, const platform::ui::GridView& pesanti,
                              PercorsoIdrocarburi percorso, RecettoreIdrocarburi recettore, const QString& titolo,
                              const ContestoFinestra& contesto, QWidget* finestra) {
    return MostraFoglio(
        [&](const AvanzamentoFoglio&) {
            return FoglioRischiIdrocarburi(GrigliaDa(leggere), GrigliaDa(pesanti), percorso, recettore,
                                           IntestazioneFinestra(contesto, titolo));
        },
        ContestoFoglioDi(contesto, finestra));
}
