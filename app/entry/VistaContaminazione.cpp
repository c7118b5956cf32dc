/*
 * Turns the model's contaminants per point into grid rows for the contamination window, either for
 * one point or as a summary of all zones. It also holds the window's small rules: its title, the
 * contaminant count, the level-1 menu state, and the conversion from dry-weight to as-is
 * concentration. The summary reuses the per-point rows, interleaving blank, zone and point heading
 * rows.
 */
#include "app/entry/VistaContaminazione.h"

#include "app/entry/TestiContaminazione.h"
#include "platform/numbers/Format.h"
#include "platform/numbers/Parse.h"

namespace numbers = platform::numbers;

std::vector<RigaContaminazione> RigheContaminantiPunto(const ModelloProgetto& m, int z, int p, char separatore) {
    std::vector<RigaContaminazione> righe;
    // Out-of-range indices give no rows instead of failing; zone and point indices start at 1.
    if (z < 1 || p < 1 || z >= static_cast<int>(m.ContaminantiPunto.size()) ||
        p >= static_cast<int>(m.ContaminantiPunto[z].size()))
        return righe;
    const std::string& codiceZona = m.ElencoZone[z].CodiceCatastale;
    const std::string& codicePunto = m.ElencoPunti[z][p].Codice;
    const int quanti = m.NumeroContaminantiPunto[z][p];
    righe.reserve(quanti);
    for (int k = 1; k <= quanti; ++k) {
        const DatiContaminantePunto& c = m.ContaminantiPunto[z][p][k];
        // A contaminant missing from the catalogue (index 0 or less) shows no CAS and uses its id
        // as the description.
        const int voce = TrovaIndiceContaminante(m, c.IDContaminante);
        RigaContaminazione riga;
        riga.id = c.IDContaminante;
        riga.celle = {voce > 0 ? m.CatalogoContaminanti[voce].CAS : std::string(),
                      voce > 0 ? m.CatalogoContaminanti[voce].Descrizione : std::to_string(c.IDContaminante),
                      numbers::general(c.ConcSuoloSS, separatore),
                      numbers::general(c.ConcSuoloTQ, separatore),
                      numbers::general(c.ConcFalda, separatore),
                      numbers::general(c.ConcEluato, separatore),
                      numbers::general(c.ConcEluato2mm, separatore),
                      codiceZona,
                      codicePunto};
        righe.push_back(std::move(riga));
    }
    return righe;
}

std::vector<RigaContaminazione> RigheRiassuntivo(const ModelloProgetto& m, bool italiano, char separatore) {
    std::vector<RigaContaminazione> righe;
    for (int z = 1; z <= m.NumeroZone; ++z) {
        // Zones without points get no heading rows at all.
        if (m.NumeroPuntiZona[z] < 1)
            continue;
        // Heading rows carry id 0 and their own tipo, so ContaContaminanti skips them.
        righe.push_back({RigaContaminazione::Tipo::Vuota, {}, 0});
        righe.push_back({RigaContaminazione::Tipo::Zona,
                         {Testo(TestoContaminazione::Zona, italiano), m.ElencoZone[z].Descrizione}, 0});
        for (int p = 1; p <= m.NumeroPuntiZona[z]; ++p) {
            righe.push_back({RigaContaminazione::Tipo::Punto,
                             {Testo(TestoContaminazione::Punto, italiano), m.ElencoPunti[z][p].Codice}, 0});
            auto delPunto = RigheContaminantiPunto(m, z, p, separatore);
            righe.insert(righe.end(), std::make_move_iterator(delPunto.begin()), std::make_move_iterator(delPunto.end()));
        }
    }
    return righe;
}

std::string TitoloPuntoContaminazione(const ModelloProgetto& m, int z, int p, bool italiano, char separatore) {
    const DatiPunto& punto = m.ElencoPunti[z][p];
    return Testo(TestoContaminazione::TitoloPunto, italiano,
                 {punto.Codice, numbers::general(punto.CoordX, separatore), numbers::general(punto.CoordY, separatore),
                  numbers::general(punto.CoordZ, separatore)});
}

int ContaContaminanti(const std::vector<RigaContaminazione>& righe) {
    int quanti = 0;
    for (const RigaContaminazione& riga : righe)
        quanti += riga.tipo == RigaContaminazione::Tipo::Contaminante;
    return quanti;
}

void AggiornaLivello1(ProgramState& stato, Notifier& notifier, bool conContaminanti) {
    // With contaminants, the level-1 menu is enabled and diagram phase 1 moves to 2; other phases
    // stay as they are.
    if (conContaminanti) {
        notifier.abilitaMenu(VoceMenu::MenuLivello1, true);
        if (stato.FaseDiagramma == 1)
            stato.FaseDiagramma = 2;
        return;
    }
    // Without contaminants, only the simple case disables the menu and steps phase 2 back to 1.
    if (!stato.casoSemplice())
        return;
    notifier.abilitaMenu(VoceMenu::MenuLivello1, false);
    if (stato.FaseDiagramma == 2)
        stato.FaseDiagramma = 1;
}

std::string ConcentrazioneTQ(const std::string& suoloSS, double umiditaPercento, char separatore) {
    // An empty or unreadable s.s. value gives an empty t.q., leaving the box blank.
    if (suoloSS.empty())
        return {};
    const auto ss = numbers::parseNumber(suoloSS, separatore);
    if (!ss)
        return {};
    // T.Q. = S.S. × (1 − moisture/100): 200 with 25% moisture gives 150.
    std::string tq = numbers::formatPattern(*ss * (1 - umiditaPercento / 100), "#0.######", separatore);
    // The pattern's optional decimals can leave a trailing separator, so "0." becomes "0" and any
    // other trailing separator is dropped; 150 then reads "150".
    if (tq == "0." || tq == "0,")
        return "0";
    if (!tq.empty() && (tq.back() == '.' || tq.back() == ','))
        tq.pop_back();
    return tq;
}
