#include "app/exchange/gui/CorniceFoglio.h"

#include "app/common/IntestazioneDocumenti.h"
#include "app/exchange/IndirizzoCella.h"
#include "platform/sheet/ShowWorkbook.h"
#include "platform/sheet/XlsxWriter.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/GridView.h"

using platform::sheet::Cell;
using platform::sheet::HorizontalAlignment;
using platform::sheet::SheetModel;

namespace {

void scriviRosso(SheetModel& foglio, const std::string& indirizzo, const std::string& testo, bool inFormatoTesto) {
    Cell& cella = foglio.cell(indirizzo);
    cella.textFormat = inFormatoTesto;
    cella.value = testo;
    cella.fontColor = platform::sheet::kRed;
}

std::string testo(const platform::ui::GridView& griglia, int riga, int colonna) {
    return griglia.textMatrix(riga, colonna).toStdString();
}

// One grid row into one sheet row, with the export's own steps for that row.
void copiaRiga(SheetModel& foglio, const ParametriFoglio& p, const platform::ui::GridView& griglia, int r,
               int rigaFoglio) {
    const int ultima = griglia.cols() - 1 - p.colonneEscluseInFondo;
    const bool unita = p.passo == PassoAggiunto::SuffissoUnita && r > 0 && griglia.cols() > 2;
    const std::string suffisso = unita ? SuffissoUnita(testo(griglia, r, 2)) : "";
    const bool scenari = p.passo == PassoAggiunto::ScenariERigaUnita;
    for (int c = p.primaColonna; c <= ultima; ++c) {
        const int colonnaFoglio = c - p.primaColonna + 1;
        Cell& cella = foglio.cell(IndirizzoCella(rigaFoglio, colonnaFoglio));
        cella.textFormat = true;
        cella.value = testo(griglia, r, c);
        if (unita && c >= 4 && !cella.value.empty())
            cella.value += suffisso;
        if (r == 0) {
            foglio.setColumnWidth(colonnaFoglio, colonnaFoglio == 1 ? p.larghezzaPrima : p.larghezzaAltre);
            cella.bold = p.testaInGrassetto;
            continue;
        }
        if (scenari && r == 1 && !UnitaCSR(c).empty())
            cella.value = UnitaCSR(c);
        // The residual-concentration exports left-align their units row only.
        if (!scenari || r == 1)
            cella.horizontal = HorizontalAlignment::Left;
    }
}

}  // namespace

void ScriviIntestazioneFoglio(SheetModel& foglio, const IntestazioneFoglio& intestazione, const std::string& titolo,
                              bool inFormatoTesto) {
    scriviRosso(foglio, "A1", RigaFile(intestazione.casellaProgetto), inFormatoTesto);
    scriviRosso(foglio, "A3", RigaSito(intestazione), inFormatoTesto);
    scriviRosso(foglio, "A5", titolo, inFormatoTesto);
}

SheetModel FoglioDaGriglia(EsportazioneFoglio esportazione, const platform::ui::GridView& griglia,
                           const IntestazioneFoglio& intestazione, const std::string& lingua) {
    const ParametriFoglio& p = ParametriDi(esportazione);
    SheetModel foglio(p.tabella);
    ScriviIntestazioneFoglio(foglio, intestazione, TitoloFoglio(p, intestazione, lingua),
                             p.intestazioneInFormatoTesto);
    if (p.passo == PassoAggiunto::ScenariERigaUnita)
        for (const TestaScenario& testa : TesteScenario(lingua))
            scriviRosso(foglio, IndirizzoCella(5, testa.colonna), testa.testo, false);

    int rigaFoglio = kPrimaRigaGriglia;
    for (int r = 0; r < griglia.rows(); ++r, ++rigaFoglio) {
        copiaRiga(foglio, p, griglia, r, rigaFoglio);
        if (p.passo == PassoAggiunto::RigheRecettori && griglia.rowData(r) > 0) {
            ++rigaFoglio;
            if (const std::string recettori = RigaRecettori(griglia.rowData(r)); !recettori.empty())
                foglio.cell(IndirizzoCella(rigaFoglio, 1)).value = recettori;
        }
    }
    foglio.select("A1");
    return foglio;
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
