/*
 * Checks CalcolaRischi on the two-zone fixture DueZone. It covers which table receives each row,
 * flags and menus, pathway values derived by hand in the header, NULLs for pathways that do not
 * apply, and the rounded totals. SetUp runs the computation once, and tests read single cells
 * through ProgettoRischi::valore, addressed by table, zone, contaminant ID and column. A second
 * run and an empty project check that tables are rebuilt rather than appended to.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/risk/CalcolaRischi.h"
#include "tests/app/risk/ProgettoRischi.h"

// The fixture of two zones. Exposure multipliers, IR × EF × FT / (BW × 365):
//   outdoor/indoor air: adults 20 × 350 / 25550 = 0.273973, children 10 × 350 / 5475 = 0.639269,
//   workers 20 × 250 / 25550 = 0.195695;
//   soil ingestion per mg/kg: adults 350 × 100E-6 / 25550 = 1.36986E-6, children 350 × 200E-6 / 5475
//   = 1.27854E-5, workers 250 × 50E-6 / 25550 = 4.89237E-7.
// Air concentrations (the factor tests' site, Ksw 150.5):
//   deep soil outdoor, 10 mg/kg: 10 × (1.5 / 150.5) × 500 / 20001 = 2.49157E-3 mg/m3;
//   groundwater outdoor, 2 mg/l at SoggFal 300: 2 × 500 / 30001 = 3.33322E-2;
//   free product outdoor 4.05402E-3, indoor (residential) 15.1983;
//   surface soil outdoor on the industrial zone (τ = TAUI = 1), 50 mg/kg: VF1 = 50 × 5.49503E-4,
//   VF2 = 50 × 4500 × 80 × 1.5 × 1000 / (45000 × 31536000) = 1.90259E-2, the smaller.

namespace {

using testrischi::ProgettoRischi;
using platform::db::Value;

using testrischi::DueZone;
using testrischi::kCancerogeno;
using testrischi::kFrazione;
using testrischi::kNonCancerogeno;

// Every test sees the stored tables of exactly one run on the same fixture.
class DueZoneTest : public ::testing::Test {
protected:
    void SetUp() override {
        DueZone(p);
        CalcolaRischi(p.stato, p.modello, p.notifier);
    }
    ProgettoRischi p;
};

// Rows are split by substance kind (carcinogen, non-carcinogen, hydrocarbon) and by medium
// (surface soil, deep soil, groundwater). The three rows give one table each, and the empty tables
// show that nothing is duplicated across kinds. CRA holds four rows and CRAIdrocarburi one.
TEST_F(DueZoneTest, RoutesEachRowToTheTableOfItsKindAndMedium) {
    struct Caso { const char* tabella; int righe; };
    for (const Caso& c : {Caso{"RischiCancerogeniSS", 1}, Caso{"RischiNonCancerogeniSS", 1},
                          Caso{"RischiIdrocarburiSS", 0}, Caso{"RischiCancerogeniSP", 0},
                          Caso{"RischiNonCancerogeniSP", 1}, Caso{"RischiIdrocarburiSP", 0},
                          Caso{"RischiCancerogeniFalda", 0}, Caso{"RischiNonCancerogeniFalda", 0},
                          Caso{"RischiIdrocarburiFalda", 1}, Caso{"CRA", 4}, Caso{"CRAIdrocarburi", 1}})
        EXPECT_EQ(p.righe(c.tabella), c.righe) << c.tabella;
    // The description is copied from the catalogue into each risk row.
    EXPECT_EQ(p.valore("RischiNonCancerogeniSS", "Sant'Anna", kNonCancerogeno, "DescrizioneContaminante").toText(),
              "Non cancerogeno di prova");
    // A hydrocarbon row also carries the type, class and group of its fraction.
    EXPECT_EQ(p.valore("RischiIdrocarburiFalda", "Z1", kFrazione, "TipoIdrocarburi").toText(), "AL");
    EXPECT_EQ(p.valore("RischiIdrocarburiFalda", "Z1", kFrazione, "ClasseIdrocarburi").toText(), "MA");
    EXPECT_EQ(p.valore("RischiIdrocarburiFalda", "Z1", kFrazione, "GruppoIdrocarburi").toInt(), 3);
}

// Every result kind has at least one row, so all five flags are 1, all five menus are enabled, and
// no message is raised.
TEST_F(DueZoneTest, FlagsAndMenusFollowTheStoredRows) {
    EXPECT_EQ(p.stato.RisultatoDisponibileRischiCanc, 1);
    EXPECT_EQ(p.stato.RisultatoDisponibileRischiNonCanc, 1);
    EXPECT_EQ(p.stato.RisultatoDisponibileRischiIdrocarburi, 1);
    EXPECT_EQ(p.stato.RisultatoDisponibileCRA, 1);
    EXPECT_EQ(p.stato.RisultatoDisponibileCRAIdrocarburi, 1);
    const std::map<std::string, bool> attesi = {{"MenuRischiCanc", true},      {"MenuRischiNonCanc", true},
                                                {"MenuRischiIdrocarburi", true}, {"MenuCra", true},
                                                {"MenuCraIdrocarburi", true}};
    EXPECT_EQ(p.notifier.menu, attesi);
    EXPECT_TRUE(p.notifier.messaggi.empty());
}

TEST_F(DueZoneTest, PathwayValuesDerivedByHand) {
    struct Caso { const char* tabella; const char* zona; int id; const char* colonna; double atteso; };
    const Caso casi[] = {
        // resident: 1.5 × (100 × 1.36986E-6 × 24 + 100 × 1.27854E-5 × 6) / 70
        {"RischiCancerogeniSS", "Z1", kCancerogeno, "IngSuoRes", 2.34834e-4},
        // worker: 1.5 × 100 × 4.89237E-7 × 25 / 70
        {"RischiCancerogeniSS", "Z1", kCancerogeno, "IngSuoLav", 2.62091e-5},
        // 2.49157E-3 × multiplier / TDIinal 0.02
        {"RischiNonCancerogeniSP", "Z1", kNonCancerogeno, "VapApeSPBam", 7.96392e-2},
        {"RischiNonCancerogeniSP", "Z1", kNonCancerogeno, "VapApeSPAdu", 3.41311e-2},
        {"RischiNonCancerogeniSP", "Z1", kNonCancerogeno, "VapApeSPLav", 2.43794e-2},
        // 3.33322E-2 × multiplier / TDIinal 0.05
        {"RischiIdrocarburiFalda", "Z1", kFrazione, "VapApeFaldaBam", 0.426165},
        {"RischiIdrocarburiFalda", "Z1", kFrazione, "VapApeFaldaAdu", 0.182642},
        {"RischiIdrocarburiFalda", "Z1", kFrazione, "VapApeFaldaLav", 0.130459},
        // free product: 4.05402E-3 × 0.273973 / 0.05 and 15.1983 × 0.273973 / 0.05
        {"RischiIdrocarburiFalda", "Z1", kFrazione, "VapApeProAdu", 2.22138e-2},
        {"RischiIdrocarburiFalda", "Z1", kFrazione, "VapIndProAdu", 83.2786},
        // industrial zone: ingestion 50 × 1.27854E-5 / 0.01, outdoor vapour 1.90259E-2 × 0.195695 / 0.02
        {"RischiNonCancerogeniSS", "Sant'Anna", kNonCancerogeno, "IngSuoBam", 6.39269e-2},
        {"RischiNonCancerogeniSS", "Sant'Anna", kNonCancerogeno, "VapApeSSLav", 0.186163},
    };
    for (const Caso& c : casi) {
        const Value v = p.valore(c.tabella, c.zona, c.id, c.colonna);
        ASSERT_FALSE(v.isNull()) << c.colonna;
        EXPECT_NEAR(v.toDouble() / c.atteso, 1.0, 2e-5) << c.tabella << " " << c.colonna;
    }
}

// NULL marks a pathway that does not apply, keeping it distinct from a computed 0.
TEST_F(DueZoneTest, PathwaysOffOtherMediaAndFreeProductWithoutPointsStayEmpty) {
    struct Caso { const char* tabella; const char* zona; int id; const char* colonna; };
    const Caso casi[] = {
        {"RischiCancerogeniSS", "Z1", kCancerogeno, "ConDerRes"},            // flag off
        {"RischiCancerogeniSS", "Z1", kCancerogeno, "VapApeSPRes"},          // another medium
        {"RischiCancerogeniSS", "Z1", kCancerogeno, "VapApeProRes"},         // a soil row
        {"RischiNonCancerogeniSP", "Z1", kNonCancerogeno, "VapIndSPBam"},    // flag off
        {"RischiNonCancerogeniSP", "Z1", kNonCancerogeno, "IngSuoBam"},      // another medium
        {"RischiIdrocarburiFalda", "Z1", kFrazione, "VapIndFaldaAdu"},       // flag off, copied empty
        {"RischiNonCancerogeniSS", "Sant'Anna", kNonCancerogeno, "VapIndProAdu"},  // no free-product point
    };
    for (const Caso& c : casi)
        EXPECT_TRUE(p.valore(c.tabella, c.zona, c.id, c.colonna).isNull()) << c.tabella << " " << c.colonna;
}

// Each total adds one receptor's quotients over the row's own medium, then is stored as text with
// three significant digits. For groundwater, free product is left out.
TEST_F(DueZoneTest, TotalsAreFormattedSumsOfTheMediumWithoutFreeProduct) {
    struct Caso { const char* tabella; const char* zona; int id; const char* colonna; double atteso; };
    const Caso casi[] = {
        {"RischiCancerogeniSS", "Z1", kCancerogeno, "RischioRes", 2.35e-4},
        {"RischiCancerogeniSS", "Z1", kCancerogeno, "RischioLav", 2.62e-5},
        {"RischiNonCancerogeniSP", "Z1", kNonCancerogeno, "RischioBam", 7.96e-2},
        // 0.426165, not 0.426165 + the free-product quotients
        {"RischiIdrocarburiFalda", "Z1", kFrazione, "RischioBam", 4.26e-1},
        {"RischiIdrocarburiFalda", "Z1", kFrazione, "RischioAdu", 1.83e-1},
        // 6.39269E-2 + 0.608133 = 0.672060; 6.84932E-3 + 0.260628 = 0.267478; 2.44618E-3 + 0.186163
        {"RischiNonCancerogeniSS", "Sant'Anna", kNonCancerogeno, "RischioBam", 6.72e-1},
        {"RischiNonCancerogeniSS", "Sant'Anna", kNonCancerogeno, "RischioAdu", 2.67e-1},
        {"RischiNonCancerogeniSS", "Sant'Anna", kNonCancerogeno, "RischioLav", 1.89e-1},
    };
    // Three significant digits: the stored text converts exactly to these.
    for (const Caso& c : casi)
        EXPECT_DOUBLE_EQ(p.valore(c.tabella, c.zona, c.id, c.colonna).toDouble(), c.atteso) << c.colonna;
}

// Dumps the four tables the fixture fills, row by row in rowid order. NULL cells are tagged so
// that they differ from empty text.
std::string Contenuto(ProgettoRischi& p) {
    std::string testo;
    for (const char* t : {"RischiCancerogeniSS", "RischiNonCancerogeniSS", "RischiNonCancerogeniSP",
                          "RischiIdrocarburiFalda"}) {
        platform::db::Recordset rs = p.db().query("SELECT * FROM " + platform::db::quote(t) + " ORDER BY rowid");
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            for (int i = 0; i < rs.fieldCount(); ++i)
                testo += rs[i].toText() + (rs[i].isNull() ? "<null>|" : "|");
        testo += "\n";
    }
    return testo;
}

// A second run on the same data must empty the tables before writing. The contents match cell for
// cell, and the row count stays 1 instead of doubling.
TEST_F(DueZoneTest, ASecondRunGivesIdenticalTables) {
    const std::string prima = Contenuto(p);
    CalcolaRischi(p.stato, p.modello, p.notifier);
    EXPECT_EQ(Contenuto(p), prima);
    EXPECT_EQ(p.righe("RischiCancerogeniSS"), 1);
}

// With no zones, the stale row is removed and the flag cleared, while HIFalda's flag is left
// alone. All five menus are still reported, each disabled.
TEST(CalcolaRischi, NoZonesEmptiesTablesAndDisablesEverything) {
    ProgettoRischi p;
    p.inserisci("RischiCancerogeniSS", {{"CodiceCatastaleZona", "vecchia"}, {"IDContaminante", 1}});
    p.stato.RisultatoDisponibileRischiCanc = 1;
    p.stato.RisultatoDisponibileHIFalda = 1;
    CalcolaRischi(p.stato, p.modello, p.notifier);
    EXPECT_EQ(p.righe("RischiCancerogeniSS"), 0);
    EXPECT_EQ(p.stato.RisultatoDisponibileRischiCanc, 0);
    EXPECT_EQ(p.stato.RisultatoDisponibileHIFalda, 1);   // not this computation's
    EXPECT_EQ(p.notifier.menu.size(), 5u);
    for (const auto& [voce, abilitata] : p.notifier.menu)
        EXPECT_FALSE(abilitata) << voce;
    EXPECT_TRUE(p.notifier.messaggi.empty());
}

}  // namespace
