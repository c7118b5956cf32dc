#include "app/exchange/gui/CorniceFoglio.h"

#include <filesystem>
#include <optional>

#include "app/common/IntestazioneDocumenti.h"
#include "app/common/gui/CasellaProgetto.h"
#include "app/common/ProgramState.h"
#include "app/store/ModelloProgetto.h"
#include "platform/sheet/ShowWorkbook.h"
#include "platform/ui/DesktopOpener.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/GridView.h"
#include "platform/ui/ProgressDialog.h"
#include "platform/ui/WaitCursor.h"

using platform::sheet::SheetModel;

namespace {

std::string S(const QString& testo) { return testo.toStdString(); }

// The progress of an export, in hundredths of the writing; the export cannot stop half-way,
// so the dialog has no Cancel.
platform::ui::ProgressDialog::Texts TestiAvanzamento(const std::string& lingua) {
    const QString testo = QString::fromStdString(FoglioInScrittura(lingua));
    return {QString::fromUtf8(kNomeProgramma), [testo](int, int) { return testo; }, {}};
}

platform::sheet::WriteProgress Passo(platform::ui::ProgressDialog& avanzamento) {
    constexpr int kPassi = 100;
    return [&avanzamento](std::size_t scritte, std::size_t totale) {
        avanzamento.advance(totale == 0 ? kPassi : static_cast<int>(scritte * kPassi / totale), kPassi);
    };
}

}  // namespace

GrigliaFoglio GrigliaDa(const platform::ui::GridView& griglia) {
    GrigliaFoglio copia;
    copia.righe.resize(griglia.rows());
    copia.marche.resize(griglia.rows());
    for (int r = 0; r < griglia.rows(); ++r) {
        copia.righe[r].reserve(griglia.cols());
        for (int c = 0; c < griglia.cols(); ++c)
            copia.righe[r].push_back(S(griglia.textMatrix(r, c)));
        copia.marche[r] = griglia.rowData(r);
    }
    return copia;
}

IntestazioneFoglio IntestazioneFinestra(const ContestoFinestra& contesto, const QString& didascalia) {
    const ModelloProgetto& m = contesto.modello;
    return {CasellaProgetto(contesto.stato), m.CodiceArea, m.DescrizioneArea, m.ProprietarioArea, S(didascalia)};
}

SheetModel FoglioDaGriglia(EsportazioneFoglio esportazione, const platform::ui::GridView& griglia,
                           const IntestazioneFoglio& intestazione, const std::string& lingua) {
    return FoglioStandard(esportazione, GrigliaDa(griglia), intestazione, lingua);
}

ContestoFoglio ContestoFoglioDi(const ContestoFinestra& contesto, QWidget* finestra) {
    static platform::ui::QtDesktopOpener desktop;
    platform::ui::DesktopOpener& apritore = contesto.apritore ? *contesto.apritore : desktop;
    return {contesto.dialogs, apritore, contesto.stato.Lingua, contesto.stato.SeparatoreDecimale, finestra};
}

bool MostraFoglio(const std::function<SheetModel()>& prepara, const ContestoFoglio& contesto) {
    using platform::ui::Dialogs;
    std::optional<platform::sheet::ShownWorkbook> mostrato;
    std::string errore;
    {
        // The busy pointer and the progress go before any message of the export's end.
        const platform::ui::WaitCursor attesa;
        platform::ui::ProgressDialog avanzamento(contesto.finestra, TestiAvanzamento(contesto.lingua));
        try {
            mostrato = platform::sheet::showWorkbook(prepara(), contesto.apritore, contesto.separatore,
                                                     QDateTime::currentDateTime(), Passo(avanzamento));
        } catch (const std::exception& e) {
            errore = e.what();
        }
    }
    if (!mostrato) {
        contesto.dialogs.message(contesto.finestra, QString::fromStdString(FoglioNonScritto(contesto.lingua, errore)),
                                 kNomeProgramma, Dialogs::Icon::Critical);
        return false;
    }
    const std::string messaggio = mostrato->opened ? FoglioScritto(contesto.lingua, mostrato->path)
                                                   : FoglioNonAperto(contesto.lingua, mostrato->path);
    contesto.dialogs.message(contesto.finestra, QString::fromStdString(messaggio), kNomeProgramma,
                             mostrato->opened ? Dialogs::Icon::Information : Dialogs::Icon::Warning);
    return true;
}

bool EsportaFoglio(EsportazioneFoglio esportazione, const platform::ui::GridView& griglia,
                   const IntestazioneFoglio& intestazione, const ContestoFoglio& contesto) {
    return MostraFoglio([&] { return FoglioDaGriglia(esportazione, griglia, intestazione, contesto.lingua); },
                        contesto);
}

bool EsportaFoglio(EsportazioneFoglio esportazione, const platform::ui::GridView& griglia, const QString& didascalia,
                   const ContestoFinestra& contesto, QWidget* finestra) {
    return EsportaFoglio(esportazione, griglia, IntestazioneFinestra(contesto, didascalia),
                         ContestoFoglioDi(contesto, finestra));
}

bool EsportaFoglioContaminanti(FoglioContaminanti quale, const platform::ui::GridView& griglia,
                               const VistaContaminanti& vista, const ContestoFinestra& contesto, QWidget* finestra) {
    const ContestoFoglio c = ContestoFoglioDi(contesto, finestra);
    return MostraFoglio(
        [&] {
            return FoglioContaminantiPunti(quale, GrigliaDa(griglia), vista, IntestazioneFinestra(contesto),
                                           contesto.modello, c.lingua, c.separatore);
        },
        c);
}

bool EsportaTerrenoAcquifero(const platform::ui::GridView& insatura, const platform::ui::GridView& satura,
                             const QString& titolo, const ContestoFinestra& contesto, QWidget* finestra) {
    return MostraFoglio(
        [&] {
            return FoglioTerrenoAcquifero(GrigliaDa(insatura), GrigliaDa(satura),
                                          IntestazioneFinestra(contesto, titolo));
        },
        ContestoFoglioDi(contesto, finestra));
}

bool EsportaZoneSorgenti(const platform::ui::GridView& sorgenti, const std::array<QString, 9>& simboli,
                         const QString& titolo, const ContestoFinestra& contesto, QWidget* finestra) {
    std::array<std::string, 9> testi;
    for (std::size_t i = 0; i < simboli.size(); ++i)
        testi[i] = S(simboli[i]);
    return MostraFoglio(
        [&] { return FoglioZoneSorgenti(GrigliaDa(sorgenti), testi, IntestazioneFinestra(contesto, titolo)); },
        ContestoFoglioDi(contesto, finestra));
}

bool EsportaRiepilogoParametri(const platform::ui::GridView& griglia, const QString& titoloGriglia,
                               const ContestoFinestra& contesto, QWidget* finestra) {
    return MostraFoglio(
        [&] { return FoglioRiepilogoParametri(GrigliaDa(griglia), contesto.stato.ZonaRiepilogo, S(titoloGriglia)); },
        ContestoFoglioDi(contesto, finestra));
}

bool EsportaRischiIdrocarburi(const platform::ui::GridView& leggere, const platform::ui::GridView& pesanti,
                              PercorsoIdrocarburi percorso, RecettoreIdrocarburi recettore, const QString& titolo,
                              const ContestoFinestra& contesto, QWidget* finestra) {
    return MostraFoglio(
        [&] {
            return FoglioRischiIdrocarburi(GrigliaDa(leggere), GrigliaDa(pesanti), percorso, recettore,
                                           IntestazioneFinestra(contesto, titolo));
        },
        ContestoFoglioDi(contesto, finestra));
}
