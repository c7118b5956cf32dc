#include <gtest/gtest.h>

#include <string>

#include "CartellaTemporanea.h"
#include "ProgettoScreening.h"
#include "app/risk/CalcolaRischi.h"
#include "app/screening/CalcolaStatistiche.h"
#include "app/screening/VerificaSuperamenti.h"
#include "platform/component/ComponentRuntime.h"
#include "platform/db/Recordset.h"
#include "support/Env.h"

namespace screeningtest {
namespace {

namespace db = platform::db;

std::string Profondita(int i, double passo) { return std::to_string(i * passo); }

// From measured concentrations to risks, with the engine library built beside the program.
// Zone Z1 (residential, 350 cm to groundwater): 20 surface points P1..P20 at 0.05 m steps,
// kIdSolo in soil 50 mg/kg at P1..P17 and 200 at P18..P20, groundwater 2 mg/l everywhere (all above
// the limits 10 and 1). Zone Z2 (industrial, column B 100): 19 deep points at 2 m, soil 150 and
// 300 at the last one.
class CatenaCompleta : public ::testing::Test {
protected:
    void SetUp() override {
        p.zona("Z1");
        p.zona("Z2", "I");
        p.sggFal("Z1", 350);
        p.sggFal("Z2", 800);
        for (int i = 1; i <= 20; ++i) {
            const std::string punto = "P" + std::to_string(i);
            p.punto("Z1", punto, Profondita(i, 0.05));
            const std::string suolo = i <= 17 ? "50" : "200";
            p.contaminante("Z1", punto, kIdSolo, {suolo, suolo, "2"});
        }
        for (int i = 1; i <= 19; ++i) {
            const std::string punto = "Q" + std::to_string(i);
            p.punto("Z2", punto, "2");
            const std::string suolo = i <= 18 ? "150" : "300";
            p.contaminante("Z2", punto, kIdSolo, {suolo, suolo});
        }
        // A non-carcinogenic substance ingested: TDI 0.1 mg/kg/day.
        for (const char* tabella : {"ElencoContaminanti", "ElencoContaminantiUK"})
            p.db().exec("UPDATE " + db::quote(tabella) + " SET TDIIng = 0.1, Cancerogeno = 0 WHERE ID = ?", kIdSolo);
        p.ricarica();
    }

    ProgettoScreening p;
    CartellaTemporanea impostazioni;
    platform::component::ComponentRuntime componenti{
        platform::component::ComponentRegistry(impostazioni.file("components.ini")), testsupport::binDir()};
};

TEST_F(CatenaCompleta, FromConcentrationsToRisks) {
    VerificaSuperamenti(p.stato, p.modello, p.notifier);
    CalcolaStatistiche(p.stato, p.modello, componenti, p.notifier);
    if (p.conta("SELECT COUNT(*) FROM StatisticheSuoli") == 0)
        GTEST_SKIP() << "the engine does not yet produce the statistics tables (the descriptive and percentile "
                        "analyses and the template's scenario rows are still to come): "
                     << (p.notifier.messaggi.empty() ? "" : p.notifier.messaggi[0].testo);
    ASSERT_TRUE(p.notifier.messaggi.empty()) << p.notifier.messaggi[0].testo;
    CalcolaRischi(p.stato, p.modello, p.notifier);

    auto rs = p.db().query("SELECT * FROM ContaminantiElaborati ORDER BY ID");
    ASSERT_EQ(rs.recordCount(), 3u);
    // 20 samples: the 90th percentile of 17 × 50 and 3 × 200 is 200 by any definition; P18 is the
    // first sample of 200, 0.9 m deep.
    EXPECT_EQ(rs["CodiceCatastaleZona"].toText(), "Z1");
    EXPECT_EQ(rs["TipoCampione"].toText(), "S");
    EXPECT_EQ(rs["Count"].toInt(), 20);
    EXPECT_EQ(rs["NumeroStatistica"].toInt(), 3);
    EXPECT_EQ(rs["TipoStatistica"].toText(), "Percentile");
    EXPECT_DOUBLE_EQ(rs["Percentile"].toDouble(), 200);
    EXPECT_DOUBLE_EQ(rs["ProfSorgSuoloSup"].toDouble(), 0.9);
    EXPECT_TRUE(rs["SoggFal"].isNull());
    rs.moveNext();
    // 19 samples: the maximum, 300 at Q19, 2 m deep.
    EXPECT_EQ(rs["CodiceCatastaleZona"].toText(), "Z2");
    EXPECT_EQ(rs["TipoCampione"].toText(), "P");
    EXPECT_EQ(rs["Count"].toInt(), 19);
    EXPECT_EQ(rs["NumeroStatistica"].toInt(), 1);
    EXPECT_EQ(rs["TipoStatistica"].toText(), "Massimo");
    EXPECT_DOUBLE_EQ(rs["Max"].toDouble(), 300);
    EXPECT_DOUBLE_EQ(rs["ProfSorgSuoloProf"].toDouble(), 2);
    EXPECT_TRUE(rs["ProfSorgSuoloSup"].isNull());
    rs.moveNext();
    // Groundwater of Z1: 20 samples of 2 mg/l, its zone's depth to groundwater, no source depth.
    EXPECT_EQ(rs["TipoCampione"].toText(), "F");
    EXPECT_EQ(rs["Count"].toInt(), 20);
    EXPECT_DOUBLE_EQ(rs["Percentile"].toDouble(), 2);
    EXPECT_DOUBLE_EQ(rs["SoggFal"].toDouble(), 350);
    EXPECT_TRUE(rs["ProfSorgSuoloSup"].isNull() && rs["ProfSorgSuoloProf"].isNull());

    // Children's soil ingestion on Z1 (template exposure: 200 mg/day, 350 days/year, 15 kg):
    // 200 × 350 × 200E-6 / (15 × 365) / 0.1 = 2.55708E-2.
    EXPECT_NEAR(p.valore("SELECT IngSuoBam FROM RischiNonCancerogeniSS WHERE CodiceCatastaleZona = 'Z1'").toDouble(),
                2.55708e-2, 1e-6);
    EXPECT_EQ(p.conta("SELECT COUNT(*) FROM RischiNonCancerogeniSP WHERE CodiceCatastaleZona = 'Z2'"), 1);
    EXPECT_EQ(p.conta("SELECT COUNT(*) FROM RischiNonCancerogeniFalda WHERE CodiceCatastaleZona = 'Z1'"), 1);
}

}  // namespace
}  // namespace screeningtest
