/*
 * Tests the level 1 exceedance check by building a small project with the ProgettoScreening
 * fixture, running VerificaSuperamenti on its state, model and notifier, and then comparing three
 * views of the result. Those views are the in-memory rows of the model, the
 * ContaminantiSelezionati, Punti and ParametriContaminanti tables, and the notifier's messages and
 * progress steps. Every test builds its own fixture, so no case sees another's rows, group sums or
 * source sizes. A table of single-contaminant cases covers the limit rules, and the later tests
 * cover group sums, source sizes, repeated runs, failed or blocked writes, and unusual stored
 * data.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProgettoScreening.h"
#include "app/screening/VerificaSuperamenti.h"
#include "platform/db/Recordset.h"
#include "support/FileBloccato.h"

namespace screeningtest {
namespace {

namespace db = platform::db;

// One contaminant alone at one point of a zone, so that its groups' sums are its own values.
struct Caso {
    // Label passed to SCOPED_TRACE, so a failing expectation names its case.
    const char* nome;
    // Land use code of the zone; the cases show "R" and "V" compared against column A and "I" and
    // "C" against column B.
    std::string destinazione;
    int id;
    // Concentrations as text by position: soil SS, soil TQ, groundwater, then the two leaching
    // tests, as the cases below use them; an empty string leaves that medium without a value.
    Concentrazioni conc;
    // Samples the point holds, in the order soil, groundwater, leaching, leaching 2mm, as the
    // constants below set them.
    Campioni campioni;
    // Expected, derived by hand from the catalogue entries of the fixture.
    int liv1, falda, eluato, eluato2mm, gruppo;
    // The excess is the concentration minus the limit, e.g. 10.5 - 10 = 0.5, or 5 - 10 = -5 when
    // it stays below; a medium with no value gives 0 minus its limit, as the -1 groundwater excess
    // against a limit of 1 shows.
    double valoreSuperamento, valoreLimite;
    // Column of the catalogue the soil limit was taken from, "A" or "B".
    const char* tipoLimite;
    double valoreSuperamentoFalda, valoreLimiteFalda;
    std::vector<int> marche;      // EseguiStatistiche Suoli, Falda, Eluato, Eluato2mm
    std::vector<int> flagPunto;   // the point's Superamento Liv1, Falda, Eluato, Eluato2mm
};

// Default Campioni, which the cases treat as a point holding every sample: with it each exceedance
// also opens its statistics.
const Campioni kTutti{};
// Each of these constants clears one sample kind, so a case can show a flag being set while its
// statistics mark stays 0.
const Campioni kSenzaSuolo{0, 1, 1, 1};
const Campioni kSenzaFalda{1, 0, 1, 1};
const Campioni kSenzaEluati{1, 1, 0, 0};

// The limit comparison is strict: 10 against 10 does not exceed, and 0 against a limit of 0 does
// not either, while 0.25 does. A groundwater limit of 0 (FaldaMax 0) never sets the groundwater
// flag, even for 100. A missing sample keeps the statistics mark at 0 but not the point's flag.
// The leaching marks open even without leaching samples.
const std::vector<Caso> kCasi = {
    {"equal to the soil limit does not exceed", "R", kIdSolo, {"10"}, kTutti,
     0, 0, 0, 0, 0, 0, 10, "A", -1, 1, {0, 0, 0, 0}, {0, 0, 0, 0}},
    {"just above the soil limit exceeds", "R", kIdSolo, {"10.5"}, kTutti,
     1, 0, 0, 0, 0, 0.5, 10, "A", -1, 1, {1, 0, 0, 0}, {1, 0, 0, 0}},
    {"green land use takes column A", "V", kIdSolo, {"10.5"}, kTutti,
     1, 0, 0, 0, 0, 0.5, 10, "A", -1, 1, {1, 0, 0, 0}, {1, 0, 0, 0}},
    {"only ConcSuoloSS is compared, not ConcSuoloTQ", "R", kIdSolo, {"5", "500"}, kTutti,
     0, 0, 0, 0, 0, -5, 10, "A", -1, 1, {0, 0, 0, 0}, {0, 0, 0, 0}},
    {"industrial land use takes column B", "I", kIdSolo, {"50"}, kTutti,
     0, 0, 0, 0, 0, -50, 100, "B", -1, 1, {0, 0, 0, 0}, {0, 0, 0, 0}},
    {"commercial land use exceeds column B", "C", kIdSolo, {"150"}, kTutti,
     1, 0, 0, 0, 0, 50, 100, "B", -1, 1, {1, 0, 0, 0}, {1, 0, 0, 0}},
    {"a soil limit of 0 is exceeded by any positive value", "R", kIdLimiteZero, {"0.25"}, kTutti,
     1, 0, 0, 0, 0, 0.25, 0, "A", 0, 0, {1, 0, 0, 0}, {1, 0, 0, 0}},
    {"a soil limit of 0 is not exceeded by 0", "R", kIdLimiteZero, {"0"}, kTutti,
     0, 0, 0, 0, 0, 0, 0, "A", 0, 0, {0, 0, 0, 0}, {0, 0, 0, 0}},
    {"FaldaMax 0 never sets the groundwater flag", "R", kIdLimiteZero, {"", "", "100"}, kTutti,
     0, 0, 0, 0, 0, 0, 0, "A", 100, 0, {0, 0, 0, 0}, {0, 0, 0, 0}},
    {"groundwater above FaldaMax", "R", kIdSolo, {"", "", "2.5"}, kTutti,
     0, 1, 0, 0, 0, -10, 10, "A", 1.5, 1, {0, 1, 0, 0}, {0, 1, 0, 0}},
    {"groundwater above FaldaMax without a groundwater sample: no statistics", "R", kIdSolo, {"", "", "2.5"},
     kSenzaFalda, 0, 1, 0, 0, 0, -10, 10, "A", 1.5, 1, {0, 0, 0, 0}, {0, 1, 0, 0}},
    {"soil above its limit without a soil sample: no statistics", "R", kIdSolo, {"50"}, kSenzaSuolo,
     1, 0, 0, 0, 0, 40, 10, "A", -1, 1, {0, 0, 0, 0}, {1, 0, 0, 0}},
    {"any positive leaching test exceeds, sample flags or not", "R", kIdSolo, {"", "", "", "0.25", "0.5"},
     kSenzaEluati, 0, 0, 1, 1, 0, -10, 10, "A", -1, 1, {0, 0, 1, 1}, {0, 0, 1, 1}},
    // 30 is below the contaminant's own 1000 but above group G's 25.
    {"a group sum alone exceeds", "R", kIdAltoInG, {"30"}, kTutti,
     0, 0, 0, 0, 1, -970, 1000, "A", -1000, 1000, {1, 0, 0, 0}, {1, 0, 0, 0}},
    // Group H has no groundwater limit: any positive sum exceeds it, while FaldaMax 0 does not count.
    // The group mark opens the soil statistics too, the point having a soil sample.
    {"a group without groundwater limit is exceeded by any positive sum", "R", kIdInH, {"", "", "0.01"}, kTutti,
     0, 0, 0, 0, 1, -1000, 1000, "A", 0.01, 0, {1, 1, 0, 0}, {0, 1, 0, 0}},
    {"a group sum of industrial land use against its column B", "I", kIdAltoInG, {"30"}, kTutti,
     0, 0, 0, 0, 0, -970, 1000, "B", -1000, 1000, {0, 0, 0, 0}, {0, 0, 0, 0}},
};

// The four statistics marks of the project's one ContaminantiSelezionati row, read from the table
// rather than from memory.
std::vector<int> Marche(ProgettoScreening& p) {
    auto rs = p.db().query("SELECT EseguiStatisticheSuoli, EseguiStatisticheFalda, EseguiStatisticheEluato, "
                           "EseguiStatisticheEluato2mm FROM ContaminantiSelezionati");
    // Every case inserts a single row, so the first row read is that contaminant's.
    return {int(rs[0].toInt()), int(rs[1].toInt()), int(rs[2].toInt()), int(rs[3].toInt())};
}

// The point's four flags as stored in Punti, to be set against the in-memory DatiPunto.
std::vector<int> FlagPunto(ProgettoScreening& p) {
    auto rs =
        p.db().query("SELECT SuperamentoLiv1, SuperamentoFalda, SuperamentoEluato, SuperamentoEluato2mm FROM Punti");
    return {int(rs[0].toInt()), int(rs[1].toInt()), int(rs[2].toInt()), int(rs[3].toInt())};
}

// The same checks are applied both to the in-memory row and to the row reloaded from the file, so
// the two must agree field by field.
void ControllaRiga(const Caso& c, const DatiContaminantePunto& r) {
    EXPECT_EQ(r.SuperamentoLiv1, c.liv1);
    EXPECT_EQ(r.SuperamentoFalda, c.falda);
    EXPECT_EQ(r.SuperamentoEluato, c.eluato);
    EXPECT_EQ(r.SuperamentoEluato2mm, c.eluato2mm);
    EXPECT_EQ(r.SuperamentoGruppo, c.gruppo);
    EXPECT_DOUBLE_EQ(r.ValoreSuperamentoLiv1, c.valoreSuperamento);
    EXPECT_DOUBLE_EQ(r.ValoreLimite, c.valoreLimite);
    EXPECT_EQ(r.TipoLimite, c.tipoLimite);
    EXPECT_DOUBLE_EQ(r.ValoreSuperamentoFalda, c.valoreSuperamentoFalda);
    EXPECT_DOUBLE_EQ(r.ValoreLimiteFalda, c.valoreLimiteFalda);
}

// What the table holds, read back the way the loader reads it.
DatiContaminantePunto RigaSalvata(ProgettoScreening& p, int id) {
    // Reloading makes inMemoria return what was loaded from the tables, not what the check left in
    // the model.
    p.ricarica();
    return p.inMemoria("Z1", "P1", id);
}

TEST(VerificaSuperamenti, ComparesEachConcentrationWithItsLimit) {
    for (const Caso& c : kCasi) {
        SCOPED_TRACE(c.nome);
        // A new project for each case, so no row or source size from an earlier case can sway this
        // one.
        ProgettoScreening p;
        p.zona("Z1", c.destinazione);
        p.punto("Z1", "P1", "0.5", c.campioni);
        p.contaminante("Z1", "P1", c.id, c.conc);

        VerificaSuperamenti(p.stato, p.modello, p.notifier);

        // The model is checked first, then the tables, then the reloaded row; all three must hold
        // the same results.
        ControllaRiga(c, p.inMemoria("Z1", "P1", c.id));
        const DatiPunto& punto = p.puntoInMemoria("Z1", "P1");
        EXPECT_EQ((std::vector<int>{punto.SuperamentoLiv1, punto.SuperamentoFalda, punto.SuperamentoEluato,
                                    punto.SuperamentoEluato2mm}),
                  c.flagPunto);
        EXPECT_EQ(Marche(p), c.marche);
        EXPECT_EQ(FlagPunto(p), c.flagPunto);
        ControllaRiga(c, RigaSalvata(p, c.id));
        // A source size row is added whenever any flag is set, the group flag included: "a group
        // sum alone exceeds" gets one with liv1 at 0, and "soil above its limit without a soil
        // sample" gets one with no statistics.
        const bool supera = c.liv1 || c.falda || c.eluato || c.eluato2mm || c.gruppo;
        EXPECT_EQ(p.conta("SELECT COUNT(*) FROM ParametriContaminanti WHERE IDContaminante = ?", {c.id}),
                  supera ? 1 : 0);
        // No case, including the zero limits, raises a message.
        EXPECT_TRUE(p.notifier.messaggi.empty());
    }
}

// Group G's soil sum at P1 is 5 + 25 = 30 > 25; at P2 it is 5. Sums belong to their point.
TEST(VerificaSuperamenti, AGroupSumMarksEveryMemberAtItsPointOnly) {
    ProgettoScreening p;
    p.zona("Z1");
    p.punto("Z1", "P1");
    p.punto("Z1", "P2");
    p.contaminante("Z1", "P1", kIdInG, {"5"});
    p.contaminante("Z1", "P1", kIdAltoInG, {"25"});
    p.contaminante("Z1", "P2", kIdInG, {"5"});

    VerificaSuperamenti(p.stato, p.modello, p.notifier);

    // Member kIdInG holds only 5, below its own limit of 10, so its group flag comes from the sum
    // alone and its own flag stays 0.
    EXPECT_EQ(p.inMemoria("Z1", "P1", kIdInG).SuperamentoGruppo, 1);
    EXPECT_EQ(p.inMemoria("Z1", "P1", kIdInG).SuperamentoLiv1, 0);
    EXPECT_EQ(p.inMemoria("Z1", "P1", kIdAltoInG).SuperamentoGruppo, 1);
    EXPECT_EQ(p.inMemoria("Z1", "P2", kIdInG).SuperamentoGruppo, 0);
    // A group exceedance also sets the point's soil flag, while P2, whose sum of 5 stays under 25,
    // keeps 0.
    EXPECT_EQ(p.puntoInMemoria("Z1", "P1").SuperamentoLiv1, 1);
    EXPECT_EQ(p.puntoInMemoria("Z1", "P2").SuperamentoLiv1, 0);
    EXPECT_EQ(p.conta("SELECT COUNT(*) FROM ContaminantiSelezionati WHERE CodicePunto = 'P1' AND "
                      "SuperamentoGruppo = 1 AND EseguiStatisticheSuoli = 1"),
              2);
    // One source size row per zone and contaminant: kIdInG and kIdAltoInG in Z1 give 2, and kIdInG
    // at P2 is in the same zone, so it adds none.
    EXPECT_EQ(p.conta("SELECT COUNT(*) FROM ParametriContaminanti"), 2);
}

// Z1 has kIdSolo at two points and Z2 at one, all at 50 above the limit of 10, so two rows are
// expected for kIdSolo, not three.
TEST(VerificaSuperamenti, SourceSizesAreAddedOncePerZoneAndContaminantAndNeverChanged) {
    ProgettoScreening p;
    p.zona("Z1");
    p.zona("Z2");
    for (const char* punto : {"P1", "P2"}) {
        p.punto("Z1", punto);
        p.contaminante("Z1", punto, kIdSolo, {"50"});
    }
    p.punto("Z2", "P1");
    p.contaminante("Z2", "P1", kIdSolo, {"50"});
    // kIdAltoInG at 2000 exceeds its 1000, but Z1 already holds a source size row for it with
    // LarSorSS 999, which must not be replaced.
    p.contaminante("Z1", "P1", kIdAltoInG, {"2000"});
    p.db().exec("INSERT INTO ParametriContaminanti (CodiceCatastaleZona, IDContaminante, LarSorSS) "
                "VALUES ('Z1', ?, 999)",
                kIdAltoInG);

    VerificaSuperamenti(p.stato, p.modello, p.notifier);

    EXPECT_EQ(p.conta("SELECT COUNT(*) FROM ParametriContaminanti WHERE IDContaminante = ?", {kIdSolo}), 2);
    auto rs = p.db().query("SELECT LarSorSS, LarSorSP, LunSorSP, SpeSorSP, LarSorFalda, SpeSorFalda, LunSorSS, "
                           "LunSorSSWind, LunSorSPWind FROM ParametriContaminanti WHERE CodiceCatastaleZona = 'Z1' "
                           "AND IDContaminante = ?",
                           {kIdSolo});
    // The nine columns are read in the order of the SELECT, which must match the order of
    // kDimensioniPredefinite.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(rs[i].toDouble(), kDimensioniPredefinite[i]) << i;
    // The existing row is neither duplicated nor overwritten, so one row with 999 remains.
    EXPECT_EQ(p.conta("SELECT COUNT(*) FROM ParametriContaminanti WHERE IDContaminante = ?", {kIdAltoInG}), 1);
    EXPECT_EQ(p.valore("SELECT LarSorSS FROM ParametriContaminanti WHERE IDContaminante = ?", {kIdAltoInG}).toDouble(),
              999);
}

TEST(VerificaSuperamenti, ASecondRunChangesNothing) {
    ProgettoScreening p;
    p.zona("Z1");
    p.zona("Z2", "I");
    p.punto("Z1", "P1");
    p.punto("Z2", "P1", "2");
    // The data mixes soil, groundwater and both leaching tests across a residential and an
    // industrial zone, so the first run writes many kinds of results.
    p.contaminante("Z1", "P1", kIdInG, {"5", "", "3"});
    p.contaminante("Z1", "P1", kIdAltoInG, {"25", "", "", "0.1"});
    p.contaminante("Z2", "P1", kIdSolo, {"150", "", "", "", "0.2"});

    VerificaSuperamenti(p.stato, p.modello, p.notifier);
    const auto selezionati = p.righe("ContaminantiSelezionati");
    const auto punti = p.righe("Punti");
    const auto parametri = p.righe("ParametriContaminanti");
    // Results already stored are not written again.
    for (const char* tabella : {"ContaminantiSelezionati", "Punti"})
        p.db().execute(std::string("CREATE TRIGGER \"nessuna scrittura ") + tabella + "\" BEFORE UPDATE ON " +
                       tabella + " BEGIN SELECT RAISE(ABORT, 'rewritten'); END");
    VerificaSuperamenti(p.stato, p.modello, p.notifier);

    EXPECT_EQ(p.righe("ContaminantiSelezionati"), selezionati);
    EXPECT_EQ(p.righe("Punti"), punti);
    EXPECT_EQ(p.righe("ParametriContaminanti"), parametri);
    // The in-memory flag survives the second run: 150 exceeds the column B limit of 100 in the
    // industrial zone Z2.
    EXPECT_EQ(p.inMemoria("Z2", "P1", kIdSolo).SuperamentoLiv1, 1);
    EXPECT_TRUE(p.notifier.messaggi.empty());
}

// On a large site the check takes seconds: it tells its progress before each zone and at its end.
TEST(VerificaSuperamenti, TellsItsProgressZoneByZoneInTheUsersLanguage) {
    struct Lingua { const char* codice; std::vector<std::string> passi; };
    // For three zones there are four steps, one before each zone and one at the end, counting 0 of
    // 3 to 3 of 3 in the language of stato.Lingua.
    for (const Lingua& l : {Lingua{"IT", {"Verifica del livello 1: zone controllate 0 di 3",
                                          "Verifica del livello 1: zone controllate 1 di 3",
                                          "Verifica del livello 1: zone controllate 2 di 3",
                                          "Verifica del livello 1: zone controllate 3 di 3"}},
                            Lingua{"UK", {"Level 1 check: zones checked 0 of 3", "Level 1 check: zones checked 1 of 3",
                                          "Level 1 check: zones checked 2 of 3", "Level 1 check: zones checked 3 of 3"}}}) {
        ProgettoScreening p;
        p.stato.Lingua = l.codice;
        for (const char* zona : {"Z1", "Z2", "Z3"}) {
            p.zona(zona);
            p.punto(zona, "P1");
            p.contaminante(zona, "P1", kIdSolo, {"50"});
        }
        p.notifier.avanzamenti.clear();   // the fixture's loading tells its own
        VerificaSuperamenti(p.stato, p.modello, p.notifier);
        EXPECT_EQ(p.notifier.avanzamenti, l.passi) << l.codice;
        // The last zone is still checked, so the final step follows the work rather than standing
        // in for it.
        EXPECT_EQ(p.inMemoria("Z3", "P1", kIdSolo).SuperamentoLiv1, 1);
    }
}

// Empty fields read as 0 in memory, as the check's own results may be: the table must still
// get the numbers, which queries of "= 0" find and NULL would not match.
TEST(VerificaSuperamenti, ResultsStoredEmptyAreWrittenEvenWhenTheyReadAsTheCheckWould) {
    ProgettoScreening p;
    p.zona("Z1");
    p.punto("Z1", "P1");
    p.contaminante("Z1", "P1", kIdSolo, {"50"});
    VerificaSuperamenti(p.stato, p.modello, p.notifier);
    // NULL in these three fields reads as 0 when loaded, the same value the check computes for
    // them, so an equality test on loaded values alone would skip the write.
    p.db().exec("UPDATE ContaminantiSelezionati SET SuperamentoGruppo = NULL, EseguiStatisticheFalda = NULL, "
                "ValoreLimiteEluato = NULL");

    VerificaSuperamenti(p.stato, p.modello, p.notifier);

    // All three fields must now hold a stored 0 in the one row.
    EXPECT_EQ(p.conta("SELECT COUNT(*) FROM ContaminantiSelezionati WHERE SuperamentoGruppo = 0 AND "
                      "EseguiStatisticheFalda = 0 AND ValoreLimiteEluato = 0"),
              1);
}

// Rows of a zone the project no longer holds are not checked, but flags they keep still count.
TEST(VerificaSuperamenti, AStoredFlagOfARowNotCheckedStillGivesItsZoneSourceSizes) {
    ProgettoScreening p;
    p.zona("Z1");
    p.punto("Z1", "P1");
    p.contaminante("Z1", "P1", kIdSolo, {"5"});
    // Zone Z9 is not in the project, so these rows are not checked. Their zone codes differ only
    // in letter case, and both keep a stored groundwater flag.
    p.db().exec("INSERT INTO ContaminantiSelezionati (CodiceCatastaleZona, CodicePunto, IDContaminante, "
                "SuperamentoFalda) VALUES ('Z9', 'P1', ?, 1), ('z9', 'P2', ?, 1)",
                kIdSolo, kIdSolo);

    VerificaSuperamenti(p.stato, p.modello, p.notifier);

    // Z1's contaminant at 5 exceeds nothing and adds no row, while 'Z9' and 'z9' count as one
    // zone: a single row, kept under the code "Z9".
    EXPECT_EQ(p.conta("SELECT COUNT(*) FROM ParametriContaminanti"), 1);
    EXPECT_EQ(p.valore("SELECT CodiceCatastaleZona FROM ParametriContaminanti").toText(), "Z9");
}

TEST(VerificaSuperamenti, ALoweredConcentrationClearsItsMarksButKeepsItsSourceSizes) {
    ProgettoScreening p;
    p.zona("Z1");
    p.punto("Z1", "P1");
    p.contaminante("Z1", "P1", kIdSolo, {"50"});
    VerificaSuperamenti(p.stato, p.modello, p.notifier);

    // The check takes the concentration from the table, so the lowered value of 5 is what it
    // compares with the limit of 10.
    p.db().exec("UPDATE ContaminantiSelezionati SET ConcSuoloSS = 5");   // stored by the editors since the load
    VerificaSuperamenti(p.stato, p.modello, p.notifier);

    EXPECT_EQ(p.inMemoria("Z1", "P1", kIdSolo).SuperamentoLiv1, 0);
    EXPECT_EQ(p.puntoInMemoria("Z1", "P1").SuperamentoLiv1, 0);
    // The sum of the two flags is 0 only if both are cleared.
    EXPECT_EQ(p.conta("SELECT SuperamentoLiv1 + EseguiStatisticheSuoli FROM ContaminantiSelezionati"), 0);
    EXPECT_EQ(p.conta("SELECT SuperamentoLiv1 FROM Punti"), 0);
    // The source size row written by the first run is kept, even though nothing exceeds now.
    EXPECT_EQ(p.conta("SELECT COUNT(*) FROM ParametriContaminanti"), 1);
}

// A limit of 0 would make any positive value exceed: the row is left out and named instead.
TEST(VerificaSuperamenti, AContaminantMissingFromTheCatalogueIsLeftAsItWasAndNamed) {
    ProgettoScreening p;
    p.zona("Z1");
    p.punto("Z1", "P1");
    p.contaminante("Z1", "P1", kIdSolo, {"50"});
    // ID 30000 has no catalogue entry, and its leaching value of 5 would exceed under the rules of
    // the cases above.
    p.db().exec("INSERT INTO ContaminantiSelezionati (CodiceCatastaleZona, CodicePunto, IDContaminante, ConcSuoloSS, "
                "ConcEluato) VALUES ('Z1', 'P1', 30000, 5, 5)");

    VerificaSuperamenti(p.stato, p.modello, p.notifier);

    auto rs = p.db().query("SELECT SuperamentoLiv1, ValoreLimite, SuperamentoEluato FROM ContaminantiSelezionati "
                           "WHERE IDContaminante = 30000");
    // The row keeps its NULLs: no flag, limit or leaching result is written for it.
    EXPECT_TRUE(rs[0].isNull());
    EXPECT_TRUE(rs[1].isNull());
    EXPECT_TRUE(rs[2].isNull());
    // Its leaching value does not reach the point's flag either.
    EXPECT_EQ(p.puntoInMemoria("Z1", "P1").SuperamentoEluato, 0);
    EXPECT_EQ(p.inMemoria("Z1", "P1", kIdSolo).SuperamentoLiv1, 1);   // the other rows are checked
    // A single warning, titled "Attenzione", names the ID with its zone and point.
    ASSERT_EQ(p.notifier.messaggi.size(), 1u);
    EXPECT_NE(p.notifier.messaggi[0].testo.find("ID 30000 (Z1, P1)"), std::string::npos);
    EXPECT_EQ(p.notifier.messaggi[0].titolo, "Attenzione");
}

// Each write of the check fails in turn, as a full disk or an I/O error would make it: one that
// ends the statement only, one that keeps what the statement did before, one that ends the
// whole transaction.
TEST(VerificaSuperamenti, AFailedWriteLeavesTheProjectAndTheModelAsTheyWere) {
    struct Scrittura { const char* tabella; const char* evento; };
    // The three writes of the check: contaminant rows updated, point rows updated, source size
    // rows inserted.
    for (const Scrittura& w : {Scrittura{"ContaminantiSelezionati", "UPDATE"}, Scrittura{"Punti", "UPDATE"},
                               Scrittura{"ParametriContaminanti", "INSERT"}}) {
        // ABORT undoes the statement, FAIL keeps the rows the statement already changed, and
        // ROLLBACK ends the whole transaction; every one must leave the same result.
        for (const char* modo : {"ABORT", "FAIL", "ROLLBACK"}) {
            SCOPED_TRACE(std::string(w.tabella) + " " + modo);
            ProgettoScreening p;
            p.zona("Z1");
            p.punto("Z1", "P1");
            p.contaminante("Z1", "P1", kIdSolo, {"50"});
            const auto selezionati = p.righe("ContaminantiSelezionati");
            const auto punti = p.righe("Punti");
            // The trigger makes the chosen write fail with SQLite's own text for a disk I/O error.
            p.db().execute(std::string("CREATE TRIGGER guasto BEFORE ") + w.evento + " ON " + w.tabella +
                           " BEGIN SELECT RAISE(" + modo + ", 'disk I/O error'); END");

            VerificaSuperamenti(p.stato, p.modello, p.notifier);

            // The tables match their state before the run, and no source size row or flag has been
            // stored.
            EXPECT_EQ(p.righe("ContaminantiSelezionati"), selezionati);
            EXPECT_EQ(p.righe("Punti"), punti);
            EXPECT_EQ(p.conta("SELECT COUNT(*) FROM ParametriContaminanti"), 0);
            EXPECT_EQ(p.conta("SELECT COUNT(*) FROM ContaminantiSelezionati WHERE SuperamentoLiv1 = 1"), 0);
            EXPECT_EQ(p.conta("SELECT COUNT(*) FROM Punti WHERE SuperamentoLiv1 = 1"), 0);
            // The in-memory model also keeps its old flags, so after a failed write memory still
            // agrees with the file.
            EXPECT_EQ(p.inMemoria("Z1", "P1", kIdSolo).SuperamentoLiv1, 0);
            EXPECT_EQ(p.puntoInMemoria("Z1", "P1").SuperamentoLiv1, 0);
            // A single error message carries the database's text.
            ASSERT_EQ(p.notifier.messaggi.size(), 1u);
            EXPECT_EQ(p.notifier.messaggi[0].tipo, Notifier::Tipo::Errore);
            EXPECT_NE(p.notifier.messaggi[0].testo.find("disk I/O error"), std::string::npos);
        }
    }
}

// Another program holds the file: the cause in words, not SQLite's text and statement.
TEST(VerificaSuperamenti, AFileInUseIsToldInWordsAndNothingChanges) {
    struct Caso { const char* lingua; const char* atteso; };
    for (const Caso& c : {Caso{"IT", "Verifica dei superamenti non eseguita, il progetto non è stato modificato.\n"
                                     "Il file di progetto è in uso da un altro programma: chiuderlo e ripetere il "
                                     "calcolo."},
                          Caso{"UK", "Level 1 check not carried out, the project was not changed.\n"
                                     "The project file is in use by another program: close it and run the "
                                     "computation again."}}) {
        ProgettoScreening p;
        p.stato.Lingua = c.lingua;
        p.zona("Z1");
        p.punto("Z1", "P1");
        p.contaminante("Z1", "P1", kIdSolo, {"50"});
        const auto selezionati = p.righe("ContaminantiSelezionati");
        {
            // FileBloccato holds a write lock on the project file for this block only, so the
            // check runs while another connection has the file; the lock is gone before the checks
            // below.
            testsupport::FileBloccato altro(p.db(), p.percorso, testsupport::FileBloccato::Blocco::Scrittura);
            VerificaSuperamenti(p.stato, p.modello, p.notifier);
        }
        ASSERT_EQ(p.notifier.messaggi.size(), 1u) << c.lingua;
        // The message is the exact translated sentence, with no database text added.
        EXPECT_EQ(p.notifier.messaggi[0].testo, c.atteso);
        // Neither the table nor the model changes while the file is locked.
        EXPECT_EQ(p.righe("ContaminantiSelezionati"), selezionati);
        EXPECT_EQ(p.inMemoria("Z1", "P1", kIdSolo).SuperamentoLiv1, 0);
    }
}

TEST(VerificaSuperamenti, APointWithoutItsRowIsReportedAndItsContaminantsStillChecked) {
    ProgettoScreening p;
    p.zona("Z1");
    p.punto("Z1", "P1");
    p.contaminante("Z1", "P1", kIdSolo, {"50"});
    // The model still holds the point, but its table row is gone, so the point's write finds
    // nothing.
    p.db().exec("DELETE FROM Punti");

    VerificaSuperamenti(p.stato, p.modello, p.notifier);

    // A single "Errore" message reports the missing point, and the contaminant row is still
    // written with its flag of 1.
    ASSERT_EQ(p.notifier.messaggi.size(), 1u);
    EXPECT_EQ(p.notifier.messaggi[0].testo, "Punto non trovato in verifica superamenti");
    EXPECT_EQ(p.notifier.messaggi[0].titolo, "Errore");
    EXPECT_EQ(p.conta("SELECT SuperamentoLiv1 FROM ContaminantiSelezionati"), 1);
}

// A contaminant stored twice at a point: each of its rows is checked in turn and written, as
// each write finds it, into the first row of that zone, point and contaminant, so the first row
// holds the second's results and the second row is never written.
TEST(VerificaSuperamenti, AContaminantStoredTwiceAtAPointIsWrittenIntoItsFirstRowInTurn) {
    ProgettoScreening p;
    p.zona("Z1");
    p.punto("Z1", "P1");
    p.contaminante("Z1", "P1", kIdSolo, {"50"});
    // A second row for the same zone, point and contaminant, at 5, below the limit of 10, while
    // the first holds 50.
    p.db().exec("INSERT INTO ContaminantiSelezionati (CodiceCatastaleZona, CodicePunto, IDContaminante, ConcSuoloSS) "
                "VALUES ('Z1', 'P1', ?, 5)",
                kIdSolo);

    VerificaSuperamenti(p.stato, p.modello, p.notifier);

    auto rs = p.db().query("SELECT SuperamentoLiv1, ValoreSuperamentoLiv1 FROM ContaminantiSelezionati ORDER BY rowid");
    ASSERT_EQ(rs.recordCount(), 2u);
    // The first row ends with the second row's results: flag 0 and 5 - 10 = -5.
    EXPECT_EQ(rs[0].toInt(), 0);
    EXPECT_EQ(rs[1].toDouble(), -5.0);
    rs.moveNext();
    // The second row is never written and keeps its NULLs.
    EXPECT_TRUE(rs[0].isNull());
    EXPECT_TRUE(rs[1].isNull());
    // The point's flag comes from the first row's own turn, with 50 exceeding 10, even though that
    // row's stored results were then replaced.
    EXPECT_EQ(p.puntoInMemoria("Z1", "P1").SuperamentoLiv1, 1);   // the first row exceeded in its turn
}

// Many rows, each written through the one prepared statement: every one reaches the table.
TEST(VerificaSuperamenti, EveryRowOfALargeProjectIsWritten) {
    ProgettoScreening p;
    p.zona("Z1");
    p.punto("Z1", "P1");
    p.punto("Z1", "P2");
    // 120 contaminants at two points give 240 rows, each at 1e9, which exceeds any soil limit in
    // the catalogue of the residential zone.
    p.db().exec("INSERT INTO ContaminantiSelezionati (CodiceCatastaleZona, CodicePunto, IDContaminante, ConcSuoloSS) "
                "SELECT 'Z1', Punto, ID, 1e9 FROM (SELECT ID FROM ElencoContaminanti ORDER BY ID LIMIT 120), "
                "(SELECT 'P1' AS Punto UNION ALL SELECT 'P2')");

    VerificaSuperamenti(p.stato, p.modello, p.notifier);

    // Every one of the 240 rows must carry its flag, statistics mark and column A.
    EXPECT_EQ(p.conta("SELECT COUNT(*) FROM ContaminantiSelezionati WHERE SuperamentoLiv1 = 1 AND "
                      "EseguiStatisticheSuoli = 1 AND TipoLimite = 'A'"),
              240);
    EXPECT_EQ(p.conta("SELECT COUNT(*) FROM Punti WHERE SuperamentoLiv1 = 1"), 2);
}

// Rows whose stored results differ from the check's in some fields, in value or in kind, a
// different set of fields in each row (more sets than the check keeps statements for): each
// row gets back exactly what the first check wrote.
TEST(VerificaSuperamenti, RowsWithSomeResultsChangedGetBackTheCheckResultsWhicheverFieldsChanged) {
    ProgettoScreening p;
    p.zona("Z1");
    p.punto("Z1", "P1");
    p.punto("Z1", "P2");
    // Odd IDs get soil 1e9 and even IDs 0, and all get groundwater 0.001, so the first run writes
    // a mix of flags, values and limits across the 240 rows.
    p.db().exec("INSERT INTO ContaminantiSelezionati (CodiceCatastaleZona, CodicePunto, IDContaminante, ConcSuoloSS, "
                "ConcFalda) SELECT 'Z1', Punto, ID, 1e9 * (ID % 2), 0.001 FROM (SELECT ID FROM ElencoContaminanti "
                "ORDER BY ID LIMIT 120), (SELECT 'P1' AS Punto UNION ALL SELECT 'P2')");
    VerificaSuperamenti(p.stato, p.modello, p.notifier);
    const auto selezionati = p.righe("ContaminantiSelezionati");
    const auto punti = p.righe("Punti");
    const char* const campi[] = {
        "SuperamentoLiv1", "ValoreSuperamentoLiv1", "ValoreLimite", "TipoLimite", "SuperamentoFalda",
        "EseguiStatisticheSuoli", "EseguiStatisticheFalda", "EseguiStatisticheEluato", "EseguiStatisticheEluato2mm",
        "ValoreSuperamentoFalda", "ValoreLimiteFalda", "SuperamentoEluato", "ValoreSuperamentoEluato",
        "ValoreLimiteEluato", "SuperamentoEluato2mm", "ValoreSuperamentoEluato2mm", "ValoreLimiteEluato2mm",
        "SuperamentoGruppo"};
    // One pass per field of the 18 listed, with k also shifting the bits that pick which rows
    // change.
    for (int k = 0; k < 18; ++k) {
        const std::string campo = campi[k];
        const std::string q = db::quote(campo);
        // Each field keeps its kind of value: a flag flips, a number moves, a text changes.
        std::string nuovo = "? - " + q;
        db::Value termine = 1;
        if (campo == "TipoLimite") {
            nuovo = "?";
            termine = "B";
        } else if (campo.rfind("Valore", 0) == 0) {
            nuovo = q + " + ?";
            termine = 1.5;
        }
        // Shifting rowid * 37 right by k and taking its low bit picks a different subset of rows
        // for each field, so the rows differ in which fields changed.
        p.db().execute("UPDATE ContaminantiSelezionati SET " + q + " = " + nuovo + " WHERE ((rowid * 37) >> ?) & 1 = 1",
                       {termine, k});
        // ...or is left empty, which reads as the 0 or "" the check may write.
        p.db().execute("UPDATE ContaminantiSelezionati SET " + q + " = NULL WHERE ((rowid * 53) >> ?) & 7 = 0", {k});
    }
    // Guards the test: the edits must have changed something for the run below to restore.
    ASSERT_NE(p.righe("ContaminantiSelezionati"), selezionati);

    VerificaSuperamenti(p.stato, p.modello, p.notifier);

    // Every row must hold exactly what the first run wrote, with no message raised.
    EXPECT_EQ(p.righe("ContaminantiSelezionati"), selezionati);
    EXPECT_EQ(p.righe("Punti"), punti);
    EXPECT_TRUE(p.notifier.messaggi.empty());
}

// Codes of a file written elsewhere may hold the byte keys were once joined with: zone "a\x1fb"
// with point "c" and zone "a" with point "b\x1fc" are two points, and each keeps its own marks.
TEST(VerificaSuperamenti, CodesHoldingAnyByteStillNameTheirOwnPoint) {
    ProgettoScreening p;
    struct Punto { std::string zona, codice, suolo; int superamento; };
    // Each literal is split after \x1f because a hex escape takes every hex digit that follows,
    // and "b" and "c" are hex digits.
    const Punto punti[] = {{"a\x1f" "b", "c", "50", 1}, {"a", "b\x1f" "c", "5", 0}};
    for (const Punto& q : punti) {
        // The rows go in through SQL instead of the fixture helpers, so the codes reach the tables
        // exactly as written.
        p.db().exec("INSERT INTO Zone (CodiceCatastale, CodiceInterno, Descrizione, Destinazione, SelDest) "
                    "VALUES (?, 'i', 'd', 'R', 'R')", q.zona);
        p.db().exec("INSERT INTO Punti (Codice, CodiceCatastaleZona, NCampione, CampioneSuolo, TipoSuolo) "
                    "VALUES (?, ?, 1, '1', 'S')", q.codice, q.zona);
        p.db().exec("INSERT INTO ContaminantiSelezionati (CodiceCatastaleZona, CodicePunto, IDContaminante, "
                    "ConcSuoloSS, TipoSuolo) VALUES (?, ?, ?, ?, 'S')", q.zona, q.codice, kIdSolo, q.suolo);
    }
    // Reloading brings the rows inserted directly into the model the check works on.
    p.ricarica();

    VerificaSuperamenti(p.stato, p.modello, p.notifier);

    for (const Punto& q : punti) {
        SCOPED_TRACE(q.suolo);
        // Each zone counts one contaminant at index 1, so the two codes did not merge into one
        // zone.
        EXPECT_EQ(p.modello.NumeroContaminantiPunto[TrovaIndiceZona(p.modello, q.zona)][1], 1);
        EXPECT_EQ(p.inMemoria(q.zona, q.codice, kIdSolo).SuperamentoLiv1, q.superamento);
        // The first point exceeds (50 > 10) and the second does not (5), and the table and Punti
        // must each keep its own flag.
        EXPECT_EQ(p.conta("SELECT SuperamentoLiv1 FROM ContaminantiSelezionati WHERE CodiceCatastaleZona = ? AND "
                          "CodicePunto = ?", {q.zona, q.codice}), q.superamento);
        EXPECT_EQ(p.conta("SELECT SuperamentoLiv1 FROM Punti WHERE CodiceCatastaleZona = ? AND Codice = ?",
                          {q.zona, q.codice}), q.superamento);
    }
    EXPECT_TRUE(p.notifier.messaggi.empty());
}

}  // namespace
}  // namespace screeningtest
