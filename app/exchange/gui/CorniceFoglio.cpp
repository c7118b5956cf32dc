#include "app/exchange/gui/CorniceFoglio.h"


#include "app/common/IntestazioneDocumenti.h"
#include "app/common/gui/CasellaProgetto.h"
#include "app/common/ProgramState.h"
#include "app/store/ModelloProgetto.h"
#include "platform/sheet/ShowWorkbook.h"
#include "platform/ui/DesktopOpener.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/GridView.h"

using platform::sheet::SheetModel;

namespace {

std::string S(const QString& testo) { return testo.toStdString(); }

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

bool MostraFoglio(const SheetModel& foglio, const ContestoFoglio& contesto) {
    using platform::ui::Dialogs;
    try {
        const auto mostrato = platform::sheet::showWorkbook(foglio, contesto.apritore, contesto.separatore);
        const std::string messaggio = mostrato.opened ? FoglioScritto(contesto.lingua, mostrato.path)
                                                      : FoglioNonAperto(contesto.lingua, mostrato.path);
        contesto.dialogs.message(contesto.finestra, QString::fromStdString(messaggio), kNomeProgramma,
                                 mostrato.opened ? Dialogs::Icon::Information : Dialogs::Icon::Warning);
        return true;
    } catch (const std::exception& e) {
        contesto.dialogs.message(contesto.finestra, QString::fromStdString(FoglioNonScritto(contesto.lingua, e.what())),
                                 kNomeProgramma, Dialogs::Icon::Critical);
        return false;
    }
}

bool EsportaFoglio(EsportazioneFoglio esportazione, const platform::ui::GridView& griglia,
                   const IntestazioneFoglio& intestazione, const ContestoFoglio& contesto) {
    return MostraFoglio(FoglioDaGriglia(esportazione, griglia, intestazione, contesto.lingua), contesto);
}

bool EsportaFoglio(EsportazioneFoglio esportazione, const platform::ui::GridView& griglia, const QString& didascalia,
                   const ContestoFinestra& contesto, QWidget* finestra) {
    return EsportaFoglio(esportazione, griglia, IntestazioneFinestra(contesto, didascalia),
                         ContestoFoglioDi(contesto, finestra));
}

bool EsportaFoglioContaminanti(FoglioContaminanti quale, const platform::ui::GridView& griglia,
                               const VistaContaminanti& vista, const ContestoFinestra& contesto, QWidget* finestra) {
    const ContestoFoglio c = ContestoFoglioDi(contesto, finestra);
    return MostraFoglio(FoglioContaminantiPunti(quale, GrigliaDa(griglia), vista, IntestazioneFinestra(contesto),
                                                contesto.modello, c.lingua, c.separatore),
                        c);
}

bool EsportaTerrenoAcquifero(const platform::ui::GridView& insatura, const platform::ui::GridView& satura,
                             const QString& titolo, const ContestoFinestra& contesto, QWidget* finestra) {
    return MostraFoglio(
        FoglioTerrenoAcquifero(GrigliaDa(insatura), GrigliaDa(satura), IntestazioneFinestra(contesto, titolo)),
        ContestoFoglioDi(contesto, finestra));
}

bool EsportaZoneSorgenti(const platform::ui::GridView& sorgenti, const std::array<QString, 9>& simboli,
                         const QString& titolo, const ContestoFinestra& contesto, QWidget* finestra) {
    std::array<std::string, 9> testi;
    for (std::size_t i = 0; i < simboli.size(); ++i)
        testi[i] = S(simboli[i]);
    return MostraFoglio(FoglioZoneSorgenti(GrigliaDa(sorgenti), testi, IntestazioneFinestra(contesto, titolo)),
                        ContestoFoglioDi(contesto, finestra));
}

bool EsportaRiepilogoParametri(const platform::ui::GridView& griglia, const QString& titoloGriglia,
                               const ContestoFinestra& contesto, QWidget* finestra) {
    return MostraFoglio(FoglioRiepilogoParametri(GrigliaDa(griglia), contesto.stato.ZonaRiepilogo, S(titoloGriglia)),
                        ContestoFoglioDi(contesto, finestra));
}

bool EsportaRischiIdrocarburi(const platform::ui::GridView& leggere, const platform::ui::GridView& pesanti,
                              PercorsoIdrocarburi percorso, RecettoreIdrocarburi recettore, const QString& titolo,
                              const ContestoFinestra& contesto, QWidget* finestra) {
    return MostraFoglio(FoglioRischiIdrocarburi(GrigliaDa(leggere), GrigliaDa(pesanti), percorso, recettore,
                                                IntestazioneFinestra(contesto, titolo)),
                        ContestoFoglioDi(contesto, finestra));
}
