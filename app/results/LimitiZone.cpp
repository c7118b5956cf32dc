/*
 * Reads and writes each zone's carcinogenic limit, mapping the three allowed values to options 1
 * to 3 through kValori, whose order is the options' order.
 */
#include "app/results/LimitiZone.h"

#include "app/results/CorniceRisultati.h"
#include "platform/db/Recordset.h"

namespace db = platform::db;

namespace {
constexpr double kValori[] = {0.0001, 0.00001, 0.000001};
}

std::vector<RigaLimite> LeggiLimiti(db::Database& d, char separatore) {
    std::vector<RigaLimite> righe;
    db::Recordset rs =
        d.query("SELECT ID, CodiceCatastale, Descrizione, LimiteAccCanc FROM Zone ORDER BY rowid");
    for (; !rs.eof(); rs.moveNext()) {
        // A NULL limit shows as the scientific form of 0, which marks no option.
        const double limite = rs[3].isNull() ? 0 : rs[3].toDouble();
        righe.push_back({static_cast<long>(rs[0].toInt()), rs[1].toText() + " - " + rs[2].toText(),
                         Scientifico(limite, separatore)});
    }
    return righe;
}

std::optional<int> SceltaDelLimite(const std::string& limiteMostrato, char separatore) {
    const double valore = ValoreCella(limiteMostrato, separatore);
    for (int i = 0; i < 3; ++i)
        if (valore == kValori[i])
            return i + 1;
    return std::nullopt;
}

// There is no range check, so scelta must be 1 to 3.
double ValoreDellaScelta(int scelta) { return kValori[scelta - 1]; }

bool ScriviLimite(db::Database& d, long id, double valore) {
    // True only when the update changed at least one row.
    return d.exec("UPDATE Zone SET LimiteAccCanc = ? WHERE ID = ?", valore, id) > 0;
}
