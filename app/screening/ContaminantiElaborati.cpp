#include "app/screening/ContaminantiElaborati.h"

#include <chrono>
#include <exception>
#include <optional>
#include <thread>
#include <unordered_map>

#include "app/common/MotivoErrore.h"
#include "app/screening/CercaCampione.h"
#include "app/store/ChiaveCodice.h"
#include "app/store/ScritturaRighe.h"
#include "app/store/StatisticheInCorso.h"
#include "platform/db/Recordset.h"

namespace {

namespace db = platform::db;

// One medium: the statistics table the engine wrote, its mark, and the sample type of its rows
// (empty for soil, whose rows carry it in TipoSuolo).
struct Mezzo {
    const char* tabella;
    const char* marca;
    const char* tipoCampione;
    int tentativi;
};

// The engine re-creates these tables through its own connection; the soil table, read first,
// is given a few tries before it counts as unreadable.
constexpr int kTentativiSuolo = 5;
constexpr auto kPausaTentativi = std::chrono::milliseconds(20);

constexpr Mezzo kMezzi[] = {
    {"StatisticheSuoli", "EseguiStatisticheSuoli", "", kTentativiSuolo},
    {"StatisticheFalda", "EseguiStatisticheFalda", "F", 1},
    {"StatisticheEluato", "EseguiStatisticheEluato", "E", 1},
    {"StatisticheEluato2mm", "EseguiStatisticheEluato2mm", "2", 1},
};

constexpr double kCampioniPerPercentile = 20;

// Nothing when the engine left the table without the columns asked for or did not re-create
// it (a failed scenario); any other failure of the read is a database failure.
std::optional<db::Recordset> LeggiStatistiche(db::Database& d, const Mezzo& mezzo) {
    const std::string sql = "SELECT * FROM " + db::quote(mezzo.tabella) + " WHERE " + db::quote(mezzo.marca) +
                            " = 1 ORDER BY rowid";
    for (int tentativo = 1;; ++tentativo) {
        try {
            return d.query(sql);
        } catch (const db::Error& e) {
            if (tentativo < mezzo.tentativi && !d.transactionLost()) {
                std::this_thread::sleep_for(kPausaTentativi);
                continue;
            }
            if (e.number() == db::kErrItemNotFound || e.number() == db::kErrTooFewParameters)
                return std::nullopt;
            throw;
        }
    }
}

class Ricostruzione {
public:
    Ricostruzione(ProgramState& stato, const ModelloProgetto& m, MancanzeStatistiche& mancanze)
        : stato_(stato), m_(m), mancanze_(mancanze), db_(stato.DatabaseProgetto) {}

    void esegui();

private:
    void mezzo(const Mezzo& mezzo);
    void riga(const Mezzo& mezzo, const db::Recordset& rs);
    Colonne colonne(const Mezzo& mezzo, const db::Recordset& rs);
    std::unordered_map<std::string, db::Value> soggiacenze();

    ProgramState& stato_;
    const ModelloProgetto& m_;
    MancanzeStatistiche& mancanze_;
    db::Database& db_;
    std::unordered_map<std::string, db::Value> soggiacenza_;
};

void Ricostruzione::esegui() {
    db::Transaction transazione(db_);
    db_.execute("DELETE FROM ContaminantiElaborati");
    soggiacenza_ = soggiacenze();
    for (const Mezzo& m : kMezzi)
        mezzo(m);
    ChiudiStatisticheInCorso(db_);
    transazione.commit();
}

// Depth to groundwater of every zone, from the zone's first ParametriSito row.
std::unordered_map<std::string, db::Value> Ricostruzione::soggiacenze() {
    std::unordered_map<std::string, db::Value> valori;
    for (auto rs = db_.query("SELECT CodiceCatastaleZona, SggFal FROM ParametriSito ORDER BY rowid"); !rs.eof();
         rs.moveNext())
        valori.try_emplace(ChiaveCodice(rs[0].toText()), rs[1]);
    return valori;
}

void Ricostruzione::mezzo(const Mezzo& mezzo) {
    auto rs = LeggiStatistiche(db_, mezzo);
    if (!rs) {
        mancanze_.tabelle.push_back(mezzo.tabella);
        return;
    }
    for (; !rs->eof(); rs->moveNext())
        riga(mezzo, *rs);
}

// A statistics row without a value the row needs is left out, and the report names it; an
// insert that fails is a database failure and fails the whole rebuild.
void Ricostruzione::riga(const Mezzo& mezzo, const db::Recordset& rs) {
    Colonne c;
    try {
        c = colonne(mezzo, rs);
    } catch (const db::Error& e) {
        mancanze_.righe.push_back(std::string(mezzo.tabella) + " " + rs["CodiceCatastaleZona"].toText() + "/" +
                                  rs["IDContaminante"].toText() + " (" + e.what() + ")");
        return;
    }
    InserisciRiga(db_, "ContaminantiElaborati", c);
}

Colonne Ricostruzione::colonne(const Mezzo& mezzo, const db::Recordset& rs) {
    const std::string zona = rs["CodiceCatastaleZona"].toText();
    const int id = static_cast<int>(rs["IDContaminante"].toInt());
    const bool suolo = *mezzo.tipoCampione == '\0';
    const std::string tipo = suolo ? rs["TipoSuolo"].toText() : mezzo.tipoCampione;
    const db::Value& percentile = rs["90_Percentile"];

    const bool perPercentile = rs["Count"].toDouble() >= kCampioniPerPercentile;
    std::optional<double> profondita;
    if (!perPercentile)
        profondita = CercaCampioneMassimo(stato_, m_, zona, id, tipo);
    else if (!percentile.isNull())
        profondita = CercaCampioneVicino(stato_, m_, zona, id, percentile.toDouble(), tipo);

    Colonne c = {{"CodiceCatastaleZona", rs["CodiceCatastaleZona"]},
                 {"IDContaminante", rs["IDContaminante"]},
                 {"Count", rs["Count"]},
                 {"Max", rs["Maximum"]},
                 {"Media", rs["Mean"]},
                 {"Percentile", percentile},
                 {"NumeroPercentile", 90},
                 {"LimiteConf", rs["95%_Upper"]},
                 {"TipoStatistica", perPercentile ? "Percentile" : "Massimo"},
                 {"NumeroStatistica", perPercentile ? 3 : 1},
                 {"TipoCampione", tipo}};
    if (!suolo)
        c.emplace_back("SoggFal", soggiacenza_[ChiaveCodice(zona)]);
    if (tipo == "F")
        return c;
    // Soil goes by its depth class; a leaching-test sample by its own depth.
    const double z = profondita.value_or(0);
    const bool superficiale = suolo ? tipo == "S" : z <= 1;
    c.emplace_back(superficiale ? "ProfSorgSuoloSup" : "ProfSorgSuoloProf", z);
    return c;
}

}  // namespace

void RicostruisciContaminantiElaborati(ProgramState& stato, const ModelloProgetto& m, MancanzeStatistiche& mancanze) {
    try {
        Ricostruzione(stato, m, mancanze).esegui();
    } catch (const std::exception& e) {
        mancanze.ricostruzione = e.what();
        mancanze.fileInUso = mancanze.fileInUso || FileInUso(e);
    }
}
