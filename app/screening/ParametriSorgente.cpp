/*
 * Adds the ParametriContaminanti rows still missing for the listed zone and contaminant pairs. It
 * first reads every pair already in the table into a set and reads the defaults row once. Then,
 * for each listed pair not yet in the set, it inserts a row of IDContaminante, zone and the nine
 * sizes. The set grows as rows are inserted, so a pair listed twice gets a single row, and an
 * empty list reads nothing at all.
 */
#include "app/screening/ParametriSorgente.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/store/ChiaveCodice.h"
#include "app/store/ScritturaRighe.h"
#include "platform/db/Recordset.h"

namespace {

namespace db = platform::db;

// Predefinite returns its values in this order and each new row takes them in the same order, both
// by position, so a name added here reaches both places.
const std::vector<std::string> kDimensioni = {"LarSorSS",    "LarSorSP",    "LunSorSP",
                                              "SpeSorSP",    "LarSorFalda", "SpeSorFalda",
                                              "LunSorSS",    "LunSorSSWind", "LunSorSPWind"};

using ZonaContaminante = std::pair<std::string, std::int64_t>;

// The zone goes through ChiaveCodice and the id is taken as an integer, so pairs compare by that
// key rather than by the raw stored text.
ZonaContaminante Chiave(const db::Value& zona, const db::Value& id) {
    return {ChiaveCodice(zona.toText()), id.toInt()};
}

std::set<ZonaContaminante> Esistenti(db::Database& d) {
    std::set<ZonaContaminante> esistenti;
    for (auto rs = d.query("SELECT CodiceCatastaleZona, IDContaminante FROM ParametriContaminanti"); !rs.eof();
         rs.moveNext())
        esistenti.insert(Chiave(rs[0], rs[1]));
    return esistenti;
}

// The default sizes as stored; 0 for each when the defaults table is empty.
std::vector<db::Value> Predefinite(db::Database& d) {
    std::string campi;
    for (const std::string& c : kDimensioni)
        campi += (campi.empty() ? "" : ", ") + db::quote(c);
    auto rs = d.query("SELECT " + campi + " FROM DefaultParametriContaminanti ORDER BY rowid LIMIT 1");
    // Starting every value at 0 keeps the vector as long as kDimensioni even when the query yields
    // no row. The loop never moves the recordset, so it reads each column of the one row by
    // position.
    std::vector<db::Value> valori(kDimensioni.size(), db::Value(0));
    for (std::size_t i = 0; !rs.eof() && i < valori.size(); ++i)
        valori[i] = rs[static_cast<int>(i)];
    return valori;
}

}  // namespace

void CreaParametriContaminanti(db::Database& d, const std::vector<RigaSuperata>& superate) {
    if (superate.empty())
        return;
    std::set<ZonaContaminante> esistenti = Esistenti(d);
    const std::vector<db::Value> predefinite = Predefinite(d);
    for (const RigaSuperata& superata : superate) {
        // insert reports false in .second when the key is already present, which skips both a row
        // that existed before and a pair inserted earlier in this loop.
        if (!esistenti.insert(Chiave(superata.zona, superata.id)).second)
            continue;
        Colonne riga = {{"IDContaminante", superata.id}, {"CodiceCatastaleZona", superata.zona}};
        for (std::size_t i = 0; i < kDimensioni.size(); ++i)
            riga.emplace_back(kDimensioni[i], predefinite[i]);
        InserisciRiga(d, "ParametriContaminanti", riga);
    }
}
