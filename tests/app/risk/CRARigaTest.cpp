#include <gtest/gtest.h>

#include "app/risk/CalcolaRischi.h"
#include "tests/app/risk/ProgettoRischi.h"

// The admissible concentrations as the risk computation stores them, on the two-zone fixture
// with the attenuation's aquifer under Z1 (see CalcolaHIFaldaConRischiTest for the values):
// the surface-soil row of the carcinogen, 100 mg/kg, has the residents' risk 2.348336E-4 and a
// groundwater ratio of 1.20.

namespace {

using platform::db::Value;
using testrischi::kCancerogeno;
using testrischi::ProgettoRischi;

class CRARigaTest : public ::testing::Test {
protected:
    void SetUp() override {
        testrischi::DueZoneConFalda(p);
    }

    Value colonnaS(const char* colonna) {
        return p.db().scalar("SELECT " + platform::db::quote(colonna) +
                                 " FROM CRA WHERE CodiceCatastaleZona = ? AND IDContaminante = ?",
                             {"Z1", kCancerogeno});
    }

    bool avvisato(const std::string& parte) {
        for (const auto& m : p.notifier.messaggi)
            if (m.testo.find(parte) != std::string::npos)
                return true;
        return false;
    }

    ProgettoRischi p;
};

TEST_F(CRARigaTest, ColumnsOfOtherMediaHoldZeroNotEmpty) {
    CalcolaRischi(p.stato, p.modello, p.notifier);
    for (const char* colonna : {"SPRes", "FaldaRes", "SPInd", "FaldaInd", "FaldaFalda", "FaldaEluato", "SatCampo1",
                                "SatCampo7", "SatCampo9"})
        EXPECT_EQ(colonnaS(colonna), Value(0.0)) << colonna;
    EXPECT_EQ(colonnaS("DescrizioneContaminante").toText(), "Cancerogeno di prova");
    EXPECT_EQ(colonnaS("TipoCampione").toText(), "S");
}

TEST_F(CRARigaTest, TheZonesAcceptableRiskSetsTheCarcinogenicTarget) {
    p.db().exec("UPDATE Zone SET LimiteAccCanc = ? WHERE CodiceCatastale = ?", 1e-4, "Z1");
    CalcolaRischi(p.stato, p.modello, p.notifier);
    // 100 × 1E-4 / 2.348336E-4
    EXPECT_NEAR(colonnaS("SSRes").toDouble(), 42.5833, 0.0001);
}

TEST_F(CRARigaTest, WithoutAcceptableRiskTheCarcinogenicTargetIsEmptyAndReported) {
    p.db().exec("UPDATE Zone SET LimiteAccCanc = NULL WHERE CodiceCatastale = ?", "Z1");
    CalcolaRischi(p.stato, p.modello, p.notifier);
    EXPECT_TRUE(colonnaS("SSRes").isNull());
    EXPECT_TRUE(colonnaS("SSInd").isNull());
    EXPECT_NEAR(colonnaS("FaldaSuolo").toDouble(), 100 / 1.2, 1e-12);   // no risk in it
    ASSERT_EQ(p.notifier.messaggi.size(), 1u);
    EXPECT_TRUE(avvisato("Z1 : 9001 Cancerogeno di prova"));
}

TEST_F(CRARigaTest, ASwitchedOffLeachingPathwayEmptiesItsValueButKeepsItsFlag) {
    // With Sol 0.1 the value would be 100 / 0.121 = 826.446 above Csat 10.0333 (see below).
    p.db().exec("UPDATE Zone SET DilFalda = ? WHERE CodiceCatastale = ?", "0", "Z1");
    p.db().exec("UPDATE ElencoContaminanti SET Sol = ? WHERE ID = ?", 0.1, kCancerogeno);
    LeggiElencoContaminanti(p.stato, p.modello, p.notifier);
    CalcolaRischi(p.stato, p.modello, p.notifier);
    EXPECT_EQ(colonnaS("FaldaSuolo"), Value(0.0));
    EXPECT_NEAR(colonnaS("SatCampo7").toDouble(), 100 / 0.121, 1e-12);
}

TEST_F(CRARigaTest, ASaturatedSoilValueIsStoredCappedWithItsFlag) {
    // Sol 0.1 mg/l: Csat = (0.1 / 1.5) × (1.5 × 1 × 100 + 0 + 0.5 × 1) = 10.0333 caps the workers'
    // target 38.1547 but not the residents' 4.25833. The solubility also caps the pore water of
    // the leaching (0.99668 → 0.1), so the ratio is 0.067305 × 0.1 × 0.28992 × 0.61879 / 0.01
    // = 0.12075 → 0.121 and the groundwater-protection value 100 / 0.121 = 826.446, capped too.
    p.db().exec("UPDATE ElencoContaminanti SET Sol = ? WHERE ID = ?", 0.1, kCancerogeno);
    LeggiElencoContaminanti(p.stato, p.modello, p.notifier);
    CalcolaRischi(p.stato, p.modello, p.notifier);
    EXPECT_NEAR(colonnaS("SSInd").toDouble(), 10.0333333333333, 1e-12);
    EXPECT_NEAR(colonnaS("SatCampo4").toDouble(), 38.1547, 0.0001);
    EXPECT_NEAR(colonnaS("FaldaSuolo").toDouble(), 10.0333333333333, 1e-12);
    EXPECT_NEAR(colonnaS("SatCampo7").toDouble(), 100 / 0.121, 1e-12);
    EXPECT_EQ(colonnaS("SatCampo1"), Value(0.0));
}

TEST_F(CRARigaTest, AContaminantMissingFromTheLoadedCatalogueGetsNoGroundwaterTarget) {
    p.modello.NumeroContaminanti = 0;
    CalcolaRischi(p.stato, p.modello, p.notifier);
    EXPECT_TRUE(colonnaS("FaldaSuolo").isNull());
    EXPECT_FALSE(colonnaS("SSRes").isNull());
    ASSERT_EQ(p.notifier.messaggi.size(), 1u);
    EXPECT_TRUE(avvisato("Z1 : 9001 Cancerogeno di prova"));
}

}  // namespace
