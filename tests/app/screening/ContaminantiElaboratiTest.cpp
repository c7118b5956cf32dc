#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ProgettoScreening.h"
#include "app/screening/ContaminantiElaborati.h"
#include "platform/db/Recordset.h"

namespace screeningtest {
namespace {

namespace db = platform::db;

// The statistics the engine would have written for one group.
struct Statistica {
    std::string zona;
    int id;
    int marca;
    std::string tipoSuolo;   // soil only
    double count, mean, maximum, percentile90, upper95;
};

void Scrivi(ProgettoScreening& p, const std::string& tabella, const std::string& marca, const Statistica& s) {
    const bool suolo = tabella == "StatisticheSuoli";
    p.db().execute("INSERT INTO " + db::quote(tabella) + " (CodiceCatastaleZona, IDContaminante, " + db::quote(marca) +
                       (suolo ? ", TipoSuolo" : "") +
                       ", Count, Mean, Maximum, \"90_Percentile\", \"95%_Upper\") VALUES (?, ?, ?" +
                       (suolo ? ", ?" : "") + ", ?, ?, ?, ?, ?)",
                   suolo ? std::vector<db::Value>{s.zona, s.id, s.marca, s.tipoSuolo, s.count, s.mean, s.maximum,
                                                  s.percentile90, s.upper95}
                         : std::vector<db::Value>{s.zona, s.id, s.marca, s.count, s.mean, s.maximum, s.percentile90,
                                                  s.upper95});
}

// Zone Z1 (depth to groundwater 350 cm) holds points A (0.5 m), B (0.8 m), C (1 m, still surface
// soil) and D (3 m, deep soil), all sampled in every medium; zone Z2 (800 cm) holds point A
// (0.2 m). kIdSolo concentrations:
//   point    TQ   falda  eluato  >2mm
//   Z1/A     10   0.3    0.1     0
//   Z1/B     40   0.6    0.9     0.05
//   Z1/C     20   0      0.5     0
//   Z1/D      7   0      0.45    0.7
//   Z2/A      0   0.6    0       0
class Elaborazione : public ::testing::Test {
protected:
    void SetUp() override {
        p.zona("Z1");
        p.zona("Z2");
        p.sggFal("Z1", 350);
        p.sggFal("Z2", 800);
        p.punto("Z1", "A", "0.5");
        p.punto("Z1", "B", "0.8");
        p.punto("Z1", "C", "1");
        p.punto("Z1", "D", "3");
        p.punto("Z2", "A", "0.2");
        p.contaminante("Z1", "A", kIdSolo, {"1", "10", "0.3", "0.1", "0"});
        p.contaminante("Z1", "B", kIdSolo, {"1", "40", "0.6", "0.9", "0.05"});
        p.contaminante("Z1", "C", kIdSolo, {"1", "20", "0", "0.5", "0"});
        p.contaminante("Z1", "D", kIdSolo, {"1", "7", "0", "0.45", "0.7"});
        p.contaminante("Z2", "A", kIdSolo, {"", "", "0.6"});
    }

    void Ricostruisci() { RicostruisciContaminantiElaborati(p.stato, p.modello, mancanze); }

    ProgettoScreening p;
    MancanzeStatistiche mancanze;
};

struct Atteso {
    const char* zona;
    int id;
    const char* tipoCampione;
    int count;
    double max, media, percentile, limiteConf;
    int numeroStatistica;
    const char* tipoStatistica;
    std::optional<double> profSup, profProf, soggFal;
};

void Controlla(const db::Recordset& rs, const Atteso& a) {
    SCOPED_TRACE(std::string(a.zona) + " " + a.tipoCampione);
    EXPECT_EQ(rs["CodiceCatastaleZona"].toText(), a.zona);
    EXPECT_EQ(rs["IDContaminante"].toInt(), a.id);
    EXPECT_EQ(rs["TipoCampione"].toText(), a.tipoCampione);
    EXPECT_EQ(rs["Count"].toInt(), a.count);
    EXPECT_EQ(rs["Max"].toDouble(), a.max);
    EXPECT_EQ(rs["Media"].toDouble(), a.media);
    EXPECT_EQ(rs["Percentile"].toDouble(), a.percentile);
    EXPECT_EQ(rs["NumeroPercentile"].toInt(), 90);
    EXPECT_EQ(rs["LimiteConf"].toDouble(), a.limiteConf);
    EXPECT_EQ(rs["NumeroStatistica"].toInt(), a.numeroStatistica);
    EXPECT_EQ(rs["TipoStatistica"].toText(), a.tipoStatistica);
    auto opzionale = [](const db::Value& v) { return v.isNull() ? std::nullopt : std::optional<double>(v.toDouble()); };
    EXPECT_EQ(opzionale(rs["ProfSorgSuoloSup"]), a.profSup);
    EXPECT_EQ(opzionale(rs["ProfSorgSuoloProf"]), a.profProf);
    EXPECT_EQ(opzionale(rs["SoggFal"]), a.soggFal);
    EXPECT_TRUE(rs["SelSoggiacenza"].isNull());
}

TEST_F(Elaborazione, EachMarkedGroupGetsItsDefaultStatisticAndSourceDepth) {
    Scrivi(p, "StatisticheSuoli", "EseguiStatisticheSuoli", {"Z1", kIdSolo, 1, "S", 20, 23, 40, 21, 30});
    Scrivi(p, "StatisticheSuoli", "EseguiStatisticheSuoli", {"Z1", kIdSolo, 0, "S", 50, 1, 1, 1, 1});
    Scrivi(p, "StatisticheSuoli", "EseguiStatisticheSuoli", {"Z1", kIdSolo, 1, "P", 19, 7, 7, 7, 9});
    Scrivi(p, "StatisticheSuoli", "EseguiStatisticheSuoli", {"Z1", kIdAltoInG, 1, "S", 3, 5, 6, 6, 8});
    Scrivi(p, "StatisticheFalda", "EseguiStatisticheFalda", {"Z1", kIdSolo, 1, "", 19, 0.3, 0.6, 0.5, 0.7});
    Scrivi(p, "StatisticheFalda", "EseguiStatisticheFalda", {"Z2", kIdSolo, 1, "", 25, 0.6, 0.6, 0.6, 0.6});
    Scrivi(p, "StatisticheEluato", "EseguiStatisticheEluato", {"Z1", kIdSolo, 1, "", 20, 0.4, 0.9, 0.55, 0.8});
    Scrivi(p, "StatisticheEluato2mm", "EseguiStatisticheEluato2mm", {"Z1", kIdSolo, 1, "", 5, 0.2, 0.7, 0.6, 0.9});
    p.db().exec("INSERT INTO ContaminantiElaborati (CodiceCatastaleZona, IDContaminante) VALUES ('OLD', 1)");

    Ricostruisci();

    // Depths chosen by hand from the table above the fixture.
    const std::vector<Atteso> attesi = {
        // 20 samples: the 90th percentile 21 lies nearest C's TQ 20; C is 1 m deep, surface soil.
        {"Z1", kIdSolo, "S", 20, 40, 23, 21, 30, 3, "Percentile", 1.0, std::nullopt, std::nullopt},
        // 19 samples: the maximum; D, the only deep-soil point, is 3 m deep.
        {"Z1", kIdSolo, "P", 19, 7, 7, 7, 9, 1, "Massimo", std::nullopt, 3.0, std::nullopt},
        // No point holds the contaminant: depth 0.
        {"Z1", kIdAltoInG, "S", 3, 6, 5, 6, 8, 1, "Massimo", 0.0, std::nullopt, std::nullopt},
        // Groundwater rows carry their own zone's depth to groundwater and no source depth.
        {"Z1", kIdSolo, "F", 19, 0.6, 0.3, 0.5, 0.7, 1, "Massimo", std::nullopt, std::nullopt, 350.0},
        {"Z2", kIdSolo, "F", 25, 0.6, 0.6, 0.6, 0.6, 3, "Percentile", std::nullopt, std::nullopt, 800.0},
        // 0.55 lies nearest C's 0.5, a sample exactly 1 m deep: surface.
        {"Z1", kIdSolo, "E", 20, 0.9, 0.4, 0.55, 0.8, 3, "Percentile", 1.0, std::nullopt, 350.0},
        // The maximum above 2 mm is D's 0.7, 3 m deep.
        {"Z1", kIdSolo, "2", 5, 0.7, 0.2, 0.6, 0.9, 1, "Massimo", std::nullopt, 3.0, 350.0},
    };
    auto rs = p.db().query("SELECT * FROM ContaminantiElaborati ORDER BY ID");
    ASSERT_EQ(rs.recordCount(), attesi.size());
    for (const Atteso& a : attesi) {
        Controlla(rs, a);
        rs.moveNext();
    }
    EXPECT_TRUE(mancanze.vuote());
}

TEST_F(Elaborazione, NoMarkedRowsLeaveTheTableEmpty) {
    p.db().exec("INSERT INTO ContaminantiElaborati (CodiceCatastaleZona, IDContaminante) VALUES ('OLD', 1)");
    Scrivi(p, "StatisticheSuoli", "EseguiStatisticheSuoli", {"Z1", kIdSolo, 0, "S", 20, 23, 40, 21, 30});

    Ricostruisci();

    EXPECT_EQ(p.conta("SELECT COUNT(*) FROM ContaminantiElaborati"), 0);
    EXPECT_TRUE(mancanze.vuote());
}

// The engine may leave a table dropped; the soil table is tried a bounded number of times.
TEST_F(Elaborazione, AnUnreadableTableAddsNoRowsAndIsNamed) {
    p.db().dropTable("StatisticheSuoli");
    Scrivi(p, "StatisticheFalda", "EseguiStatisticheFalda", {"Z2", kIdSolo, 1, "", 25, 0.6, 0.6, 0.6, 0.6});

    Ricostruisci();

    EXPECT_EQ(mancanze.tabelle, std::vector<std::string>{"StatisticheSuoli"});
    EXPECT_EQ(p.conta("SELECT COUNT(*) FROM ContaminantiElaborati WHERE TipoCampione = 'F'"), 1);
}

// A write that fails is a database failure: the rows of the last rebuild stay, none is added
// twice, and the report says why the table was not rebuilt.
TEST(ElaborazioneGuasta, AFailedWriteKeepsTheOldRowsWhole) {
    for (const char* modo : {"ABORT", "FAIL", "ROLLBACK"}) {
        SCOPED_TRACE(modo);
        ProgettoScreening p;
        p.zona("Z1");
        p.zona("Z2");
        for (const char* zona : {"Z1", "Z2"})
            for (int id : {kIdSolo, kIdAltoInG})
                Scrivi(p, "StatisticheFalda", "EseguiStatisticheFalda", {zona, id, 1, "", 3, 1, 2, 2, 2});
        MancanzeStatistiche prima;
        RicostruisciContaminantiElaborati(p.stato, p.modello, prima);
        ASSERT_TRUE(prima.vuote());
        const auto righe = [&p] {
            std::vector<std::string> tutte;
            auto rs = p.db().query("SELECT * FROM ContaminantiElaborati ORDER BY rowid");
            for (; !rs.eof(); rs.moveNext()) {
                tutte.emplace_back();
                for (int i = 0; i < rs.fieldCount(); ++i)
                    tutte.back() += rs[i].toText() + ";";
            }
            return tutte;
        };
        const auto vecchie = righe();
        ASSERT_EQ(vecchie.size(), 4u);
        p.db().execute("UPDATE StatisticheFalda SET Maximum = 9");
        p.db().execute(std::string("CREATE TRIGGER guasto BEFORE INSERT ON ContaminantiElaborati WHEN ") +
                       "NEW.CodiceCatastaleZona = 'Z2' BEGIN SELECT RAISE(" + modo + ", 'disk I/O error'); END");

        MancanzeStatistiche mancanze;
        RicostruisciContaminantiElaborati(p.stato, p.modello, mancanze);

        EXPECT_EQ(righe(), vecchie);
        EXPECT_NE(mancanze.ricostruzione.find("disk I/O error"), std::string::npos) << mancanze.ricostruzione;
        EXPECT_TRUE(mancanze.righe.empty());
        EXPECT_TRUE(mancanze.tabelle.empty());
    }
}

}  // namespace
}  // namespace screeningtest
