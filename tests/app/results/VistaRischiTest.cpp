/*
 * Tests the carcinogenic and hazard-index risk view. LayoutRischi fixes the columns from the media
 * chosen in OpzioniVistaRischi, and CalcolaVistaRischi reads the project's risk tables into rows
 * (empty, zone, medium, contaminant) plus a separate totals list per zone and for the area. Values
 * show to three figures and turn red only when the shown value exceeds the zone's limit, while
 * sub-totals and totals add the raw values. The Canc and HI helpers build the two kinds of
 * options, and Nomi reduces rows to their first cell.
 */
#include <gtest/gtest.h>

#include "ProgettoRisultati.h"
#include "app/results/VistaRischi.h"

namespace risultatitest {
namespace {

using Tipo = RigaRischi::Tipo;
using platform::db::Value;

// Carcinogenic options with the shallow soil, deep soil and groundwater boxes set; the tests treat
// the other defaults as carcinogenic, both receptors and Italian.
OpzioniVistaRischi Canc(bool ss = true, bool sp = true, bool f = true) {
    OpzioniVistaRischi o;
    o.suoloSuperficiale = ss;
    o.suoloProfondo = sp;
    o.falda = f;
    return o;
}

// Hazard-index options for one receptor code; the tests use A, B and L, which read the Adu, Bam
// and Lav columns.
OpzioniVistaRischi HI(const std::string& recettore) {
    OpzioniVistaRischi o;
    o.cancerogeni = false;
    o.recettore = recettore;
    return o;
}

// The column-0 texts of the rows, to see which rows a view draws.
std::vector<std::string> Nomi(const std::vector<RigaRischi>& righe) {
    std::vector<std::string> nomi;
    for (const RigaRischi& r : righe)
        nomi.push_back(r.celle[0]);
    return nomi;
}

TEST(LayoutRischi, ColumnsHeadsAndSubTotalIndexesByTheMediaShown) {
    struct Caso {
        bool ss, sp, f;
        int colonne, rischioSS, rischioSP, rischioFalda, prodotto, vapIndPro;
        const char* ultimaTesta;
    };
    // Each medium adds its pathway columns plus one sub-total: shallow soil 6, deep soil 2 and
    // groundwater 2. Column 0, the two free-product columns and the product sub-total are always
    // there. With all media: 1 + 6 + 2 + 2 + 2 + 4 = 17; with none: 1 + 2 + 1 = 4. A sub-total
    // index of 0 means that medium is not shown.
    for (const Caso& c : {Caso{true, true, true, 17, 13, 14, 15, 16, 11, "RISCHIO DAL PRODOTTO"},
                          Caso{false, false, false, 4, 0, 0, 0, 3, 1, "RISCHIO DAL PRODOTTO"},
                          Caso{false, false, true, 7, 0, 0, 5, 6, 3, "RISCHIO DAL PRODOTTO"},
                          Caso{false, true, false, 7, 0, 5, 0, 6, 3, "RISCHIO DAL PRODOTTO"},
                          Caso{true, false, false, 11, 9, 0, 0, 10, 7, "RISCHIO DAL PRODOTTO"}}) {
        const ColonneRischi col = LayoutRischi(Canc(c.ss, c.sp, c.f));
        EXPECT_EQ(col.colonne(), c.colonne) << c.colonne;
        EXPECT_EQ(col.ColonnaRischioSS, c.rischioSS);
        EXPECT_EQ(col.ColonnaRischioSP, c.rischioSP);
        EXPECT_EQ(col.ColonnaRischioFalda, c.rischioFalda);
        EXPECT_EQ(col.ColonnaRischioProdotto, c.prodotto);
        EXPECT_EQ(col.ColonnaVapIndPro, c.vapIndPro);
        EXPECT_EQ(col.ColonnaVapApePro, c.vapIndPro + 1);
        EXPECT_EQ(col.teste.back(), c.ultimaTesta);
        EXPECT_EQ(col.teste[0], "");
    }
    const ColonneRischi tutte = LayoutRischi(Canc());
    EXPECT_EQ(tutte.teste[1], "Ingestione di suolo");
    EXPECT_EQ(tutte.teste[7], "Vapori indoor suolo pro");
    EXPECT_EQ(tutte.teste[10], "Vapori all'aperto dalla Falda");
    OpzioniVistaRischi inglese = HI("A");
    inglese.italiano = false;
    // The HI options keep the same columns and name their sub-total heads by HI, here in English.
    const ColonneRischi hi = LayoutRischi(inglese);
    EXPECT_EQ(hi.teste[10], "Outoor vapours from Groundwater");
    EXPECT_EQ(hi.teste[13], "HI FROM SHALLOW SOIL");
    // The totals list has a title cell and then one cell per medium, with product last.
    EXPECT_EQ(TesteTotaliRischi(inglese), (std::vector<std::string>{"TOTAL HI", "Shallow Soil", "Deep Soil",
                                                                    "Groundwater", "Product"}));
}

// Zone A residential (limit 1E-5 as created), zone B industrial with limit 1E-4.
class VistaRischiTest : public ::testing::Test {
protected:
    VistaRischiTest() {
        p.zona("A", "R");
        p.zona("B", "I");
        p.limite("B", 1e-4);
    }
    VistaRischi vista(const OpzioniVistaRischi& o) { return CalcolaVistaRischi(p.db(), p.stato, p.modello, o); }
    ProgettoRisultati p;
};

TEST_F(VistaRischiTest, AValueShownEqualToTheLimitStaysBlackAndOneAboveIsRed) {
    // Zone A is residential, so only the Res columns are read: IngSuoLav 9.0 appears in no cell,
    // and the sub-total is 1.004e-5 + 1.01e-5 = 2.014e-5, shown as 2.01E-05.
    p.riga("RischiCancerogeniSS", "A", "Benzene",
           {{"IngSuoRes", 1.004e-5}, {"ConDerRes", 1.01e-5}, {"PolIndRes", Value()}, {"IngSuoLav", 9.0}});
    const VistaRischi v = vista(Canc());
    // Rows 0-2 are the empty row, the zone and the SUOLO SUPERFICIALE head; contaminant names are
    // indented by six spaces.
    ASSERT_EQ(Nomi(v.righe)[3], "      Benzene");
    const RigaRischi& r = v.righe[3];
    // 1.004e-5 shows 1.00E-05, equal to A's 1E-5 limit, and stays black; 1.01e-5 is above the
    // limit and red.
    EXPECT_EQ(r.celle[1], "1.00E-05");
    EXPECT_FALSE(r.rosse[1]);
    EXPECT_EQ(r.celle[2], "1.01E-05");
    EXPECT_TRUE(r.rosse[2]);
    EXPECT_EQ(r.celle[3], "");          // null: empty, counts 0
    EXPECT_EQ(r.celle[13], "2.01E-05");  // the sub-total, red as well
    EXPECT_TRUE(r.rosse[13]);
    EXPECT_EQ(r.celle[14], "");          // another medium's cells stay empty

    p.limite("A", 1e-6);   // a stricter limit turns the black value red at the next fill
    EXPECT_TRUE(vista(Canc()).righe[3].rosse[1]);
}

TEST_F(VistaRischiTest, RowKindsMarksAndTheReceptorsFields) {
    p.riga("RischiCancerogeniSS", "A", "Benzene", {{"IngSuoRes", 1e-7}, {"IngSuoLav", 9e-7}});
    p.riga("RischiCancerogeniFalda", "B", "Toluene", {{"VapIndFaldaRes", 5e-7}, {"VapIndFaldaLav", 3e-5},
                                                      {"VapApeProLav", 2e-5}});
    // Zone A has only shallow-soil rows and B only groundwater rows, so each zone gets just its
    // own medium heading; the zone rows carry marca 2 for A and 1 for B, and contaminant rows
    // carry 0.
    const VistaRischi v = vista(Canc());
    EXPECT_EQ(Nomi(v.righe), (std::vector<std::string>{"", "ZONA A - RESIDENZIALE", "SUOLO SUPERFICIALE",
                                                       "      Benzene", "", "ZONA B - INDUSTRIALE", "FALDA",
                                                       "      Toluene"}));
    EXPECT_EQ(v.righe[1].tipo, Tipo::Zona);
    EXPECT_EQ(v.righe[1].marca, 2);
    EXPECT_EQ(v.righe[5].marca, 1);
    EXPECT_EQ(v.righe[3].marca, 0);
    EXPECT_EQ(v.righe[3].celle[1], "1.00E-07");           // residents' field
    const RigaRischi& falda = v.righe[7];
    EXPECT_EQ(falda.celle[9], "3.00E-05");                // workers' field, groundwater after both soils
    EXPECT_EQ(falda.celle[12], "2.00E-05");               // free product
    // Columns 15 and 16 are the groundwater and product sub-totals, each built from one value.
    EXPECT_EQ(falda.celle[15], "3.00E-05");
    EXPECT_EQ(falda.celle[16], "2.00E-05");
    EXPECT_FALSE(falda.rosse[9]);                         // under zone B's 1E-4
}

TEST_F(VistaRischiTest, TheReceptorBoxesFilterTheZones) {
    struct Caso { bool residenti, lavoratori; std::vector<std::string> zone; };
    for (const Caso& c : {Caso{true, true, {"ZONA A - RESIDENZIALE", "ZONA B - INDUSTRIALE"}},
                          Caso{true, false, {"ZONA A - RESIDENZIALE"}}, Caso{false, true, {"ZONA B - INDUSTRIALE"}},
                          Caso{false, false, {}}}) {
        // The residents box keeps residential zone A and the workers box keeps industrial zone B;
        // with neither ticked, no zone rows are drawn and the totals list keeps only its head row.
        OpzioniVistaRischi o = Canc();
        o.residenti = c.residenti;
        o.lavoratori = c.lavoratori;
        const VistaRischi v = vista(o);
        std::vector<std::string> zone;
        for (const RigaRischi& r : v.righe)
            if (r.tipo == Tipo::Zona)
                zone.push_back(r.celle[0]);
        EXPECT_EQ(zone, c.zone) << c.residenti << c.lavoratori;
        // Head row aside: the empty row, a totals row per zone, and the area row after an empty one.
        EXPECT_EQ(v.totali.size(), c.zone.empty() ? 1u : 1 + c.zone.size() + 2);
    }
}

TEST_F(VistaRischiTest, SubTotalsZoneTotalsAndAreaTotalsAtFullPrecision) {
    p.zona("C", "V");
    p.riga("RischiCancerogeniSS", "A", "S1", {{"IngSuoRes", 1.004e-6}, {"VapApeSSRes", 1.004e-6}});
    p.riga("RischiCancerogeniSS", "A", "S2", {{"ConDerRes", 1.004e-6}});
    p.riga("RischiCancerogeniSP", "A", "S1", {{"VapIndSPRes", 2e-6}, {"VapApeSPRes", 1e-6}});
    p.riga("RischiCancerogeniSP", "C", "S1", {{"VapIndSPRes", 4e-6}});
    p.riga("RischiCancerogeniFalda", "C", "S1", {{"VapIndProRes", 1e-6}, {"VapApeProRes", 2e-6}});
    // With shallow soil off, the layout is 1 + 2 + 2 + 2 + 3 = 10 columns: deep soil at 1-2,
    // groundwater at 3-4, product at 5-6, and sub-totals from 7.
    const VistaRischi v = vista(Canc(false, true, true));   // shallow soil not shown
    // Deep soil moves to columns 1 and 2 with shallow soil unchecked.
    const auto& righe = v.righe;
    ASSERT_EQ(Nomi(righe)[3], "      S1");
    EXPECT_EQ(righe[3].celle[1], "2.00E-06");
    EXPECT_EQ(righe[3].celle[7], "3.00E-06");   // after deep soil, groundwater and free product
    // The totals list holds a head row, one totals row for each of zones A, B and C, an empty row
    // and the area row; B gets its row even with no values.
    ASSERT_EQ(v.totali.size(), 1u + 3 + 2);
    const RigaRischi& a = v.totali[1];
    EXPECT_EQ(a.tipo, Tipo::TotaleZona);
    // The totals cells are the zone name, shallow soil left empty because it is not shown, then
    // deep soil, groundwater and product; A's deep soil is 2e-6 + 1e-6.
    EXPECT_EQ(a.celle, (std::vector<std::string>{"ZONA A - RESIDENZIALE", "", "3.00E-06", "0.00E+00", "0.00E+00"}));
    EXPECT_EQ(v.totali[2].celle[0], "ZONA B - INDUSTRIALE");
    EXPECT_EQ(v.totali[3].celle, (std::vector<std::string>{"ZONA C - VERDE", "", "4.00E-06", "0.00E+00", "3.00E-06"}));
    EXPECT_EQ(v.totali[4].tipo, Tipo::Vuota);
    // The area row adds up the zones: deep soil 3e-6 + 4e-6 = 7e-6, and product C's 1e-6 + 2e-6 =
    // 3e-6.
    EXPECT_EQ(v.totali[5].celle,
              (std::vector<std::string>{"RISCHI TOTALI DELL'AREA", "", "7.00E-06", "0.00E+00", "3.00E-06"}));

    // Three values of 1.004E-06 sum to 3.012E-06, not to three times the shown 1.00E-06.
    const VistaRischi ss = vista(Canc(true, false, false));
    EXPECT_EQ(ss.totali[1].celle[1], "3.01E-06");
}

TEST_F(VistaRischiTest, TheAreaRowTakesTheStrictestLimitOfTheZonesShown) {
    p.riga("RischiCancerogeniSS", "B", "S1", {{"IngSuoLav", 5e-5}});   // black under B's 1E-4
    // B's totals row is judged against B's own 1E-4, and the area row against the smallest limit
    // of the zones shown, A's 1E-5, so the same 5e-5 is black in one row and red in the other.
    const VistaRischi v = vista(Canc());
    EXPECT_FALSE(v.totali[2].rosse[1]);
    EXPECT_EQ(v.totali.back().celle[1], "5.00E-05");
    EXPECT_TRUE(v.totali.back().rosse[1]);   // A's 1E-5 holds for the area
}

TEST_F(VistaRischiTest, AnUnknownLandUseShowsAnEmptyZoneNeverThePreviousOne) {
    // Zone X is created residential, and then selDest sets land use Q, which gives the heading
    // "ZONA X - " and marca 0; X is listed while the workers box is ticked but not with residents
    // only.
    p.zona("X", "R");
    p.selDest("X", "Q");
    p.riga("RischiCancerogeniSS", "A", "S1", {{"IngSuoRes", 1e-6}});
    p.riga("RischiCancerogeniSS", "X", "S1", {{"IngSuoRes", 1e-6}, {"IngSuoLav", 1e-6}});
    const VistaRischi v = vista(Canc());
    const auto nomi = Nomi(v.righe);
    const auto x = std::find(nomi.begin(), nomi.end(), "ZONA X - ");
    ASSERT_NE(x, nomi.end());
    // Index of X's heading; i + 2 is its contaminant row, after the medium heading.
    const std::size_t i = static_cast<std::size_t>(x - nomi.begin());
    EXPECT_EQ(v.righe[i].marca, 0);
    EXPECT_EQ(v.righe[i + 2].celle[1], "");   // no suffix: no value
    OpzioniVistaRischi residenti = Canc();
    residenti.lavoratori = false;
    const auto soloResidenti = Nomi(vista(residenti).righe);
    EXPECT_EQ(std::count(soloResidenti.begin(), soloResidenti.end(), "ZONA X - "), 0);
}

TEST_F(VistaRischiTest, HazardIndicesByReceptorWithTheLimitOne) {
    p.riga("RischiNonCancerogeniSS", "A", "S1", {{"IngSuoBam", 1.004}, {"IngSuoAdu", 0.6}, {"ConDerAdu", 0.6}});
    p.riga("RischiNonCancerogeniSS", "B", "S1", {{"IngSuoLav", 1.01}});
    // Hazard indices use a limit of 1. B reads IngSuoBam 1.004, shown as 1.00E+00 and black. A
    // adds IngSuoAdu and ConDerAdu, 0.6 + 0.6 = 1.2, so only the sub-total in column 13 is red. L
    // reads B's IngSuoLav 1.01, which is red.
    struct Caso { const char* recettore; const char* zona; const char* valore; bool rosso; const char* hi; };
    for (const Caso& c : {Caso{"B", "ZONA A - RESIDENZIALE", "1.00E+00", false, "1.00E+00"},
                          Caso{"A", "ZONA A - RESIDENZIALE", "6.00E-01", false, "1.20E+00"},
                          Caso{"L", "ZONA B - INDUSTRIALE", "1.01E+00", true, "1.01E+00"}}) {
        const VistaRischi v = vista(HI(c.recettore));
        // One zone fits each receptor, so the rows are the empty row, the zone, the medium and the
        // contaminant.
        ASSERT_EQ(v.righe.size(), 4u) << c.recettore;
        EXPECT_EQ(v.righe[1].celle[0], c.zona);
        EXPECT_EQ(v.righe[1].marca, 0);
        EXPECT_EQ(v.righe[3].celle[1], c.valore);
        EXPECT_EQ(v.righe[3].rosse[1], c.rosso);
        EXPECT_EQ(v.righe[3].celle[13], c.hi);
        EXPECT_EQ(v.righe[3].rosse[13], std::string(c.hi) != "1.00E+00") << c.recettore;
        EXPECT_EQ(v.totali.back().celle[0], "TOTALE HI DELL'AREA");
    }
}

TEST_F(VistaRischiTest, EnglishMediumAndLandUseNames) {
    // Land-use code C shows as COMMERCIAL; zones A and B have no rows here yet still get their
    // heading and the empty row before it.
    p.zona("C", "C");
    p.riga("RischiCancerogeniSP", "C", "S1", {{"VapIndSPLav", 1e-6}});
    OpzioniVistaRischi o = Canc();
    o.italiano = false;
    const VistaRischi v = vista(o);
    EXPECT_EQ(Nomi(v.righe), (std::vector<std::string>{"", "ZONA A - RESIDENTIAL", "", "ZONA B - INDUSTRIAL", "",
                                                       "ZONA C - COMMERCIAL", "DEEP SOIL", "      S1"}));
    EXPECT_EQ(v.totali.back().celle[0], "TOTAL RISK FROM AREA");
}

}  // namespace
}  // namespace risultatitest
