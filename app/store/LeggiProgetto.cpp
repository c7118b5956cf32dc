/*
 * Loads a whole project into an emptied model by running the table loaders in a fixed order under
 * a progress counter. It also holds the smaller loaders for groups, the site record and the zone
 * and point reload. Zones come before points, and points before their contaminants, because each
 * later loader sizes or matches its data by what the earlier ones left in the model.
 */
#include "app/store/LeggiProgetto.h"

#include <functional>
#include <type_traits>
#include <string>

#include "app/common/Esito.h"
#include "app/store/LetturaCampi.h"
#include "platform/db/Recordset.h"

namespace {

void caricaTutto(ProgramState& stato, ModelloProgetto& m, Notifier& notifier) {
    m = ModelloProgetto{};   // nothing of the previous project survives
    // A large site's points and rows take seconds: the count moves table by table.
    const std::function<void()> tabelle[] = {
        [&] { LeggiRaggruppamenti(stato, m); }, [&] { LeggiZone(stato, m); },
        [&] { LeggiArea(stato, m); },           [&] { LeggiPunti(stato, m); },
        [&] { LeggiElencoContaminanti(stato, m, notifier); }, [&] { LeggiContaminantiPunti(stato, m); }};
    static_assert(std::extent_v<decltype(tabelle)> == kTabelleProgetto);
    const int totale = kTabelleProgetto;
    const bool italiano = stato.italiano();
    const auto avanzamento = notifier.avanzamento([italiano](int lette, int di) {
        return std::string(italiano ? "Lettura del progetto: tabelle lette " : "Reading the project: tables read ") +
               std::to_string(lette) + (italiano ? " di " : " of ") + std::to_string(di);
    });
    for (int lette = 0; lette < totale; ++lette) {
        // The counter advances before each table, so it shows the tables already read; the call
        // after the loop shows the total.
        avanzamento->advance(lette, totale);
        tabelle[lette]();
    }
    avanzamento->advance(totale, totale);
}

}  // namespace

void LeggiProgetto(ProgramState& stato, ModelloProgetto& m, Notifier& notifier) {
    try {
        // The model was reset first, so a failure leaves it partly filled with this project.
        caricaTutto(stato, m, notifier);
    } catch (const ErroreCapacita& e) {
        // Only capacity errors are shown to the user here, and they are still rethrown; database
        // errors pass through untouched.
        notifier.messaggio(e.testo(stato), Esito(stato, "Attenzione", "Warning"), Notifier::Tipo::Attenzione);
        throw;
    }
}

void LeggiRaggruppamenti(ProgramState& stato, ModelloProgetto& m) {
    m.GruppiContaminanti = {};
    auto rs = stato.DatabaseProgetto.query("SELECT * FROM Raggruppamenti ORDER BY Numero");
    for (; !rs.eof(); rs.moveNext()) {
        const int numero = lettura::intero16(rs["Numero"]);
        if (numero < 0 || numero > kMaxNumeroGruppo)
            throw CapacitaSuperata("gruppo numero " + std::to_string(numero) + " (da 0 a 50)",
                                   "group number " + std::to_string(numero) + " (0 to 50)");
        // Groups are indexed by their own number, so a duplicate number overwrites the earlier
        // row's values.
        DatiGruppo& g = m.GruppiContaminanti[numero];
        g.LimiteSuoloA = lettura::numero(rs["LimiteSuoloA"]);
        g.LimiteSuoloB = lettura::numero(rs["LimiteSuoloB"]);
        g.LimiteFalda = lettura::numero(rs["LimiteFalda"]);
        g.Descrizione = lettura::testo(rs["Descrizione"]);
        g.DescrizioneUK = lettura::testo(rs["DescrizioneUK"]);
    }
}

void LeggiArea(ProgramState& stato, ModelloProgetto& m) {
    auto rs = stato.DatabaseProgetto.query("SELECT Codice, Descrizione, Proprietario FROM Area ORDER BY rowid LIMIT 1");
    // Only the first site row counts. An empty Area table gives empty strings, and the columns are
    // read by their place in the SELECT.
    m.CodiceArea = rs.eof() ? "" : lettura::testo(rs[0]);
    m.DescrizioneArea = rs.eof() ? "" : lettura::testo(rs[1]);
    m.ProprietarioArea = rs.eof() ? "" : lettura::testo(rs[2]);
}

void RicaricaZonePunti(ProgramState& stato, ModelloProgetto& m) {
    LeggiZone(stato, m);
    LeggiPunti(stato, m);
    LeggiContaminantiPunti(stato, m);
}
