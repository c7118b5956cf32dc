/*
 * Checks the bar charts of the results windows. These are the human-risk chart, the hydrocarbon
 * chart and the groundwater chart, along with the receptor suffix that picks each chart's columns,
 * the axis bounds and the per-zone contaminant lists behind the chart pickers. Before each test
 * the fixture adds zone A (residential, "Zona nord") and zone B (industrial) to a
 * ProgettoFaldaIdrocarburi project. Each test then writes result rows with riga or hiFalda, calls
 * a chart function and compares the title, subtitle, labels, values and upper bound.
 */
#include <gtest/gtest.h>

#include "ProgettoFaldaIdrocarburi.h"
#include "app/results/GraficiPercorsi.h"

namespace risultatitest {
namespace {

using M = MezzoGrafico;

class GraficiPercorsiTest : public ::testing::Test {
protected:
    // Neither zone is selected. Zone B gets the default description "Zona B".
    GraficiPercorsiTest() {
        p.zona("A", "R", "N", "Zona nord");
        p.zona("B", "I");
    }
    // Labels come back in bar order, so comparing whole vectors also checks the order of the
    // pathways.
    static std::vector<std::string> etichette(const ChartSpec& s) {
        std::vector<std::string> e;
        for (const ChartBar& b : s.bars)
            e.push_back(b.label);
        return e;
    }
    static std::vector<double> valori(const ChartSpec& s) {
        std::vector<double> v;
        for (const ChartBar& b : s.bars)
            v.push_back(b.value);
        return v;
    }

    ProgettoFaldaIdrocarburi p;
};

// R and V give RES when the carcinogenic flag is 1 and BAM when it is 0. Every other code,
// including an empty one and lower-case "r", gives LAV whatever the flag.
TEST(SuffissoRecettore, ResidentsOrChildrenOnResidentialAndGreenZonesWorkersElsewhere) {
    struct Caso { const char* selDest; int flagCanc; const char* atteso; };
    for (Caso c : {Caso{"R", 1, "RES"}, Caso{"V", 1, "RES"}, Caso{"R", 0, "BAM"}, Caso{"V", 0, "BAM"},
                   Caso{"I", 1, "LAV"}, Caso{"C", 0, "LAV"}, Caso{"", 1, "LAV"}, Caso{"r", 0, "LAV"}})
        EXPECT_EQ(SuffissoRecettore(c.selDest, c.flagCanc), c.atteso) << c.selDest << c.flagCanc;
}

TEST_F(GraficiPercorsiTest, TheCarcinogenicChartReadsTheResidentsColumnsOfTheMedium) {
    p.riga("RischiCancerogeniSS", "A", "Benzene",
              {{"IngSuoRes", 2e-5}, {"ConDerRes", 1.237e-5}, {"VapApeSSRes", 4e-6}, {"IngSuoLav", 9.0}});
    // Zone A is residential and the flag is 1, so only the columns ending in Res are read. The
    // IngSuoLav value of 9.0 is ignored.
    const auto s = VedoGraficoUomo(p.db(), p.modello, "A", "Benzene", 1, M::SuoloSuperficiale, true);
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->shown);
    EXPECT_EQ(s->title, "Rischi per l'uomo - contaminante : Benzene");
    EXPECT_EQ(s->subtitle, "AREA : SITO1 - Ex raffineria   ZONA : A - Zona nord");
    EXPECT_EQ(s->axisLabel, "Rischio cancerogeno");
    EXPECT_EQ(etichette(*s), (std::vector<std::string>{"Ingestione suolo", "Contatto dermico", "Polvere indoor",
                                                       "Polvere all'aperto", "Vap.ind. S.S.", "Vap.out S.S."}));
    // Three significant digits handed over; an empty pathway reads 0.
    EXPECT_EQ(valori(*s), (std::vector<double>{2e-5, 1.24e-5, 0, 0, 0, 4e-6}));
    // The bound is the largest bar times 1.1: 2e-5 × 1.1 = 2.2e-5.
    EXPECT_DOUBLE_EQ(s->upperBound, 2.2e-5);
    // The first and last of the six pathways each have a fixed colour.
    EXPECT_EQ(s->bars[0].colour, ColourNumber(0, 128, 128));
    EXPECT_EQ(s->bars[5].colour, ColourNumber(255, 0, 255));
}

TEST_F(GraficiPercorsiTest, EachChartReadsItsReceptorSuffix) {
    // With flag 0 the residential zone A reads the Bam (children) columns, so the Adu value of 7.0
    // is never shown.
    p.riga("RischiNonCancerogeniSP", "A", "Toluene", {{"VapIndSPBam", 0.5}, {"VapIndSPAdu", 7.0}});
    // Industrial zone B reads the Lav columns. Its VapApeSPBam value of 7.0 is not read.
    p.riga("RischiNonCancerogeniSP", "B", "Toluene", {{"VapIndSPLav", 0.25}, {"VapApeSPBam", 7.0}});
    // The groundwater chart has four bars. The Lav column fills the third bar and VapIndProRes is
    // ignored.
    p.riga("RischiCancerogeniFalda", "B", "Benzene", {{"VapIndProLav", 3e-6}, {"VapIndProRes", 1.0}});
    // The hydrocarbon chart of a residential zone also reads the Bam columns, and its six bars end
    // with the outdoor vapour pathway.
    p.riga("RischiIdrocarburiSS", "A", "Alifatici C5-C8", {{"VapApeSSBam", 0.3}, {"VapApeSSAdu", 9.0}});
    struct Caso { const char* nome; std::optional<ChartSpec> s; std::vector<double> valori; const char* asse; };
    const Caso casi[] = {
        {"non-carcinogenic, residential: children", VedoGraficoUomo(p.db(), p.modello, "A", "Toluene", 0, M::SuoloProfondo, true),
         {0.5, 0}, "HI"},
        {"non-carcinogenic, industrial: workers", VedoGraficoUomo(p.db(), p.modello, "B", "Toluene", 0, M::SuoloProfondo, true),
         {0.25, 0}, "HI"},
        {"carcinogenic, industrial: workers", VedoGraficoUomo(p.db(), p.modello, "B", "Benzene", 1, M::Falda, true),
         {0, 0, 3e-6, 0}, "Rischio cancerogeno"},
        {"hydrocarbon, residential: children",
         VedoGraficoIdrocarburi(p.db(), p.modello, "A", "Alifatici C5-C8", M::SuoloSuperficiale, true),
         {0, 0, 0, 0, 0, 0.3}, "HI"},
    };
    for (const Caso& c : casi) {
        ASSERT_TRUE(c.s) << c.nome;
        EXPECT_TRUE(c.s->shown) << c.nome;
        EXPECT_EQ(valori(*c.s), c.valori) << c.nome;
        EXPECT_EQ(c.s->axisLabel, c.asse) << c.nome;
    }
    // This hydrocarbon label carries an extra dot compared with the human chart's "Vap.out S.S.".
    EXPECT_EQ(casi[3].s->bars[5].label, "Vap.out. S.S.");
    EXPECT_EQ(casi[3].s->title, "Rischi per l'uomo - idrocarburi : Alifatici C5-C8");
    EXPECT_EQ(casi[2].s->bars[3].label, "Vap.out prodotto");
}

// When nothing is found, a spec still comes back, with its title set, no bars, shown false and a
// bound of 0. This covers a medium with no row, a hydrocarbon asked for in groundwater, and an
// unknown zone code.
TEST_F(GraficiPercorsiTest, NothingFoundShowsTheNoDataPanelWithTitlesAndABoundOfZero) {
    p.riga("RischiCancerogeniSS", "A", "Benzene", {{"IngSuoRes", 2e-5}});
    p.riga("RischiIdrocarburiSS", "A", "Alifatici C5-C8", {{"IngSuoBam", 0.3}});
    struct Caso { const char* nome; std::optional<ChartSpec> s; };
    const Caso casi[] = {
        {"no row in the medium", VedoGraficoUomo(p.db(), p.modello, "A", "Benzene", 1, M::SuoloProfondo, true)},
        {"a hydrocarbon with groundwater marked",
         VedoGraficoIdrocarburi(p.db(), p.modello, "A", "Alifatici C5-C8", M::Falda, true)},
        {"a zone code the zone list lacks", VedoGraficoUomo(p.db(), p.modello, "Z", "Benzene", 1, M::SuoloSuperficiale, true)},
    };
    for (const Caso& c : casi) {
        ASSERT_TRUE(c.s) << c.nome;
        EXPECT_FALSE(c.s->shown) << c.nome;
        EXPECT_TRUE(c.s->bars.empty()) << c.nome;
        EXPECT_EQ(c.s->upperBound, 0) << c.nome;
        EXPECT_FALSE(c.s->title.empty()) << c.nome;
    }
    // An empty zone code gives no spec at all for each of the three chart kinds.
    EXPECT_FALSE(VedoGraficoUomo(p.db(), p.modello, "", "Benzene", 1, M::SuoloSuperficiale, true));
    EXPECT_FALSE(VedoGraficoIdrocarburi(p.db(), p.modello, "", "Alifatici C5-C8", M::SuoloSuperficiale, true));
    EXPECT_FALSE(VedoGraficoFalda(p.db(), p.modello, "", "Benzene", true));
}

TEST_F(GraficiPercorsiTest, AllZeroHumanChartHasABoundOfZeroThatTheAxisStillDraws) {
    p.riga("RischiCancerogeniSP", "A", "Benzene", {{"VapIndSPRes", 0.0}});
    const auto s = VedoGraficoUomo(p.db(), p.modello, "A", "Benzene", 1, M::SuoloProfondo, true);
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->shown);
    EXPECT_EQ(s->upperBound, 0);
    // A bound of 0 still draws an axis up to 1.0; any other bound is used as it stands.
    EXPECT_EQ(AxisMaximum(*s), 1.0);
    EXPECT_EQ(AxisMaximum(ChartSpec{.upperBound = 2.2e-5}), 2.2e-5);
}

// Soil adds up RischioSuolo over sample types S and P, giving 0.5 + 0.25 = 0.75. Groundwater (2)
// and product (0.125) come from type F, and the leaching test (0.5) from type E. Zone B's 100 is
// never read.
TEST_F(GraficiPercorsiTest, TheGroundwaterChartAddsUpTheSampleTypesOfTheZone) {
    p.hiFalda("A", kIdConProdotto, "4,4'-DDT", "S", 0.5, {}, {}, {});
    p.hiFalda("A", kIdConProdotto, "4,4'-DDT", "P", 0.25, {}, {}, {});
    p.hiFalda("A", kIdConProdotto, "4,4'-DDT", "F", {}, {}, 2, 0.125);
    p.hiFalda("A", kIdConProdotto, "4,4'-DDT", "E", {}, 0.5, {}, {});
    p.hiFalda("B", kIdConProdotto, "4,4'-DDT", "S", 100, {}, {}, {});
    const auto s = VedoGraficoFalda(p.db(), p.modello, "A", "4,4'-DDT", false);
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->shown);
    EXPECT_EQ(etichette(*s), (std::vector<std::string>{"Soil", "Groundwater", "Product", "Leach Test"}));
    EXPECT_EQ(valori(*s), (std::vector<double>{0.75, 2, 0.125, 0.5}));
    // The largest bar times 1.1: 2 × 1.1 = 2.2. The language flag is false, so labels and titles
    // are in English.
    EXPECT_DOUBLE_EQ(s->upperBound, 2.2);
    EXPECT_EQ(s->title, "Risk for Groundwater - contaminant : 4,4'-DDT");
    EXPECT_EQ(s->subtitle, "AREA : SITO1 - Ex raffineria   ZONE : A - Zona nord");
    EXPECT_EQ(s->axisLabel, "HI");
}

// A row of zeros and no row at all both give a bound of 11. Only the zero row counts as shown.
TEST_F(GraficiPercorsiTest, GroundwaterChartOfZerosOrNoRowsHasABoundOfEleven) {
    p.hiFalda("A", kIdConProdotto, "Benzene", "S", 0, {}, {}, {});
    const auto zeri = VedoGraficoFalda(p.db(), p.modello, "A", "Benzene", true);
    ASSERT_TRUE(zeri);
    EXPECT_TRUE(zeri->shown);
    EXPECT_EQ(valori(*zeri), (std::vector<double>{0, 0, 0, 0}));
    EXPECT_DOUBLE_EQ(zeri->upperBound, 11);
    const auto nessuna = VedoGraficoFalda(p.db(), p.modello, "A", "Toluene", true);
    ASSERT_TRUE(nessuna);
    EXPECT_FALSE(nessuna->shown);
    EXPECT_DOUBLE_EQ(nessuna->upperBound, 11);
}

TEST_F(GraficiPercorsiTest, ListsAreSortedWithEachDescriptionOnceAndLetterCaseKeptApart) {
    p.riga("RischiCancerogeniSS", "A", "benzene", {});
    p.riga("RischiCancerogeniSP", "A", "Benzene", {});
    p.riga("RischiCancerogeniFalda", "A", "Benzene", {});
    p.riga("RischiCancerogeniSS", "A", "4,4'-DDT", {});
    p.riga("RischiCancerogeniSS", "B", "Cloruro di vinile", {});
    p.riga("RischiNonCancerogeniSS", "A", "Toluene", {});
    p.riga("RischiIdrocarburiSS", "A", "Aromatici C9-C10", {});
    p.riga("RischiIdrocarburiSP", "A", "Aromatici C9-C10", {});
    p.riga("RischiIdrocarburiFalda", "A", "Alifatici C5-C8", {});
    p.hiFalda("A", kIdConProdotto, "Xilene", "S", 1, {}, {}, {});
    p.hiFalda("A", kIdConProdotto, "Xilene", "F", 1, {}, {}, {});
    const ListeUomo uomo = ListaUomo(p.db(), "A");
    // The carcinogenic list merges the soil-surface, deep-soil and groundwater tables. Each
    // description appears once, in ascending byte order, so digits come first and "Benzene" sorts
    // before "benzene". Zone B's rows stay out.
    EXPECT_EQ(uomo.cancerogeni, (std::vector<std::string>{"4,4'-DDT", "Benzene", "benzene"}));
    EXPECT_EQ(uomo.nonCancerogeni, (std::vector<std::string>{"Toluene"}));
    // The hydrocarbon list merges the soil-surface and deep-soil tables only. The row in the
    // groundwater hydrocarbon table does not appear.
    EXPECT_EQ(ListaIdrocarburi(p.db(), "A"), (std::vector<std::string>{"Aromatici C9-C10"}));
    // The groundwater list reads HIFalda, and Xilene appears once across its two sample types.
    EXPECT_EQ(ListaFalda(p.db(), "A"), (std::vector<std::string>{"Xilene"}));
    EXPECT_TRUE(ListaFalda(p.db(), "B").empty());
}

}  // namespace
}  // namespace risultatitest
