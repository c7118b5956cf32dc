/*
 * Runs CalcolaRischi on fresh ProgettoRischi projects and checks single result cells (read with
 * valore) or row counts (read with righe). Each test adds the test substance, one zone with chosen
 * pathways and one processed sample, then runs the computation, so no state carries from one case
 * to the next. The cases cover which flag texts, land-use codes and sample types switch scenarios
 * on, how totals are rounded and stored under each decimal separator, an empty representative
 * column, and points with or without free product.
 */
#include <gtest/gtest.h>

#include "app/risk/CalcolaRischi.h"
#include "tests/app/risk/ProgettoRischi.h"

// Gates, scenario code and totals of the risk computation on one zone of the two-zone
// fixture's site and exposure (ProgettoRischi.h). Values for 50 mg/kg of a non-carcinogen
// with TDIIng 0.01 and TDIinal 0.02:
//   soil ingestion, adults: 50 × 350 × 100E-6 / (70 × 365) / 0.01 = 6.84932E-3;
//   outdoor vapours from surface soil, workers (IR × EF × FT / (BW × 365) = 0.195695):
//     τ = TAUI = 1: VF2 = 50 × 1.90259E-2 (the smaller) → 50 × 1.90259E-2 × 0.195695 / 0.02 = 0.186163;
//     τ = TAUR = 25: VF2 = 50 × 1.52207E-5 → 50 × 1.52207E-5 × 0.195695 / 0.02 = 7.44652E-3.

namespace {

using testrischi::ProgettoRischi;

// Substance ID used by every test; its toxicity row comes only from Sostanza, not from the
// template catalogue.
constexpr int kSostanza = 9002;

// Any extra columns are appended after the two intakes, so later catalogue columns join the same
// substance row.
void Sostanza(ProgettoRischi& p, const testrischi::Colonne& extra = {}) {
    testrischi::Colonne tossicita = {{"TDIIng", 0.01}, {"TDIinal", 0.02}};
    tossicita.insert(tossicita.end(), extra.begin(), extra.end());
    p.aggiungiSostanza(kSostanza, "Non cancerogeno di prova", tossicita);
}

// The zone is created with no pathways on, then IngSuolo is overwritten with each raw flag value.
TEST(RevisioneGates, OnlyAFlagWhoseTextStartsWithTheNumberOneSwitchesThePathwayOn) {
    struct Caso { platform::db::Value flag; bool acceso; };
    // Only "1" is expected on. An empty database value, "0", "si" and "2" must all leave the
    // adults' ingestion cell empty.
    for (const Caso& c : {Caso{"1", true}, Caso{"0", false}, Caso{platform::db::Value(), false}, Caso{"si", false},
                          Caso{"2", false}}) {
        ProgettoRischi p;
        Sostanza(p);
        p.aggiungiZona("A1", "R", {});
        p.db().exec("UPDATE Zone SET IngSuolo = ?", c.flag);
        p.aggiungiElaborato("A1", kSostanza, "S", 1, "Max", 50);
        CalcolaRischi(p.stato, p.modello, p.notifier);
        const platform::db::Value v = p.valore("RischiNonCancerogeniSS", "A1", kSostanza, "IngSuoAdu");
        // A non-null cell is read as "pathway computed", so the flag's effect is tested by
        // presence alone.
        EXPECT_EQ(!v.isNull(), c.acceso) << c.flag.toText();
        if (c.acceso) {
            EXPECT_NEAR(v.toDouble(), 6.84932e-3, 1e-8);
        }
    }
}

// The two expected values come from the averaging time τ in the header: 0.186163 with TAUI = 1,
// 7.44652E-3 with TAUR = 25.
TEST(RevisioneGates, IndustrialAndCommercialZonesAverageVapoursOverTAUI) {
    struct Caso { const char* selDest; double atteso; };
    // Industrial "I" and commercial "C" use TAUI. Residential "R", "V" and an empty land use all
    // fall to TAUR.
    for (const Caso& c : {Caso{"I", 0.186163}, Caso{"C", 0.186163}, Caso{"R", 7.44652e-3}, Caso{"V", 7.44652e-3},
                          Caso{"", 7.44652e-3}}) {
        ProgettoRischi p;
        Sostanza(p);
        p.aggiungiZona("B1", c.selDest, {"VapApeSuoloSup"});
        p.aggiungiElaborato("B1", kSostanza, "S", 1, "Max", 50);
        CalcolaRischi(p.stato, p.modello, p.notifier);
        // The ratio to the expected value is compared with 1, so the 2e-5 tolerance is relative
        // and covers both magnitudes.
        EXPECT_NEAR(p.valore("RischiNonCancerogeniSS", "B1", kSostanza, "VapApeSSLav").toDouble() / c.atteso, 1.0,
                    2e-5)
            << c.selDest;
    }
}

TEST(RevisioneGates, OnlyTheExactSampleTypesGiveRiskRows) {
    // Lowercase "s", leaching "E" and "2" each miss the exact codes the pathways need.
    for (const char* tipo : {"s", "E", "2"}) {
        ProgettoRischi p;
        Sostanza(p);
        p.aggiungiZona("C1", "R", {"IngSuolo", "VapApeSuoloPro", "VapApeFalda"});
        p.aggiungiElaborato("C1", kSostanza, tipo, 1, "Max", 50);
        CalcolaRischi(p.stato, p.modello, p.notifier);
        for (const char* t : {"RischiCancerogeniSS", "RischiNonCancerogeniSS", "RischiIdrocarburiSS",
                              "RischiNonCancerogeniSP", "RischiNonCancerogeniFalda"})
            EXPECT_EQ(p.righe(t), 0) << tipo << " " << t;
        // The three availability flags must all stay unset, so their sum is 0.
        EXPECT_EQ(p.stato.RisultatoDisponibileRischiCanc + p.stato.RisultatoDisponibileRischiNonCanc +
                      p.stato.RisultatoDisponibileRischiIdrocarburi,
                  0)
            << tipo;
        // A run that gives no rows must not switch on the non-carcinogenic results menu.
        EXPECT_FALSE(p.notifier.menu["MenuRischiNonCanc"]) << tipo;
    }
}

// Totals hold the number their formatted text shows (three significant digits), a number in
// every locale, and 0 when every pathway of the medium is off.
TEST(RevisioneTotali, ThreeSignificantDigitsAsANumberWhateverTheSeparator) {
    struct Caso { std::vector<std::string> attivi; char separatore; double adulti; };
    // 6.84932E-3 shows as 6.85E-03
    for (const Caso& c : {Caso{{}, '.', 0.0}, Caso{{"IngSuolo"}, '.', 6.85e-3}, Caso{{"IngSuolo"}, ',', 6.85e-3}}) {
        ProgettoRischi p;
        // With ',' the formatted total reads "6,85E-03", and it must still be stored as the number
        // 6.85e-3, not as text.
        p.stato.SeparatoreDecimale = c.separatore;
        // Cancerogeno 2 with SFIng gives the substance rows in both the carcinogenic and the
        // non-carcinogenic soil tables.
        Sostanza(p, {{"Cancerogeno", 2}, {"SFIng", 1.5}});   // stored in both tables
        p.aggiungiZona("D1", "R", c.attivi);
        p.aggiungiElaborato("D1", kSostanza, "S", 1, "Max", 50);
        CalcolaRischi(p.stato, p.modello, p.notifier);
        const platform::db::Value adulti = p.valore("RischiNonCancerogeniSS", "D1", kSostanza, "RischioAdu");
        ASSERT_FALSE(adulti.isNull()) << c.separatore;
        EXPECT_FALSE(adulti.isText()) << c.separatore;
        EXPECT_DOUBLE_EQ(adulti.toDouble(), c.adulti) << c.separatore;
        // With no pathway on, the carcinogenic totals must be computed zeros too, not empty cells.
        if (c.attivi.empty())
            for (const char* colonna : {"RischioRes", "RischioLav"}) {
                const platform::db::Value v = p.valore("RischiCancerogeniSS", "D1", kSostanza, colonna);
                ASSERT_FALSE(v.isNull()) << colonna;
                EXPECT_EQ(v.toDouble(), 0) << colonna;
            }
    }
}

TEST(RevisioneTotali, AnEmptyRepresentativeColumnIsAConcentrationOfZero) {
    ProgettoRischi p;
    Sostanza(p);
    p.aggiungiZona("E1", "R", {"IngSuolo"});
    // Column 1 picks the Max value. Index 3 points at a column the fixture leaves empty, which
    // must read as concentration 0.
    p.aggiungiElaborato("E1", kSostanza, "S", 3, "Max", 50);   // Percentile left empty
    CalcolaRischi(p.stato, p.modello, p.notifier);
    for (const char* colonna : {"IngSuoAdu", "RischioAdu"}) {
        const platform::db::Value v = p.valore("RischiNonCancerogeniSS", "E1", kSostanza, colonna);
        ASSERT_FALSE(v.isNull()) << colonna;
        EXPECT_EQ(v.toDouble(), 0) << colonna;
    }
    // The zero concentration must not raise any message.
    EXPECT_TRUE(p.notifier.messaggi.empty());
}

TEST(RevisioneProdottoLibero, ColumnsNeedAPointWithFreeProductAndGiveZeroWithoutDiffusionInAir) {
    struct Caso { const char* lnapl; bool valori; };
    for (const Caso& c : {Caso{"1", true}, Caso{"0", false}}) {
        ProgettoRischi p;
        // Dair is stored empty, so no diffusion in air is available.
        Sostanza(p, {{"Dair", platform::db::Value()}});
        p.aggiungiZona("F1", "R", {"VapApeFalda", "VapIndProdLib", "VapApeProdLib"});
        // The point's flag ("1" or "0") decides whether the zone has free product.
        p.aggiungiPunto("F1", "P1", c.lnapl);
        p.aggiungiElaborato("F1", kSostanza, "F", 1, "Max", 2);
        CalcolaRischi(p.stato, p.modello, p.notifier);
        // Without Dair the free-product routines give 0 without computing anything, and so
        // does the groundwater volatilisation: computed zeros, not empty columns.
        EXPECT_EQ(p.valore("RischiNonCancerogeniFalda", "F1", kSostanza, "VapApeFaldaAdu").toDouble(), 0);
        EXPECT_FALSE(p.valore("RischiNonCancerogeniFalda", "F1", kSostanza, "VapApeFaldaAdu").isNull());
        for (const char* colonna : {"VapIndProBam", "VapIndProAdu", "VapIndProLav", "VapApeProBam", "VapApeProAdu",
                                    "VapApeProLav"}) {
            const platform::db::Value v = p.valore("RischiNonCancerogeniFalda", "F1", kSostanza, colonna);
            // With flag "0" the six free-product columns stay empty. With "1" they hold a computed
            // 0.
            EXPECT_EQ(!v.isNull(), c.valori) << c.lnapl << " " << colonna;
            if (c.valori) {
                EXPECT_EQ(v.toDouble(), 0) << colonna;
            }
        }
    }
}

}  // namespace
