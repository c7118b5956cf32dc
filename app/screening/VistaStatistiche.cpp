#include "app/screening/VistaStatistiche.h"

#include "app/screening/TestiStatistiche.h"
#include "platform/db/Recordset.h"
#include "platform/numbers/Format.h"

std::vector<RigaStatistiche> RigheStatistiche(platform::db::Database& db, const ModelloProgetto& m,
                                              const std::string& codiceZona, bool italiano, char separatore) {
    std::vector<RigaStatistiche> righe;
    for (const char* tipo : kOrdineTipiCampione) {
        auto rs = db.query("SELECT ID, IDContaminante, Count, Media, Max, Percentile, LimiteConf "
                           "FROM ContaminantiElaborati WHERE CodiceCatastaleZona = ? AND TipoCampione = ? "
                           "ORDER BY rowid",
                           {codiceZona, std::string(tipo)});
        for (; !rs.eof(); rs.moveNext()) {
            RigaStatistiche riga;
            riga.id = rs["ID"].toInt();
            // A contaminant the catalogue lacks keeps its row, unnamed: its statistics still stand.
            if (const int i = TrovaIndiceContaminante(m, static_cast<int>(rs["IDContaminante"].toInt())); i > 0) {
                riga.celle[0] = m.CatalogoContaminanti[i].CAS;
                riga.celle[1] = m.CatalogoContaminanti[i].Descrizione;
            }
            riga.celle[2] = TestoTipoCampione(tipo, italiano);
            riga.celle[3] = rs["Count"].toText();
            int c = 4;
            for (const char* campo : {"Media", "Max", "Percentile", "LimiteConf"}) {
                const auto& v = rs[campo];
                riga.celle[c++] = v.isNull() ? "" : platform::numbers::formatPattern(v.toDouble(), "0.0000", separatore);
            }
            righe.push_back(std::move(riga));
        }
    }
    return righe;
}
