#include <gtest/gtest.h>

#include <string>

#include "Motori.h"
#include "ProgettoScreening.h"
#include "app/risk/CalcolaHIFalda.h"
#include "app/risk/CalcolaRischi.h"
#include "app/screening/CalcolaStatistiche.h"
#include "app/screening/VerificaSuperamenti.h"
#include "platform/db/Recordset.h"
#include "support/Env.h"

namespace screeningtest {
namespace {

namespace db = platform::db;

std::string Profondita(int i, double passo) { return std::to_string(i * passo); }

// The fixture's source sizes are small test values; the risks below are derived with the template's.
void DimensioniDelModello(db::Database& d) {
    d.attach(testsupport::binDir() + "/Corvanel31.mdb", "modello");
    d.execute("DELETE FROM DefaultParametriContaminanti");
    d.execute("INSERT INTO DefaultParametriContaminanti SELECT * FROM modello.DefaultParametriContaminanti");
    d.detach("modello");
}

// From measured concentrations to risks, with the engine library built beside the program, the
// template's parameters and no leaching test.
// Zone Z1 (residential, 350 cm to groundwater): 20 surface points P1..P20 at 0.05 m steps,
// kIdSolo in soil 50 mg/kg at P1..P17 and 200 at P18..P20, groundwater 2 mg/l everywhere (all above
// the limits 10 and 1). Zone Z2 (industrial, column B 100): 19 deep points at 2 m, soil 150 and
// 300 at the last one.
class CatenaCompleta : public ::testing::Test {
protected:
    void SetUp() override {
        DimensioniDelModello(p.db());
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
        // A volatile organic non-carcinogen: TDI 0.1 mg/kg/day ingested and 0.01 inhaled, Dair 0.1 and
        // Dwat 1E-5 cm2/s, H 0.2, Koc 100 l/kg.
        for (const char* tabella : {"ElencoContaminanti", "ElencoContaminantiUK"})
            p.db().exec("UPDATE " + db::quote(tabella) +
                            " SET TDIIng = 0.1, TDIinal = 0.01, Cancerogeno = 0, Idrocarburi = 0, Organico = 1, "
                            "Dair = 0.1, Dwat = 1E-5, H = 0.2, KocKol = 100 WHERE ID = ?",
                        kIdSolo);
        p.ricarica();
    }

    ProgettoScreening p;
    ConMotore motore;
};

TEST_F(CatenaCompleta, FromConcentrationsToRisks) {
    VerificaSuperamenti(p.stato, p.modello, p.notifier);
    CalcolaStatistiche(p.stato, p.modello, motore.componenti, p.notifier);
    CalcolaRischi(p.stato, p.modello, p.notifier);
    CalcolaHIFalda(p.stato, p.modello, p.notifier);
    // No leaching test was taken: their empty statistics are no failure to warn about.
    ASSERT_TRUE(p.notifier.messaggi.empty()) << p.notifier.messaggi[0].testo;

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

    // One hazard quotient per medium, for children (template: body weight 15 kg, 350 days/year, soil
    // ingestion 200 mg/day, outdoor inhalation 16.8 m3/day, whole time on site).
    //
    // Surface soil, Z1, soil ingestion of C = 200 mg/kg:
    //   200 × 350 × 200 × 1E-6 / (15 × 365) = 2.55708E-3 mg/kg/day; / TDIIng 0.1 = 2.55708E-2.
    EXPECT_NEAR(p.valore("SELECT IngSuoBam FROM RischiNonCancerogeniSS WHERE CodiceCatastaleZona = 'Z1'").toDouble(),
                2.55708e-2, 1e-6);

    // Deep soil, Z2 (industrial: τ = TAUI = 25 years), outdoor vapours of C = 300 mg/kg from 2 m.
    //   Unsaturated zone θa 0.317, θw 0.068, θT 0.385, ρs 1.7, foc 0.01 (organic), so Kd = 1 and
    //   Ksw = 0.068 + 1 × 1.7 + 0.2 × 0.317 = 1.8314.
    //   Dv = 0.1 × 0.317^3.33 / 0.385² + 1E-5 × 0.068^3.33 / (0.2 × 0.385²)
    //      = 0.1 × 0.0218036 / 0.148225 + 1.2950E-9 / 0.029645 = 1.47098E-2 + 4.37E-8 = 1.47098E-2 cm2/s.
    //   Ls = 2 × 100 = 200 cm; Lsp = Wvp = 4500 cm, Sdsp = 200 cm; Uair 225 cm/s, δair 200 cm.
    //   VF1 = (1.7 / 1.8314) × 0.2 × 1000 / (1 + 225 × 200 × 200 / (1.47098E-2 × 4500))
    //       = 185.650 / (1 + 135963.7) = 1.36543E-3;
    //   VF2 = 1.7 × 4500 × 200 × 1000 / (225 × 200 × 25 × 31536000) = 1.53E9 / 3.54780E13 = 4.31253E-5,
    //   the smaller: Cair = 300 × 4.31253E-5 = 1.29376E-2 mg/m3.
    //   Exposure 1.29376E-2 × 16.8 × 350 × 1 / (15 × 365) = 1.38946E-2; / TDIinal 0.01 = 1.38946.
    EXPECT_NEAR(p.valore("SELECT VapApeSPBam FROM RischiNonCancerogeniSP WHERE CodiceCatastaleZona = 'Z2'").toDouble(),
                1.38946, 1e-4);

    // Groundwater, Z1 (residential), outdoor vapours of C = 2 mg/l from Lgw = 350 cm, capillary
    // fringe hcap = 10 cm (θa 0.055, θw 0.33), source width Sw-w = 4500 cm.
    //   Dcap = 0.1 × 0.055^3.33 / 0.148225 + 1E-5 × 0.33^3.33 / 0.029645
    //        = 4.31009E-5 + 8.4081E-6 = 5.15090E-5 cm2/s;
    //   Dws = 350 / (10 / 5.15090E-5 + 340 / 1.47098E-2) = 350 / (194140.7 + 23113.8) = 1.61101E-3 cm2/s;
    //   Cair = 2 × 0.2 × 1000 / (1 + 225 × 200 × 350 / (4500 × 1.61101E-3)) = 400 / 2172546 = 1.84116E-4 mg/m3.
    //   Exposure 1.84116E-4 × 16.8 × 350 / (15 × 365) = 1.97735E-4; / TDIinal 0.01 = 1.97735E-2.
    EXPECT_NEAR(
        p.valore("SELECT VapApeFaldaBam FROM RischiNonCancerogeniFalda WHERE CodiceCatastaleZona = 'Z1'").toDouble(),
        1.97735e-2, 1e-6);

    // Both zones have an aquifer: one groundwater hazard index row per representative concentration.
    EXPECT_EQ(p.conta("SELECT COUNT(*) FROM HIFalda"), 3);
}

}  // namespace
}  // namespace screeningtest
