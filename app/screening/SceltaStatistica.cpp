/*
 * Reads and writes the statistics choices of one ContaminantiElaborati row by its ID.
 * LeggiSceltaRiga loads the row into a SceltaRiga, and ValoreStatistica then picks one of its
 * statistics by number. Each writer issues a single UPDATE by ID and returns true only when exec
 * reports more than zero rows changed. The percentile and groundwater-depth lookups read their own
 * tables and give empty when no row matches.
 */
#include "app/screening/SceltaStatistica.h"

#include "platform/db/Recordset.h"

namespace db = platform::db;

namespace {

// NULL becomes empty rather than 0, so a statistic that was never computed is told apart from a
// computed zero.
std::optional<double> Numero(const db::Value& v) {
    if (v.isNull())
        return std::nullopt;
    return v.toDouble();
}

}  // namespace

std::optional<SceltaRiga> LeggiSceltaRiga(db::Database& d, long long id) {
    auto rs = d.query("SELECT IDContaminante, TipoCampione, Count, NumeroStatistica, NumeroPercentile, SelSoggiacenza, "
                      "Media, Max, Percentile, LimiteConf FROM ContaminantiElaborati WHERE ID = ?",
                      {id});
    if (rs.eof())
        return std::nullopt;
    SceltaRiga r;
    r.IDContaminante = static_cast<int>(rs["IDContaminante"].toInt());
    r.TipoCampione = rs["TipoCampione"].toText();
    // Count is read as a double and truncated by the cast, so 7.0 gives 7.
    r.Count = static_cast<int>(rs["Count"].toDouble());
    r.NumeroStatistica = static_cast<int>(rs["NumeroStatistica"].toInt());
    r.NumeroPercentile = static_cast<int>(rs["NumeroPercentile"].toInt());
    r.SelSoggiacenza = static_cast<int>(rs["SelSoggiacenza"].toInt());
    r.Media = Numero(rs["Media"]);
    r.Max = Numero(rs["Max"]);
    r.Percentile = Numero(rs["Percentile"]);
    r.LimiteConf = Numero(rs["LimiteConf"]);
    return r;
}

std::optional<double> ValoreStatistica(const SceltaRiga& riga, int numeroStatistica) {
    switch (numeroStatistica) {
        case 1: return riga.Max;
        case 2: return riga.Media;
        case 3: return riga.Percentile;
        case 4: return riga.LimiteConf;
        default: return std::nullopt;
    }
}

bool ScriviStatistica(db::Database& d, long long id, int numeroStatistica) {
    // Any number other than 1 or 2 is named "Limite conf.". NumeroPercentile is reset to 0, so no
    // percent from an earlier percentile choice stays on the row.
    const char* nome = numeroStatistica == 1 ? "Massimo" : numeroStatistica == 2 ? "Media" : "Limite conf.";
    return d.exec("UPDATE ContaminantiElaborati SET NumeroStatistica = ?, TipoStatistica = ?, NumeroPercentile = 0 "
                  "WHERE ID = ?",
                  numeroStatistica, std::string(nome), id) > 0;
}

std::optional<double> CercaPercentile(db::Database& d, const std::string& tipoCampione, int idContaminante,
                                      const std::string& codiceZona, int percento) {
    // "F" selects the groundwater table, "E" the eluate table and "2" the eluate >2mm table; any
    // other type, "S" and "P" included, selects the soil table.
    const char* tabella = tipoCampione == "F"   ? "PercentiliFalda"
                          : tipoCampione == "E" ? "PercentiliEluato"
                          : tipoCampione == "2" ? "PercentiliEluato2mm"
                                                : "PercentiliSuolo";
    // Only rows with SuperamentoLiv1 = 1 count, and when several match, the first by rowid is
    // taken.
    auto rs = d.query("SELECT Value FROM " + db::quote(tabella) +
                          " WHERE IDContaminante = ? AND CodiceCatastaleZona = ? AND Percentile = ? AND "
                          "SuperamentoLiv1 = 1 ORDER BY rowid LIMIT 1",
                      {idContaminante, codiceZona, percento});
    if (rs.eof())
        return std::nullopt;
    return Numero(rs["Value"]);
}

bool ScriviPercentile(db::Database& d, long long id, int percento, double valore) {
    // The percent and its value are written in the same statement that sets NumeroStatistica to 3,
    // so the chosen statistic and the stored percentile always change together.
    return d.exec("UPDATE ContaminantiElaborati SET NumeroStatistica = 3, TipoStatistica = 'Percentile', "
                  "NumeroPercentile = ?, Percentile = ? WHERE ID = ?",
                  percento, valore, id) > 0;
}

bool ScriviProfondita(db::Database& d, long long id, int selSoggiacenza, std::optional<double> metri) {
    if (!metri)
        return d.exec("UPDATE ContaminantiElaborati SET SelSoggiacenza = ? WHERE ID = ?", selSoggiacenza, id) > 0;
    // Choice 2 writes ProfSorgSuoloSup and choice 3 writes ProfSorgSuoloProf; any other choice, 1
    // and 4 included, writes SoggFal.
    const char* campo = selSoggiacenza == 2 ? "ProfSorgSuoloSup" : selSoggiacenza == 3 ? "ProfSorgSuoloProf" : "SoggFal";
    // Choices 1 and 4 store centimetres, so 2.5 m becomes 250; choices 2 and 3 keep metres.
    const double valore = (selSoggiacenza == 1 || selSoggiacenza == 4) ? *metri * 100 : *metri;
    return d.exec("UPDATE ContaminantiElaborati SET " + db::quote(campo) + " = ?, SelSoggiacenza = ? WHERE ID = ?",
                  valore, selSoggiacenza, id) > 0;
}

std::optional<double> ProfonditaFaldaZona(db::Database& d, const std::string& codiceZona) {
    auto rs = d.query("SELECT SggFal FROM ParametriSito WHERE CodiceCatastaleZona = ? ORDER BY rowid LIMIT 1",
                      {codiceZona});
    if (rs.eof())
        return std::nullopt;
    // SggFal is read as centimetres and divided by 100, so 350 gives 3.5 m, the reverse of the
    // ×100 in ScriviProfondita.
    return rs["SggFal"].toDouble() / 100;
}
