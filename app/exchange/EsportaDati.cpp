/*
 * Builds the texts of the points and concentrations files. Each public function names a table, its
 * order and its fields, and Righe walks the query's rows, writing each field through TestoValore
 * with the project's decimal separator, ';' between fields and CR LF after each row.
 */
#include "app/exchange/EsportaDati.h"

#include <initializer_list>

#include "app/exchange/FileSeparato.h"
#include "platform/db/Recordset.h"

namespace {

namespace db = platform::db;

// The rows of the query as lines of the named fields joined by ";"; nothing for no row.
std::optional<std::string> Righe(ProgramState& stato, const std::string& query,
                                 std::initializer_list<const char*> campi) {
    auto rs = stato.DatabaseProgetto.query(query);
    // An empty table gives no text at all, not a lone line end, so callers can tell there is
    // nothing to write.
    if (rs.eof())
        return std::nullopt;
    std::string testo;
    for (; !rs.eof(); rs.moveNext()) {
        bool primo = true;
        for (const char* campo : campi) {
            if (!primo)
                testo += ';';
            primo = false;
            testo += TestoValore(rs[campo], stato.SeparatoreDecimale);
        }
        testo += kFineRiga;
    }
    // The extra CR LF makes the closing empty line: two rows give row, CR LF, row, CR LF, CR LF.
    testo += kFineRiga;
    return testo;
}

}  // namespace

std::optional<std::string> TestoFilePunti(ProgramState& stato) {
    return Righe(stato, "SELECT * FROM Punti ORDER BY CodiceCatastaleZona, NCampione, rowid",
                 {"CodiceCatastaleZona", "Codice", "NCampione", "Sondaggio", "CoordX", "CoordY", "CoordZ",
                  "PianoCampagna", "Umidita", "FileImmagine", "CampioneSuolo", "CampioneFalda", "CampioneEluato",
                  "Eluatosopra2mm", "LNAPL"});
}

std::optional<std::string> TestoFileConcentrazioni(ProgramState& stato) {
    return Righe(stato,
                 "SELECT * FROM ContaminantiSelezionati ORDER BY CodiceCatastaleZona, CodicePunto, IDContaminante, "
                 "rowid",
                 {"CodiceCatastaleZona", "CodicePunto", "IDContaminante", "ConcSuoloSS", "ConcSuoloTQ", "ConcFalda",
                  "ConcEluato", "ConcEluato2mm"});
}
