#include "app/screening/VistaStatistiche.h"

#include <cctype>
#include <iterator>

#include "app/screening/TestiStatistiche.h"
#include "platform/db/Recordset.h"
#include "platform/numbers/Format.h"

namespace {

constexpr int kTipi = static_cast<int>(std::size(kOrdineTipiCampione));

// The place of a stored sample type in the display order, compared as the column's NOCASE
// collation compares; -1 for a type the window does not show.
int PostoTipo(const std::string& tipo) {
    if (tipo.size() != 1)
        return -1;
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(tipo[0])));
    for (int i = 0; i < kTipi; ++i)
        if (kOrdineTipiCampione[i][0] == c)
            return i;
    return -1;
}

}  // namespace

// The zone's rows are read once and sorted by type here: a query per type would read the whole
// table once per type.
std::vector<RigaStatistiche> RigheStatistiche(platform::db::Database& db, const ModelloProgetto& m,
                                              const std::string& codiceZona, bool italiano, char separatore) {
    auto rs = db.query("SELECT ID, IDContaminante, TipoCampione, Count, Media, Max, Percentile, LimiteConf "
                       "FROM ContaminantiElaborati WHERE CodiceCatastaleZona = ? ORDER BY rowid",
                       {codiceZona});
    std::vector<RigaStatistiche> perTipo[kTipi];
    for (; !rs.eof(); rs.moveNext()) {
        const int tipo = rs[2].isNull() ? -1 : PostoTipo(rs[2].toText());
        if (tipo < 0)
            continue;
        RigaStatistiche riga;
        riga.id = rs[0].toInt();
        // A contaminant the catalogue lacks keeps its row, unnamed: its statistics still stand.
        if (const int i = TrovaIndiceContaminante(m, static_cast<int>(rs[1].toInt())); i > 0) {
            riga.celle[0] = m.CatalogoContaminanti[i].CAS;
            riga.celle[1] = m.CatalogoContaminanti[i].Descrizione;
        }
        riga.celle[2] = TestoTipoCampione(kOrdineTipiCampione[tipo], italiano);
        riga.celle[3] = rs[3].toText();
        for (int c = 4; c < kColonneStatistiche; ++c) {
            const auto& v = rs[c];
            riga.celle[c] = v.isNull() ? "" : platform::numbers::formatPattern(v.toDouble(), "0.0000", separatore);
        }
        perTipo[tipo].push_back(std::move(riga));
    }
    std::vector<RigaStatistiche> righe;
    for (auto& gruppo : perTipo)
        righe.insert(righe.end(), std::make_move_iterator(gruppo.begin()), std::make_move_iterator(gruppo.end()));
    return righe;
}
