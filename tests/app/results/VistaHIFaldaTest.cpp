/*
 * Checks the groundwater hazard-index grid. Each selected zone gets a blank row, a red bold
 * heading and a bold S.A.M. row, then one heading per ticked sample type with its contaminant
 * rows, and finally MADEP and TPH sum rows. Five booleans choose the sample types. tipoVis "N"
 * shows numbers and "A" shows verdicts, and any index above 1 is red. The fixture makes zone A
 * residential with S.A.M. "S" and description "Zona nord", and zone B industrial; only A is
 * selected.
 */
#include <gtest/gtest.h>

#include "ProgettoFaldaIdrocarburi.h"
#include "app/results/VistaHIFalda.h"

namespace risultatitest {
namespace {

// All five sample-type boxes ticked.
constexpr std::array<bool, 5> kTutti = {true, true, true, true, true};

class VistaHIFaldaTest : public ::testing::Test {
protected:
    VistaHIFaldaTest() {
        p.zona("A", "R", "S", "Zona nord");
        p.zona("B", "I");
        p.stato.ZoneSelezionate[1] = 1;
    }
    VistaHIFalda disegna(const std::string& tipoVis = "N", std::array<bool, 5> tipi = kTutti, bool italiano = true) {
        return RigheHIFalda(p.db(), p.modello, p.stato, tipi, tipoVis, italiano, '.');
    }
    // The row whose column 0 reads `testo`.
    static const RigaRisultato& riga(const VistaHIFalda& v, const std::string& testo) {
        for (const RigaRisultato& r : v.righe)
            if (r[0].testo == testo)
                return r;
        // A missing row fails the test but returns a static empty row, so the caller can still
        // index it without a dangling reference.
        ADD_FAILURE() << "no row " << testo;
        static const RigaRisultato vuota = RigaConTesto(kColonneHIFalda);
        return vuota;
    }
    static std::vector<std::string> colonna0(const VistaHIFalda& v) {
        std::vector<std::string> testi;
        for (const RigaRisultato& r : v.righe)
            testi.push_back(r[0].testo);
        return testi;
    }

    ProgettoFaldaIdrocarburi p;
};

TEST_F(VistaHIFaldaTest, AZoneOpensWithItsHeadingAndSamRowThenEachSampleTypeWithRows) {
    p.hiFalda("A", kIdConProdotto, "Benzene", "F", {}, {}, 0.5, 0.25);
    p.hiFalda("A", kIdSenzaProdotto, "Piombo", "S", 0.125, {}, {}, {});
    p.hiFalda("B", kIdSenzaProdotto, "Piombo", "S", 3, {}, {}, {});
    const VistaHIFalda v = disegna();
    EXPECT_TRUE(v.zonaSelezionata);
    EXPECT_EQ(colonna0(v), (std::vector<std::string>{"", "ZONA NORD - RESIDENZIALE", "(S.A.M. ATTIVO)",
                                                     "SUOLO SUPERFICIALE", "      Piombo", "FALDA", "      Benzene"}));
    EXPECT_TRUE(v.righe[1][0].rosso && v.righe[1][0].grassetto);
    EXPECT_TRUE(v.righe[2][0].grassetto);
    EXPECT_FALSE(v.righe[3][0].rosso || v.righe[3][0].grassetto);
    // Soil fills column 1 only; groundwater columns 3 and 4.
    const RigaRisultato& suolo = v.righe[4];
    // Soil value 0.125 shown as 1.25E-01 in column 1.
    EXPECT_EQ(suolo[1].testo, "1.25E-01");
    EXPECT_EQ(suolo[2].testo + suolo[3].testo + suolo[4].testo, "");
    const RigaRisultato& falda = v.righe[6];
    EXPECT_EQ(falda[1].testo + falda[2].testo, "");
    EXPECT_EQ(falda[3].testo, "5.00E-01");
    EXPECT_EQ(falda[4].testo, "2.50E-01");
}

// The threshold is strictly above 1. An index of 1.0 is acceptable and plain, while 1.01 is red
// and not acceptable, in both views.
TEST_F(VistaHIFaldaTest, AnIndexAboveOneIsRedAndNotAcceptableExactlyOneIsAcceptable) {
    p.hiFalda("A", kIdConProdotto, "Benzene", "F", {}, {}, 1.0, 1.01);
    struct Caso { const char* tipoVis; const char* uno; const char* sopra; };
    for (Caso c : {Caso{"N", "1.00E+00", "1.01E+00"}, Caso{"A", "Accettabile", "Non Accettabile"}}) {
        const VistaHIFalda v = disegna(c.tipoVis);
        const RigaRisultato& r = riga(v, "      Benzene");
        EXPECT_EQ(r[3].testo, c.uno) << c.tipoVis;
        EXPECT_FALSE(r[3].rosso) << c.tipoVis;
        EXPECT_EQ(r[4].testo, c.sopra) << c.tipoVis;
        EXPECT_TRUE(r[4].rosso) << c.tipoVis;
    }
}

// A NULL index gives an empty cell in both views rather than a verdict.
TEST_F(VistaHIFaldaTest, AnIndexStoredEmptyShowsNothingRatherThanAcceptable) {
    p.hiFalda("A", kIdConProdotto, "Benzene", "F", {}, {}, std::nullopt, 0.5);
    for (const char* tipoVis : {"N", "A"}) {
        const VistaHIFalda v = disegna(tipoVis);
        const RigaRisultato& r = riga(v, "      Benzene");
        EXPECT_EQ(r[3].testo, "") << tipoVis;
        EXPECT_NE(r[4].testo, "") << tipoVis;
    }
}

// kIdMadepNoProdotto has no free product enabled, so its product value of 5 is neither shown nor
// added. The MADEP row still sums groundwater (0.2) and shows 0 for product.
TEST_F(VistaHIFaldaTest, FreeProductOfAContaminantWithoutLnaplIsLeftEmptyAndOutOfTheSums) {
    p.hiFalda("A", kIdMadepNoProdotto, "Aromatici C9-C10", "F", {}, {}, 0.2, 5);
    for (const char* tipoVis : {"N", "A"}) {
        const VistaHIFalda v = disegna(tipoVis);
        EXPECT_EQ(riga(v, "      Aromatici C9-C10")[4].testo, "") << tipoVis;
        const RigaRisultato& madep = riga(v, "HI IDROCARBURI DELLA ZONA (MADEP)");
        EXPECT_EQ(madep[3].testo, "2.00E-01") << tipoVis;
        EXPECT_EQ(madep[4].testo, "0.00E+00") << tipoVis;
    }
}

TEST_F(VistaHIFaldaTest, TheHydrocarbonRowsAddTheDrawnCellsOfEachSchemeAndShowNumbersInBothViews) {
    p.hiFalda("A", kIdMadep, "Alifatici C5-C8", "S", 0.4, {}, {}, {});
    p.hiFalda("A", kIdMadep, "Alifatici C5-C8", "F", {}, {}, 0.3, 0.9);
    p.hiFalda("A", kIdMadepNoProdotto, "Aromatici C9-C10", "F", {}, {}, 0.2, 5);
    p.hiFalda("A", kIdTph, "Alifatici C5-C6", "E", {}, 1.5, {}, {});
    p.hiFalda("A", kIdConProdotto, "Benzene", "S", 7, {}, {}, {});
    struct Caso { const char* nome; std::array<bool, 5> tipi; std::array<const char*, 4> madep; };
    // With every type ticked, the MADEP sums are: soil 0.4, groundwater 0.3 + 0.2 = 0.5, and
    // product 0.9, with 5 left out. Unticking groundwater (box 2) drops both groundwater and
    // product from the sums. Benzene has no class and stays out of both sums.
    for (const Caso& c : {Caso{"all", kTutti, {"4.00E-01", "0.00E+00", "5.00E-01", "9.00E-01"}},
                          Caso{"no groundwater", {true, true, false, true, true},
                               {"4.00E-01", "0.00E+00", "0.00E+00", "0.00E+00"}}}) {
        for (const char* tipoVis : {"N", "A"}) {
            const VistaHIFalda v = disegna(tipoVis, c.tipi);
            const RigaRisultato& madep = riga(v, "HI IDROCARBURI DELLA ZONA (MADEP)");
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(madep[k + 1].testo, c.madep[k]) << c.nome << " " << tipoVis << " column " << k + 1;
            const RigaRisultato& tph = riga(v, "HI IDROCARBURI DELLA ZONA (TPH)");
            // The TPH leach value 1.5 is above 1 and red. A zero soil sum is shown, not left
            // empty, and the sum rows are numeric even in the "A" view.
            EXPECT_EQ(tph[2].testo, "1.50E+00") << c.nome;
            EXPECT_TRUE(tph[2].rosso) << c.nome;
            EXPECT_EQ(tph[1].testo, "0.00E+00") << c.nome;
            EXPECT_FALSE(tph[1].rosso) << c.nome;
            // MADEP comes before TPH, both last in the zone.
            EXPECT_EQ(v.righe[v.righe.size() - 2][0].testo, "HI IDROCARBURI DELLA ZONA (MADEP)");
        }
    }
}

TEST_F(VistaHIFaldaTest, OnlySelectedZonesAreDrawnAndNoneLeavesTheGridEmpty) {
    p.hiFalda("B", kIdConProdotto, "Benzene", "S", 0.5, {}, {}, {});
    p.stato.ZoneSelezionate[1] = 0;
    EXPECT_FALSE(disegna().zonaSelezionata);
    // With no zone selected the grid is empty.
    EXPECT_TRUE(disegna().righe.empty());
    p.stato.ZoneSelezionate[2] = 1;
    const VistaHIFalda v = disegna();
    EXPECT_EQ(colonna0(v), (std::vector<std::string>{"", "ZONA B - INDUSTRIALE", "(S.A.M. NON ATTIVO)",
                                                     "SUOLO SUPERFICIALE", "      Benzene"}));
    // Every box cleared: heading and S.A.M. rows only.
    EXPECT_EQ(disegna("N", {false, false, false, false, false}).righe.size(), 3u);
}

TEST_F(VistaHIFaldaTest, EnglishHeadsSampleTypesVerdictsAndHydrocarbonRows) {
    p.hiFalda("A", kIdMadep, "Alifatici C5-C8", "2", {}, 2, {}, {});
    p.stato.ZoneSelezionate[2] = 1;
    const VistaHIFalda v = disegna("A", kTutti, false);
    // Sample type "2" has its own heading. With no TPH entries only the MADEP sum row is written,
    // and the selected zone B without rows still gets its three rows.
    EXPECT_EQ(colonna0(v), (std::vector<std::string>{"", "ZONA NORD - RESIDENTIAL", "(S.A.M. ACTIVE)",
                                                     "LEACH TEST > 2MM", "      Alifatici C5-C8",
                                                     "HYDROCARBONS HI FROM ZONE (MADEP)", "", "ZONA B - INDUSTRIAL",
                                                     "(S.A.M. NOT ACTIVE)"}));
    // In the verdict view, the leach index of 2 reads "Not Acceptable", while the MADEP sum row
    // below still shows the number.
    EXPECT_EQ(v.righe[4][2].testo, "Not Acceptable");
    EXPECT_EQ(v.righe[5][2].testo, "2.00E+00");
    const RigaRisultato testa = TestaHIFalda(false);
    EXPECT_EQ(testa[0].testo, "");
    EXPECT_EQ(testa[4].testo, "Risk from free product");
}

}  // namespace
}  // namespace risultatitest
