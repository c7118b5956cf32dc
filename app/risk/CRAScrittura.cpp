/*
 * Turns one computed CRA row into a parameterised INSERT with the four key values first, then the
 * nine values, then the nine SatCampo entries, in the order the column list names them. The table
 * name comes from TabellaCRA and is quoted before it joins the statement.
 */
#include "app/risk/CRAScrittura.h"

#include <vector>

namespace db = platform::db;

namespace {

// Twenty-two columns and 22 placeholders: four keys, nine results and nine SatCampo. SalvaRigaCRA
// must push its values in exactly this order.
constexpr const char* kColonne =
    " (CodiceCatastaleZona, IDContaminante, DescrizioneContaminante, TipoCampione, SSRes, SPRes, FaldaRes, SSInd,"
    " SPInd, FaldaInd, FaldaSuolo, FaldaFalda, FaldaEluato, SatCampo1, SatCampo2, SatCampo3, SatCampo4, SatCampo5,"
    " SatCampo6, SatCampo7, SatCampo8, SatCampo9)"
    " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

// An empty result is bound as SQL NULL, not as 0.
db::Value Valore(const std::optional<double>& v) { return v ? db::Value(*v) : db::Value(); }

}  // namespace

const char* TabellaCRA(const Lettura& idrocarburi) {
    // An empty Idrocarburi reading selects CRA, the same as 0 does.
    return idrocarburi && *idrocarburi != 0 ? "CRAIdrocarburi" : "CRA";
}

void SalvaRigaCRA(db::Database& database, const char* tabella, const RigaCRA& riga) {
    std::vector<db::Value> valori;
    valori.reserve(4 + 2 * kColonneCRA);
    valori.emplace_back(riga.codiceZona);
    valori.emplace_back(riga.idContaminante);
    valori.emplace_back(riga.descrizione);
    valori.push_back(riga.tipoCampione ? db::Value(*riga.tipoCampione) : db::Value());
    for (const ValoreCRA& v : riga.valori)
        valori.push_back(Valore(v.valore));
    for (const ValoreCRA& v : riga.valori)
        valori.push_back(v.saturazione);
    database.execute("INSERT INTO " + db::quote(tabella) + kColonne, valori);
}
