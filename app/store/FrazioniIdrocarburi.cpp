/*
 * Reads, writes and totals hydrocarbon-fraction entries in ContaminantiSelezionati, each keyed by
 * zone code, point code and fraction ID. LeggiFrazioneIdrocarburi reads the first matching row.
 * SalvaFrazioneIdrocarburi updates, inserts or deletes that row inside TuttoONiente, passes the
 * old and new soil and groundwater values to AggiornaSommeGruppo, and reloads the point's
 * contaminants into the model. CalcolaTotaliIdrocarburi sums a point's fraction rows by catalogue
 * group and class.
 */
#include "app/store/FrazioniIdrocarburi.h"

#include "app/common/Esito.h"
#include "app/store/LeggiProgetto.h"
#include "app/store/ScritturaRighe.h"
#include "app/store/SommeGruppo.h"
#include "app/store/TuttoONiente.h"
#include "platform/db/Recordset.h"

namespace db = platform::db;

namespace {

// Three placeholders, bound in the order zone code, point code, fraction ID.
const std::string kRigaFrazione = "CodiceCatastaleZona = ? AND CodicePunto = ? AND IDContaminante = ?";

// A NULL column reads as 0.
double numero(const db::Value& v) { return v.isNull() ? 0 : v.toDouble(); }

// Compared exactly; when all five are zero, the entry is deleted instead of stored.
bool tuttiZero(const ValoriFrazione& v) {
    return v.ConcSuoloSS == 0 && v.ConcSuoloTQ == 0 && v.ConcFalda == 0 && v.ConcEluato == 0 && v.ConcEluato2mm == 0;
}

}  // namespace

ValoriFrazione LeggiFrazioneIdrocarburi(ProgramState& stato, const std::string& codiceZona,
                                        const std::string& codicePunto, int idFrazione) {
    // Only the first row by rowid is read when several rows share the key.
    auto rs = stato.DatabaseProgetto.query(
        "SELECT ConcSuoloSS, ConcSuoloTQ, ConcFalda, ConcEluato, ConcEluato2mm FROM ContaminantiSelezionati WHERE " +
            kRigaFrazione + " ORDER BY rowid LIMIT 1",
        {codiceZona, codicePunto, idFrazione});
    if (rs.eof())
        return {};
    return {numero(rs[0]), numero(rs[1]), numero(rs[2]), numero(rs[3]), numero(rs[4])};
}

std::string SalvaFrazioneIdrocarburi(ProgramState& stato, ModelloProgetto& m, const std::string& codiceZona,
                                     const std::string& codicePunto, int idFrazione, const ValoriFrazione& v) {
    return TuttoONiente(stato, m, [&]() -> std::string {
        db::Database& d = stato.DatabaseProgetto;
        // The old soil and groundwater values are read before any write, so the group sums can
        // take them out.
        auto rs = d.query("SELECT rowid, ConcSuoloSS, ConcFalda FROM ContaminantiSelezionati WHERE " + kRigaFrazione +
                              " ORDER BY rowid LIMIT 1",
                          {codiceZona, codicePunto, idFrazione});
        const bool esiste = !rs.eof();
        const double vecchioSuolo = esiste ? ValoreSomma(rs[1]) : 0;
        const double vecchiaFalda = esiste ? ValoreSomma(rs[2]) : 0;
        const bool elimina = tuttiZero(v);
        if (elimina) {
            // Removes every row with the key, not only the first; with no row present, nothing is
            // deleted.
            d.execute("DELETE FROM ContaminantiSelezionati WHERE " + kRigaFrazione,
                      {codiceZona, codicePunto, idFrazione});
        } else {
            // The soil type is copied from the point's first row in Punti.
            const std::string tipoSuolo =
                d.scalar("SELECT TipoSuolo FROM Punti WHERE CodiceCatastaleZona = ? AND Codice = ? ORDER BY rowid LIMIT 1",
                         {codiceZona, codicePunto})
                    .toText();
            // Idrocarburi 1 marks the row as a fraction, which is the mark
            // CalcolaTotaliIdrocarburi selects on.
            Colonne colonne = {{"ConcSuoloSS", v.ConcSuoloSS}, {"ConcSuoloTQ", v.ConcSuoloTQ},
                               {"ConcFalda", v.ConcFalda},     {"ConcEluato", v.ConcEluato},
                               {"ConcEluato2mm", v.ConcEluato2mm}, {"TipoSuolo", tipoSuolo},
                               {"Idrocarburi", 1}};
            if (esiste) {
                AggiornaRighe(d, "ContaminantiSelezionati", colonne, "rowid = ?", {rs[0]});
            } else {
                // On insert, the three key columns go in front of the value columns.
                colonne.insert(colonne.begin(), {{"CodiceCatastaleZona", codiceZona},
                                                 {"CodicePunto", codicePunto},
                                                 {"IDContaminante", idFrazione}});
                InserisciRiga(d, "ContaminantiSelezionati", colonne);
            }
        }
        // After a delete the new values are passed as 0, so the sums only lose the old ones; for
        // example, an old soil value of 5 replaced by 3 moves the group's soil sum down by 2.
        AggiornaSommeGruppo(d, m, codiceZona, codicePunto, idFrazione, vecchioSuolo, vecchiaFalda,
                            elimina ? 0 : v.ConcSuoloSS, elimina ? 0 : v.ConcFalda);
        // Reloaded from the database, so the model matches the rows just written.
        LeggiContaminantiPunto(stato, m, codiceZona, codicePunto);
        return kOK;
    });
}

TotaliIdrocarburi CalcolaTotaliIdrocarburi(ProgramState& stato, const std::string& codiceZona,
                                           const std::string& codicePunto) {
    // The catalogue table is chosen by the run's language and quoted before being spliced into the
    // query.
    const std::string catalogo = db::quote(stato.italiano() ? "ElencoContaminanti" : "ElencoContaminantiUK");
    TotaliIdrocarburi totali;
    auto rs = stato.DatabaseProgetto.query(
        "SELECT c.ConcSuoloSS, c.ConcFalda, e.Idrocarburi, e.ClasseIdrocarburi FROM ContaminantiSelezionati c "
        "JOIN " + catalogo + " e ON e.ID = c.IDContaminante "
        "WHERE c.Idrocarburi = 1 AND c.CodiceCatastaleZona = ? AND c.CodicePunto = ? ORDER BY c.rowid",
        {codiceZona, codicePunto});
    for (; !rs.eof(); rs.moveNext()) {
        // Group 1 adds to CMag12 and group 2 to CMin12; a NULL or other group is skipped, and the
        // JOIN already drops rows without a catalogue entry. For example, two group-1 rows with
        // soil values 2 (class "MA") and 3 (class "TP") give CMag12.SuoloMA 2 and CMag12.SuoloTP
        // 3.
        const auto tipo = rs[2].isNull() ? 0 : rs[2].toInt();
        TotaliFrazioni* t = tipo == 1 ? &totali.CMag12 : tipo == 2 ? &totali.CMin12 : nullptr;
        if (!t)
            continue;
        // Compared exactly, as the scheme's code is written: "ma" is no MADEP.
        const bool madep = rs[3].isText() && rs[3].toText() == "MA";
        (madep ? t->SuoloMA : t->SuoloTP) += numero(rs[0]);
        (madep ? t->FaldaMA : t->FaldaTP) += numero(rs[1]);
    }
    return totali;
}
