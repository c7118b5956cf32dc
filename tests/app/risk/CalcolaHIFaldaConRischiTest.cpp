#include <gtest/gtest.h>

#include "app/risk/CalcolaHIFalda.h"
#include "app/risk/CalcolaRischi.h"
#include "tests/app/risk/ProgettoRischi.h"

// The two-zone fixture of the risk computation, with the attenuation's aquifer under Z1 and a
// groundwater limit of 0.01 mg/l for the three substances; Sant'Anna has no aquifer and its
// leaching pathway off. The substances are inorganic (foc 1): Kws = 0.5 × 1 / 1.5 + 100 =
// 100.333, R = 1 + 1.7 × 100 / 0.25 = 681; τ = TAUR 25, sources 45 m × 45 m.
//
// Groundwater ratios by hand (F = 1/LDF = 0.067305, P = 0.61879, V = 0.28992 for the 45 m
// soil sources, as in the worked example but for R):
//   surface soil, 100 mg/kg: 0.067305 × (100 / 100.333) × 0.28992 × 0.61879 / 0.01 = 1.2035 → 1.20
//   deep soil, 10 mg/kg (20 m thick, LFmb 4 > LFsw): a tenth of it, 0.12035 → 0.120
//   groundwater, 2 mg/l, 2 m thick: 2 × 0.61879 × erf(2 / (4 √50)) / 0.01 = 9.8581 → 9.86
//   eluate, 7 mg/l at 2 m (deep source): 0.067305 × 0.28992 × 0.61879 × 7 / 0.01 = 8.4523 → 8.45
// Targets: the risk computation's sums (its own tests derive them) against TR 1E-5 and HI 1:
//   surface soil, carcinogen: residents 100 × 1E-5 / 2.348336E-4 = 4.25833, workers
//   100 × 1E-5 / 2.62091E-5 = 38.1547; deep soil: residents 10 / 7.96392E-2 = 125.566 (the
//   children's sum is the larger), workers 10 / 2.43794E-2 = 410.182; groundwater, fraction:
//   residents 2 / 0.426165 = 4.69302, workers 2 / 0.130459 = 15.3304. No solubility: no cap.

namespace {

using testrischi::kCancerogeno;
using testrischi::kFrazione;
using testrischi::kNonCancerogeno;
using testrischi::ProgettoRischi;

class RischiEFaldaTest : public ::testing::Test {
protected:
    void SetUp() override {
        testrischi::DueZoneConFalda(p);
        CalcolaRischi(p.stato, p.modello, p.notifier);
        CalcolaHIFalda(p.stato, p.modello, p.notifier);
    }

    double cella(const char* tabella, int id, const char* tipo, const char* colonna) {
        return p.db()
            .scalar("SELECT " + platform::db::quote(colonna) + " FROM " + platform::db::quote(tabella) +
                        " WHERE CodiceCatastaleZona = ? AND IDContaminante = ? AND TipoCampione = ?",
                    {"Z1", id, tipo})
            .toDouble();
    }

    ProgettoRischi p;
};

TEST_F(RischiEFaldaTest, TargetConcentrationsOfEachMedium) {
    struct Caso { const char* tabella; int id; const char* tipo; const char* colonna; double atteso; };
    for (const Caso& c : {Caso{"CRA", kCancerogeno, "S", "SSRes", 4.25833},
                          Caso{"CRA", kCancerogeno, "S", "SSInd", 38.1547},
                          Caso{"CRA", kNonCancerogeno, "P", "SPRes", 125.566},
                          Caso{"CRA", kNonCancerogeno, "P", "SPInd", 410.182},
                          Caso{"CRAIdrocarburi", kFrazione, "F", "FaldaRes", 4.69302},
                          Caso{"CRAIdrocarburi", kFrazione, "F", "FaldaInd", 15.3304}})
        EXPECT_NEAR(cella(c.tabella, c.id, c.tipo, c.colonna) / c.atteso, 1, 2e-5) << c.colonna << " " << c.tipo;
}

TEST_F(RischiEFaldaTest, GroundwaterProtectionFromTheRoundedRatios) {
    struct Caso { const char* tabella; int id; const char* tipo; const char* colonna; double atteso; };
    for (const Caso& c : {Caso{"CRA", kCancerogeno, "S", "FaldaSuolo", 100 / 1.2},
                          Caso{"CRA", kNonCancerogeno, "P", "FaldaSuolo", 10 / 0.12},
                          Caso{"CRAIdrocarburi", kFrazione, "F", "FaldaFalda", 0.202839756592292},
                          Caso{"CRA", kNonCancerogeno, "E", "FaldaEluato", 0.828402366863905},
                          Caso{"CRA", kNonCancerogeno, "E", "SatCampo9", 0}})
        EXPECT_NEAR(cella(c.tabella, c.id, c.tipo, c.colonna), c.atteso, 1e-13) << c.colonna << " " << c.tipo;
}

TEST_F(RischiEFaldaTest, GroundwaterIndicesOfEachMedium) {
    struct Caso { int id; const char* tipo; const char* colonna; double atteso; };
    for (const Caso& c : {Caso{kCancerogeno, "S", "RischioSuolo", 1.2},
                          Caso{kNonCancerogeno, "P", "RischioSuolo", 0.12},
                          Caso{kFrazione, "F", "RischioFalda", 9.86}, Caso{kFrazione, "F", "RischioProdotto", 0},
                          Caso{kNonCancerogeno, "E", "RischioEluato", 8.45}})
        EXPECT_DOUBLE_EQ(cella("HIFalda", c.id, c.tipo, c.colonna), c.atteso) << c.colonna << " " << c.tipo;
    EXPECT_EQ(p.righe("HIFalda"), 4);   // Sant'Anna has no aquifer
    EXPECT_EQ(p.stato.RisultatoDisponibileHIFalda, 1);
    EXPECT_TRUE(p.notifier.menu.at("MenuHi"));
    EXPECT_TRUE(p.notifier.messaggi.empty());
}

}  // namespace
