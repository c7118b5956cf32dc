/*
 * Lists, in rowid order, the point rows whose dry-substance soil concentration is above 0 while
 * their "as received" value is NULL or 0. Each entry reads "zone, point, contaminant".
 */
#include "app/screening/SuoloSenzaTalQuale.h"

#include "platform/db/Recordset.h"

std::vector<std::string> SuoloSenzaTalQuale(platform::db::Database& d, bool italiano) {
    // The catalogue depends on the language. The LEFT JOIN keeps a row whose contaminant is absent
    // from the catalogue, leaving its description NULL.
    const std::string catalogo = platform::db::quote(italiano ? "ElencoContaminanti" : "ElencoContaminantiUK");
    auto rs = d.query("SELECT c.CodiceCatastaleZona, c.CodicePunto, c.IDContaminante, e.Descrizione "
                      "FROM ContaminantiSelezionati c LEFT JOIN " + catalogo + " e ON e.ID = c.IDContaminante "
                      "WHERE c.ConcSuoloSS > 0 AND (c.ConcSuoloTQ IS NULL OR c.ConcSuoloTQ = 0) ORDER BY c.rowid");
    std::vector<std::string> righe;
    for (; !rs.eof(); rs.moveNext()) {
        // A contaminant without a catalogue description is named by its number, for example "ID
        // 42".
        const std::string contaminante = rs[3].isNull() ? "ID " + rs[2].toText() : rs[3].toText();
        righe.push_back(rs[0].toText() + ", " + rs[1].toText() + ", " + contaminante);
    }
    return righe;
}
