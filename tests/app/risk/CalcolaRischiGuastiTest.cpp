/*
 * Tests how CalcolaRischi treats faulty data. A missing zone row or an unknown contaminant ends
 * the run but keeps what was already stored. A sample without a valid statistic is skipped. A
 * quotient that cannot be computed is stored as NULL, with one message instead of a misleading 0.
 * Each test builds its own project, with Catalogo before zones and samples, runs the computation
 * and checks tables, flags and the notifier.
 */
#include <gtest/gtest.h>

#include "app/risk/CalcolaRischi.h"
#include "tests/app/risk/ProgettoRischi.h"

// Failures of the data: what stops the run, what is skipped, and what is stored empty
// and reported rather than stored as a reassuring 0. Same site and exposure as the
// two-zone fixture; soil ingestion HQ of workers for 50 mg/kg and TDIIng 0.01:
// 50 × 4.89237E-7 / 0.01 = 2.44618E-3.

namespace {

using testrischi::ProgettoRischi;

constexpr int kSostanza = 9002;
constexpr int kGemella = 9004;   // same data, other ID

// Both substances share TDIIng 0.01 and TDIinal 0.02, so either gives the same quotients. kGemella
// serves as a sound neighbour next to the faulty kSostanza row.
void Catalogo(ProgettoRischi& p) {
    p.aggiungiSostanza(kSostanza, "Non cancerogeno di prova", {{"TDIIng", 0.01}, {"TDIinal", 0.02}});
    p.aggiungiSostanza(kGemella, "Gemella", {{"TDIIng", 0.01}, {"TDIinal", 0.02}});
}

// Substring test for messages whose text is only partly fixed.
bool Contiene(const std::string& testo, const std::string& parte) { return testo.find(parte) != std::string::npos; }

// A3 has no site parameters. A1 and A2 are stored before the error, A4 is never reached, and the
// non-carcinogen flag stays 1 because rows exist.
TEST(CalcolaRischiArresto, AZoneWithoutSiteParametersStopsTheRunAndKeepsTheZonesBefore) {
    ProgettoRischi p;
    Catalogo(p);
    for (const char* zona : {"A1", "A2", "A3", "A4", "A5"}) {
        p.aggiungiZona(zona, "R", {"IngSuolo"});
        p.aggiungiElaborato(zona, kSostanza, "S", 1, "Max", 50);
    }
    p.db().exec("DELETE FROM ParametriSito WHERE CodiceCatastaleZona = ?", "A3");
    CalcolaRischi(p.stato, p.modello, p.notifier);

    EXPECT_EQ(p.righe("RischiNonCancerogeniSS"), 2);
    EXPECT_FALSE(p.valore("RischiNonCancerogeniSS", "A2", kSostanza, "IngSuoLav").isNull());
    EXPECT_TRUE(p.valore("RischiNonCancerogeniSS", "A4", kSostanza, "IngSuoLav").isNull());
    ASSERT_EQ(p.notifier.messaggi.size(), 1u);
    EXPECT_EQ(p.notifier.messaggi[0].testo, "La tabella ParametriSito non contiene valori Zona : A3");
    EXPECT_EQ(p.notifier.messaggi[0].titolo, "Errore");
    EXPECT_EQ(p.stato.RisultatoDisponibileRischiNonCanc, 1);
}

// Each deleted zone row gives its own English text under the title Error.
TEST(CalcolaRischiArresto, MessagesOfMissingZoneRowsInEnglish) {
    struct Caso { const char* tabella; const char* colonna; const char* testo; };
    for (const Caso& c : {Caso{"ParametriEsposizioneUmana", "CodiceCatastaleZona",
                               "Table Human exposure parameters is empty for Zone : B1"},
                          Caso{"Zone", "CodiceCatastale", "Table Site characteristics is empty for Zone : B1"}}) {
        ProgettoRischi p;
        p.stato.Lingua = "UK";
        p.aggiungiZona("B1", "R", {"IngSuolo"});
        p.db().execute("DELETE FROM " + platform::db::quote(c.tabella) + " WHERE " + platform::db::quote(c.colonna) +
                           " = ?",
                       {"B1"});
        CalcolaRischi(p.stato, p.modello, p.notifier);
        ASSERT_EQ(p.notifier.messaggi.size(), 1u) << c.tabella;
        EXPECT_EQ(p.notifier.messaggi[0].testo, c.testo);
        EXPECT_EQ(p.notifier.messaggi[0].titolo, "Error");
    }
}

// The unknown ID 8888 lies between two valid rows. One row is stored and one internal error is
// raised, so the run ends at the unknown ID rather than skipping it.
TEST(CalcolaRischiArresto, AContaminantMissingFromTheCatalogueStopsTheRun) {
    ProgettoRischi p;
    Catalogo(p);
    p.aggiungiZona("C1", "R", {"IngSuolo"});
    p.aggiungiElaborato("C1", kSostanza, "S", 1, "Max", 50);
    p.aggiungiElaborato("C1", 8888, "S", 1, "Max", 50);
    p.aggiungiElaborato("C1", kGemella, "S", 1, "Max", 50);
    CalcolaRischi(p.stato, p.modello, p.notifier);
    EXPECT_EQ(p.righe("RischiNonCancerogeniSS"), 1);
    ASSERT_EQ(p.notifier.messaggi.size(), 1u);
    EXPECT_EQ(p.notifier.messaggi[0].testo, "ID Contaminante 8888  non trovata in tabella Contaminanti");
    EXPECT_EQ(p.notifier.messaggi[0].titolo, "Errore interno");
}

// With ingestion and dermal contact both on, only the workers' quotients depend on the zeroed body
// weight.
TEST(CalcolaRischiGuasti, AnExposureThatCannotBeComputedIsStoredEmptyAndReportedOnce) {
    ProgettoRischi p;
    Catalogo(p);
    p.aggiungiZona("D1", "R", {"IngSuolo", "ConDer"});
    // There is no WHERE clause, so every exposure row is changed, the zone's included.
    p.db().exec("UPDATE ParametriEsposizioneUmana SET PesoCorporeoLavoratori = 0");
    p.aggiungiElaborato("D1", kSostanza, "S", 1, "Max", 50);
    CalcolaRischi(p.stato, p.modello, p.notifier);

    // Workers: division by a body weight of 0; children and adults are unaffected.
    EXPECT_TRUE(p.valore("RischiNonCancerogeniSS", "D1", kSostanza, "IngSuoLav").isNull());
    EXPECT_TRUE(p.valore("RischiNonCancerogeniSS", "D1", kSostanza, "RischioLav").isNull());
    EXPECT_NEAR(p.valore("RischiNonCancerogeniSS", "D1", kSostanza, "IngSuoBam").toDouble(), 6.39269e-2, 1e-6);
    // children: 6.39269E-2 + dermal 0 (no skin surface entered) = 6.39E-02
    EXPECT_DOUBLE_EQ(p.valore("RischiNonCancerogeniSS", "D1", kSostanza, "RischioBam").toDouble(), 6.39e-2);
    // One warning, naming zone, ID and substance, covers the whole row.
    ASSERT_EQ(p.notifier.messaggi.size(), 1u);
    EXPECT_TRUE(Contiene(p.notifier.messaggi[0].testo, "D1 : 9002 Non cancerogeno di prova"));
    EXPECT_EQ(p.notifier.messaggi[0].titolo, "Attenzione");
}

// A tolerance or a lifetime of 0 would divide by zero. The row is still stored, the affected
// quotient is NULL, and one message is given.
TEST(CalcolaRischiGuasti, ZeroToleranceOrLifetimeLeavesTheValueEmptyNotZero) {
    struct Caso { const char* aggiornamento; const char* tabella; const char* colonna; };
    for (const Caso& c : {Caso{"UPDATE ElencoContaminanti SET TDIIng = 0 WHERE ID = 9002", "RischiNonCancerogeniSS",
                               "IngSuoAdu"},
                          Caso{"UPDATE ParametriEsposizioneUmana SET LunghezzaVita = 0", "RischiCancerogeniSS",
                               "IngSuoRes"}}) {
        ProgettoRischi p;
        Catalogo(p);
        p.db().exec("UPDATE ElencoContaminanti SET Cancerogeno = 2, SFIng = 1 WHERE ID = 9002");   // both tables
        p.aggiungiZona("E1", "R", {"IngSuolo"});
        p.aggiungiElaborato("E1", kSostanza, "S", 1, "Max", 50);
        p.db().execute(c.aggiornamento);
        CalcolaRischi(p.stato, p.modello, p.notifier);
        EXPECT_EQ(p.righe(c.tabella), 1) << c.aggiornamento;
        EXPECT_TRUE(p.valore(c.tabella, "E1", kSostanza, c.colonna).isNull()) << c.aggiornamento;
        EXPECT_EQ(p.notifier.messaggi.size(), 1u) << c.aggiornamento;
    }
}

// The kSostanza sample has statistic number 7 or 0, or a negative concentration. Its row is not
// written, leaving only one row, and one message names zone and ID. The kGemella row, read just
// before with 50 mg/kg, checks that its concentration is not carried over.
TEST(CalcolaRischiGuasti, ARowWithoutAValidStatisticIsSkippedNotGivenTheLastConcentration) {
    struct Caso { int numero; double valore; };
    for (const Caso& c : {Caso{7, 50}, Caso{0, 50}, Caso{1, -3}}) {
        ProgettoRischi p;
        Catalogo(p);
        p.aggiungiZona("F1", "R", {"IngSuolo"});
        p.aggiungiElaborato("F1", kGemella, "S", 1, "Max", 50);
        p.aggiungiElaborato("F1", kSostanza, "S", c.numero, "Max", c.valore);
        CalcolaRischi(p.stato, p.modello, p.notifier);
        EXPECT_EQ(p.righe("RischiNonCancerogeniSS"), 1) << c.numero;
        EXPECT_TRUE(p.valore("RischiNonCancerogeniSS", "F1", kSostanza, "IngSuoLav").isNull());
        ASSERT_EQ(p.notifier.messaggi.size(), 1u);
        EXPECT_TRUE(Contiene(p.notifier.messaggi[0].testo, "F1 : 9002"));
    }
}

// kSostanza is added without source sizes, so it takes the LunSorSS default of 9000. kGemella,
// added first with its own sizes, keeps 0.186163. kSostanza gets twice that instead of reusing
// kGemella's sizes.
TEST(CalcolaRischiGuasti, WithoutItsSourceSizesAContaminantTakesTheDefaultsNotThePreviousOnes) {
    ProgettoRischi p;
    Catalogo(p);
    p.db().exec("UPDATE DefaultParametriContaminanti SET LunSorSS = 9000");
    p.aggiungiZona("G1", "I", {"VapApeSuoloSup"});
    p.aggiungiElaborato("G1", kGemella, "S", 1, "Max", 50);
    p.aggiungiElaborato("G1", kSostanza, "S", 1, "Max", 50, false);
    CalcolaRischi(p.stato, p.modello, p.notifier);

    ASSERT_EQ(p.notifier.messaggi.size(), 1u);
    EXPECT_EQ(p.notifier.messaggi[0].testo, "ID Contaminante 9002 non trovato in tabella ParametriContaminanti");
    // The mass-balance term grows with the length along the wind: 9000 cm doubles 1.90259E-2.
    EXPECT_NEAR(p.valore("RischiNonCancerogeniSS", "G1", kGemella, "VapApeSSLav").toDouble(), 0.186163, 1e-6);
    EXPECT_NEAR(p.valore("RischiNonCancerogeniSS", "G1", kSostanza, "VapApeSSLav").toDouble(), 0.372327, 1e-6);
}

// Dropping RischiIdrocarburiFalda makes the emptying of the tables fail. The stale row of
// RischiCancerogeniSS survives, no new row is written, and one error is reported.
TEST(CalcolaRischiGuasti, TablesThatCannotBeEmptiedLeaveEverythingAsItWas) {
    ProgettoRischi p;
    Catalogo(p);
    p.aggiungiZona("K1", "R", {"IngSuolo"});
    p.aggiungiElaborato("K1", kSostanza, "S", 1, "Max", 50);
    p.inserisci("RischiCancerogeniSS", {{"CodiceCatastaleZona", "vecchia"}, {"IDContaminante", 1}});
    p.db().execute("DROP TABLE RischiIdrocarburiFalda");
    CalcolaRischi(p.stato, p.modello, p.notifier);

    EXPECT_EQ(p.righe("RischiCancerogeniSS"), 1);
    EXPECT_EQ(p.righe("RischiNonCancerogeniSS"), 0);
    ASSERT_EQ(p.notifier.messaggi.size(), 1u);
    EXPECT_EQ(p.notifier.messaggi[0].tipo, Notifier::Tipo::Errore);
}

// Without the ConDer column in Zone, dermal contact is treated as switched off, while ingestion is
// still computed.
TEST(CalcolaRischiGuasti, AMissingFlagColumnSwitchesThePathwayOff) {
    ProgettoRischi p;
    Catalogo(p);
    p.aggiungiZona("L1", "R", {"IngSuolo", "ConDer"});
    p.aggiungiElaborato("L1", kSostanza, "S", 1, "Max", 50);
    p.db().execute("ALTER TABLE Zone DROP COLUMN ConDer");
    CalcolaRischi(p.stato, p.modello, p.notifier);
    EXPECT_TRUE(p.valore("RischiNonCancerogeniSS", "L1", kSostanza, "ConDerAdu").isNull());
    EXPECT_FALSE(p.valore("RischiNonCancerogeniSS", "L1", kSostanza, "IngSuoAdu").isNull());
}

}  // namespace
