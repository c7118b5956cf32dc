// The parameter rows of a zone as the site-characteristics panels show and store them.
// A zone's row is its first by rowid, as the panels' record sets met it; values are
// bound, identifiers quoted. Texts are checked before any write, so a refused save
// leaves the stored row as it was.
#include "app/parameters/ParametriZona.h"

#include <map>

#include "platform/db/Recordset.h"
#include "platform/numbers/Format.h"
#include "platform/numbers/Parse.h"

using platform::db::Database;
using platform::db::Recordset;
using platform::db::Transaction;
using platform::db::Value;

namespace {

// Every table and field name in this file passes through quote before it is joined into SQL; only
// values travel as bound parameters.
std::string q(const std::string& nome) { return platform::db::quote(nome); }

// The rowid of the zone's first row of `tabella`, or nothing.
std::optional<std::int64_t> PrimaRiga(Database& db, const std::string& tabella, const std::string& codiceZona) {
    // ORDER BY rowid with LIMIT 1 picks the same row every time when a zone has several. A zone
    // with no rows makes scalar return null, which becomes nothing below.
    const Value id = db.scalar("SELECT rowid FROM " + q(tabella) + " WHERE " + q("CodiceCatastaleZona") +
                                   " = ? ORDER BY rowid LIMIT 1",
                               {Value(codiceZona)});
    if (id.isNull())
        return std::nullopt;
    return id.toInt();
}

// The number a text stores: empty is 0; nothing for a text that is no number.
std::optional<double> Numero(const std::string& testo, char separatore) {
    // An empty text counts as 0, so clearing a grid cell stores zero and the save is not refused.
    // Any other text is parsed with the program's separator.
    if (testo.empty())
        return 0.0;
    return platform::numbers::parseNumber(testo, separatore);
}

}  // namespace

// Null gives an empty text. Reals are formatted in the general form with the separator. Integers
// and texts come back through toText.
std::string TestoParametro(const Value& valore, char separatore) {
    if (valore.isNull())
        return {};
    if (valore.isReal())
        return platform::numbers::general(valore.toDouble(), separatore);
    return valore.toText();
}

std::optional<std::vector<std::string>> LeggiParametriZona(Database& db, const std::string& tabella,
                                                           const std::string& codiceZona,
                                                           std::span<const std::string> campi, char separatore) {
    // The rowid is found first and the fields are then read by that rowid, so every value comes
    // from the row that PrimaRiga chose.
    const std::optional<std::int64_t> riga = PrimaRiga(db, tabella, codiceZona);
    if (!riga)
        return std::nullopt;
    std::string elenco;
    for (const std::string& campo : campi)
        elenco += (elenco.empty() ? "" : ", ") + q(campo);
    Recordset rs = db.query("SELECT " + elenco + " FROM " + q(tabella) + " WHERE rowid = ?", {Value(*riga)});
    std::vector<std::string> valori;
    for (int i = 0; i < static_cast<int>(campi.size()); ++i)
        valori.push_back(rs.eof() ? std::string() : TestoParametro(rs[i], separatore));
    return valori;
}

EsitoSalvataggio SalvaParametriZona(Database& db, const std::string& tabella, const std::string& codiceZona,
                                    std::span<const std::string> campi, std::span<const std::string> testi,
                                    char separatore) {
    // nuovi keeps the last value of each field. ordine keeps the field names in first-seen order,
    // so a field named twice gets one assignment. Example: campi {A,B,A} with texts {"1","2","3"}
    // gives SET A = 3, B = 2.
    std::map<std::string, double> nuovi;
    std::vector<std::string> ordine;
    // Pairs are taken only up to the shorter of the two spans. Every text is parsed before the
    // transaction opens, so a NonNumero result at index i has written nothing.
    for (std::size_t i = 0; i < campi.size() && i < testi.size(); ++i) {
        const std::optional<double> numero = Numero(testi[i], separatore);
        if (!numero)
            return {EsitoSalvataggio::Tipo::NonNumero, static_cast<int>(i), testi[i]};
        if (!nuovi.contains(campi[i]))
            ordine.push_back(campi[i]);
        nuovi[campi[i]] = *numero;
    }
    // The row is looked up inside the transaction, so the lookup and the update see the same
    // state. The NessunaRiga return leaves before commit.
    Transaction t(db);
    const std::optional<std::int64_t> riga = PrimaRiga(db, tabella, codiceZona);
    if (!riga)
        return {EsitoSalvataggio::Tipo::NessunaRiga};
    // With no fields to write, no UPDATE runs, but the zone's row must still exist for the save to
    // report Salvato.
    if (!ordine.empty()) {
        std::string assegnazioni;
        std::vector<Value> valori;
        for (const std::string& campo : ordine) {
            assegnazioni += (assegnazioni.empty() ? "" : ", ") + q(campo) + " = ?";
            valori.emplace_back(nuovi[campo]);
        }
        // The rowid is bound last, matching the final placeholder in the WHERE clause.
        valori.emplace_back(*riga);
        db.execute("UPDATE " + q(tabella) + " SET " + assegnazioni + " WHERE rowid = ?", valori);
    }
    t.commit();
    return {};
}

std::vector<RigaSorgente> LeggiDimensioniSorgente(Database& db, const std::string& codiceZona, bool italiano,
                                                  char separatore) {
    std::string elenco;
    // The size fields come after ID and Descrizione, so size i is at column 2 + i, in
    // DimensioniSorgente order.
    for (const DimensioneSorgente& d : DimensioniSorgente())
        elenco += ", p." + q(d.campo);
    // The catalogue table is chosen by the language, so the contaminant name comes back in that
    // language.
    const std::string catalogo = italiano ? "ElencoContaminanti" : "ElencoContaminantiUK";
    // A contaminant missing from the catalogue keeps its row, with an empty name.
    Recordset rs = db.query("SELECT p." + q("ID") + ", c." + q("Descrizione") + elenco + " FROM " +
                                q("ParametriContaminanti") + " p LEFT JOIN " + q(catalogo) + " c ON c." + q("ID") +
                                " = p." + q("IDContaminante") + " WHERE p." + q("CodiceCatastaleZona") +
                                " = ? ORDER BY p.rowid",
                            {Value(codiceZona)});
    std::vector<RigaSorgente> righe;
    for (; !rs.eof(); rs.moveNext()) {
        RigaSorgente r;
        r.id = static_cast<long>(rs[0].toInt());
        r.nome = rs[1].toText();
        for (int i = 0; i < kDimensioniSorgente; ++i)
            r.valori[i] = TestoParametro(rs[2 + i], separatore);
        righe.push_back(std::move(r));
    }
    return righe;
}

EsitoSalvataggio SalvaDimensioniSorgente(Database& db, std::span<const RigaSorgente> righe, char separatore) {
    // Every row is parsed before any write. A refused size is reported as row *
    // kDimensioniSorgente + size index; for example, row 2, size 4 gives 22 when there are nine
    // sizes.
    std::vector<std::array<double, kDimensioniSorgente>> numeri;
    for (std::size_t r = 0; r < righe.size(); ++r) {
        std::array<double, kDimensioniSorgente> riga{};
        for (int i = 0; i < kDimensioniSorgente; ++i) {
            const std::optional<double> numero = Numero(righe[r].valori[i], separatore);
            if (!numero)
                return {EsitoSalvataggio::Tipo::NonNumero, static_cast<int>(r) * kDimensioniSorgente + i,
                        righe[r].valori[i]};
            riga[i] = *numero;
        }
        numeri.push_back(riga);
    }
    std::string assegnazioni;
    for (const DimensioneSorgente& d : DimensioniSorgente())
        assegnazioni += (assegnazioni.empty() ? "" : ", ") + q(d.campo) + " = ?";
    // One statement serves every row: the nine sizes in DimensioniSorgente order, then the ID.
    const std::string sql = "UPDATE " + q("ParametriContaminanti") + " SET " + assegnazioni + " WHERE " + q("ID") + " = ?";
    Transaction t(db);
    for (std::size_t r = 0; r < righe.size(); ++r) {
        // The nine numbers fill the size placeholders in order, and the ID fills the final one.
        std::vector<Value> valori(numeri[r].begin(), numeri[r].end());
        valori.emplace_back(righe[r].id);
        db.execute(sql, valori);   // a row no longer stored changes nothing
    }
    t.commit();
    return {};
}

std::optional<bool> LeggiSAM(Database& db, const std::string& codiceZona) {
    Recordset rs = db.query("SELECT " + q("SAM") + " FROM " + q("Zone") + " WHERE " + q("CodiceCatastale") +
                                " = ? ORDER BY rowid LIMIT 1",
                            {Value(codiceZona)});
    if (rs.eof())
        return std::nullopt;
    // Only the exact text "S" reads as on; null, "N" or any other text reads as off.
    return rs[0].toText() == "S";
}

bool ScriviSAM(Database& db, const std::string& codiceZona, bool attivo) {
    // The subquery narrows the write to the first Zone row of the code, even when several rows
    // share it. The count that execute returns is 0 when the zone has no row.
    const int cambiate = db.execute("UPDATE " + q("Zone") + " SET " + q("SAM") + " = ? WHERE rowid = (SELECT rowid FROM " +
                                        q("Zone") + " WHERE " + q("CodiceCatastale") + " = ? ORDER BY rowid LIMIT 1)",
                                    {Value(attivo ? "S" : "N"), Value(codiceZona)});
    return cambiate > 0;
}
