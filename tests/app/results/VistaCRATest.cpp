/*
 * Checks the CRA result grid and its hydrocarbon twin. Each selected zone adds a block of rows
 * with its heading, then one row per contaminant. The land use picks which of the residential and
 * industrial columns are filled, while the groundwater columns are always filled. Zero and NULL
 * values show as empty cells, and saturated values are flagged red. The fixture's riga writes
 * sample type S and the values 1000 through 9000 into the nine value columns, so each column's
 * source is easy to recognise.
 */
#include <gtest/gtest.h>

#include "ProgettoRisultati.h"
#include "app/results/VistaCRA.h"

namespace risultatitest {
namespace {

using platform::db::Value;
using Celle = std::vector<std::string>;

class VistaCRATest : public ::testing::Test {
protected:
    VistaCRA vista(bool idrocarburi = false, bool italiano = true) {
        // The options are the hydrocarbon table, the language, and '.' as the decimal mark.
        return CalcolaVistaCRA(p.db(), p.stato, p.modello, {idrocarburi, italiano, '.'});
    }
    // A record with the nine values 1..9 (x 1000) and the given saturation fields.
    void riga(const std::string& tabella, const std::string& zona, const std::string& nome,
              std::vector<std::pair<std::string, Value>> extra = {}) {
        std::vector<std::pair<std::string, Value>> valori = {{"TipoCampione", "S"}};
        const char* campi[] = {"SSRes", "SPRes", "FaldaRes", "SSInd", "SPInd", "FaldaInd", "FaldaSuolo",
                               "FaldaFalda", "FaldaEluato"};
        for (int i = 0; i < 9; ++i)
            valori.push_back({campi[i], 1000.0 * (i + 1)});
        for (auto& e : extra)
            valori.push_back(std::move(e));
        p.riga(tabella, zona, nome, valori);
    }
    ProgettoRisultati p;
};

TEST_F(VistaCRATest, EachZoneShowsItsScenarioAndTheGroundwaterColumns) {
    p.zona("A", "V");
    p.zona("B", "C");
    riga("CRA", "A", "Toluene");
    riga("CRA", "B", "Toluene");
    const VistaCRA v = vista();
    // Each zone with one contaminant takes four rows: the heading at index 1 and the contaminant
    // at index 3 of its block, so two zones give 8.
    ASSERT_EQ(v.righe.size(), 8u);
    EXPECT_EQ(v.righe[1].celle[0], "ZONA A - VERDE");
    EXPECT_EQ(v.righe[1].tipo, RigaVistaCRA::Tipo::Zona);
    // The green zone fills the residential columns 1–3 and leaves 4–6 empty. The contaminant name
    // is indented six spaces, followed by its sample type.
    EXPECT_EQ(v.righe[3].celle, (Celle{"      Toluene (S)", "1.00E+03", "2.00E+03", "3.00E+03", "", "", "",
                                       "7.00E+03", "8.00E+03", "9.00E+03"}));
    EXPECT_EQ(v.righe[5].celle[0], "ZONA B - COMMERCIALE");
    // A commercial zone fills the industrial columns 4–6 instead. Columns 7–9 are the same for
    // both zones.
    EXPECT_EQ(v.righe[7].celle, (Celle{"      Toluene (S)", "", "", "", "4.00E+03", "5.00E+03", "6.00E+03",
                                       "7.00E+03", "8.00E+03", "9.00E+03"}));
    EXPECT_TRUE(v.zonaSelezionata);
}

TEST_F(VistaCRATest, ZeroAndNullAreEmptyASmallValueIsShown) {
    p.zona("A", "R");
    p.riga("CRA", "A", "X", {{"TipoCampione", "P"}, {"SSRes", 0.0}, {"SPRes", Value()}, {"FaldaRes", 0.004}});
    const VistaCRA v = vista();
    // 0.0 and NULL both leave the cell empty, while 0.004 shows as 4.00E-03.
    EXPECT_EQ(v.righe[3].celle, (Celle{"      X (P)", "", "", "4.00E-03", "", "", "", "", "", ""}));
}

TEST_F(VistaCRATest, SaturatedValuesOfTheLayoutAreRedWithTheirUncappedValue) {
    p.zona("A", "R");
    p.zona("B", "I", false);
    // SatCampo1 for a shown value; SatCampo4 for a column the residential layout leaves empty;
    // SatCampo9, which the computation fills with the leaching value itself.
    riga("CRA", "A", "Toluene", {{"SatCampo1", 250.0}, {"SatCampo4", 99.0}, {"SatCampo9", 9000.0}});
    const VistaCRA v = vista();
    const RigaVistaCRA& r = v.righe[3];
    // SatCampo1 turns shown column 1 red.
    EXPECT_TRUE(r.rosse[1]);
    EXPECT_FALSE(r.rosse[4]);
    EXPECT_FALSE(r.rosse[9]);
    EXPECT_FALSE(r.rosse[2]);
    // The map keeps the uncapped value 250 under grid row 4, column 1, one row below the
    // contaminant's row index 3. SatCampo4 lies in a column the residential layout leaves empty,
    // so it is not marked. SatCampo9 equals the shown value, so it is not marked either.
    EXPECT_EQ(v.saturazione, (std::map<std::pair<int, int>, double>{{{4, 1}, 250.0}}));   // grid row 4, column 1
}

TEST_F(VistaCRATest, NoZoneSelectedAndTheHydrocarbonTwin) {
    p.zona("A", "R", false);
    EXPECT_FALSE(vista().zonaSelezionata);
    // With no zone selected there are no rows and the flag is false.
    EXPECT_TRUE(vista().righe.empty());

    p.stato.ZoneSelezionate[1] = 1;   // selected without rows: its three rows only
    EXPECT_EQ(vista().righe.size(), 3u);
    EXPECT_TRUE(vista().zonaSelezionata);

    riga("CRAIdrocarburi", "A", "Alifatici C5-C8");
    const VistaCRA idro = vista(true, false);
    ASSERT_EQ(idro.righe.size(), 4u);
    // The hydrocarbon twin in English gives the heading in English. The contaminant row has no
    // sample type after its name, even though the fixture stored S.
    EXPECT_EQ(idro.righe[1].celle[0], "ZONA A - RESIDENTIAL");
    EXPECT_EQ(idro.righe[3].celle[0], "      Alifatici C5-C8");
    EXPECT_EQ(TesteCRA(false)[9], "Leach Test");
    EXPECT_EQ(TesteCRA(true)[7], "Suolo");
}

}  // namespace
}  // namespace risultatitest
