/*
 * Runs CalcolaHIFalda on small projects built with ProgettoRischi and reads the HIFalda table
 * back. Each test first adds the substance, then zones with an aquifer and site parameters, then
 * processed samples. It calls the computation once and checks the four index columns of each row,
 * the availability flag, the MenuHi entry and the notifier's messages. EluatoAUnMetro must follow
 * the eluate sample, because it updates rows that already exist.
 */
#include <gtest/gtest.h>

#include <array>

#include "app/risk/CalcolaHIFalda.h"
#include "tests/app/risk/ProgettoRischi.h"

// Zones with the worked example of the groundwater attenuation: organic substance (Koc 100,
// H 0.2, Sol 100 mg/l, limit 0.01 mg/l), unsaturated zone θw 0.12, θa 0.26, ρb 1.7, foc 0.01,
// τ 30 years, sources 45 m × 45 m, aquifer 10 m thick with the point of compliance at 100 m.
// Ratios by hand (see the attenuation tests): surface soil 10 mg/kg 10.97; deep soil 10 mg/kg,
// 20 m thick at 2 m, the same leaching factor 1/LDF, so 10.97 too; groundwater 2 mg/l, 2 m
// thick, 9.859; free product Sol 100 mg/l over 5 m, 1710.1; eluate 0.5 mg/l at 1 m, 0.6038.
// Stored through their scientific text: 11.0, 9.86, 1710, 0.604.

namespace {

using testrischi::ProgettoRischi;
using platform::db::Value;

// ID of the test substance; the expected message texts embed it as 9101.
constexpr int kOrganico = 9101;

// The substance is the organic one of the worked example. Its solubility bounds the free-product
// ratio, and every ratio is divided by its 0.01 mg/l limit. An abilLNAPL of 0 disables free
// product for the substance.
void Sostanza(ProgettoRischi& p, int abilLNAPL = 1) {
    p.aggiungiSostanza(kOrganico, "Organico di prova",
                       {{"Organico", 1}, {"Sol", 100.0}, {"Dair", 0.08}, {"FaldaMax", 0.01}, {"KocKol", 100.0},
                        {"H", 0.2}, {"AbilLNAPL", abilLNAPL}});
}

// Adds a zone with an aquifer, then overwrites its site parameters with the worked example's
// unsaturated zone and τ of 30 years. A dilFalda of "0", as ZD uses, leaves soil with zero
// indices.
void Zona(ProgettoRischi& p, const std::string& codice, const std::string& dilFalda = "1") {
    p.aggiungiZona(codice, "R", {});
    p.aggiungiFalda(codice, dilFalda, "1");
    p.db().exec("UPDATE ParametriSito SET AcquaNelNonSat = ?, AriaNelNonSat = ?, DenSec = ?, FocNonSat = ?, TAUR = ?"
                " WHERE CodiceCatastaleZona = ?",
                0.12, 0.26, 1.7, 0.01, 30.0, codice);
}

// The eluate sample lies at 1 m and has no deep-soil depth.
void EluatoAUnMetro(ProgettoRischi& p) {
    p.db().exec("UPDATE ContaminantiElaborati SET ProfSorgSuoloProf = NULL, ProfSorgSuoloSup = ?"
                " WHERE TipoCampione = ?",
                1.0, "E");
}

using Indici = std::array<Value, 4>;   // RischioSuolo, RischioEluato, RischioFalda, RischioProdotto

// Reads the four indices of one zone and sample type. Exactly one row is expected. With none, it
// records a failure and returns default values, so the caller's comparison fails instead of
// reading an empty recordset.
Indici IndiciDi(ProgettoRischi& p, const std::string& zona, const std::string& tipo) {
    platform::db::Recordset rs = p.db().query(
        "SELECT RischioSuolo, RischioEluato, RischioFalda, RischioProdotto FROM HIFalda"
        " WHERE CodiceCatastaleZona = ? AND TipoCampione = ?",
        {zona, tipo});
    EXPECT_EQ(rs.recordCount(), 1u) << zona << " " << tipo;
    if (rs.recordCount() == 0)
        return {};
    rs.moveFirst();
    return {rs[0], rs[1], rs[2], rs[3]};
}

// One zone has a point flagged for LNAPL and a sample of each type. Each row carries only the
// index of its own medium, with 0 in the other columns. Values are the header's ratios at three
// significant digits: 10.97 becomes 11.0.
TEST(CalcolaHIFalda, EachSampleTypeHasTheIndexOfItsSource) {
    ProgettoRischi p;
    Sostanza(p);
    Zona(p, "ZF");
    p.aggiungiPunto("ZF", "P1", "1");
    p.aggiungiElaborato("ZF", kOrganico, "S", 1, "Max", 10);
    p.aggiungiElaborato("ZF", kOrganico, "P", 2, "Media", 10);
    p.aggiungiElaborato("ZF", kOrganico, "F", 3, "Percentile", 2);
    p.aggiungiElaborato("ZF", kOrganico, "E", 4, "LimiteConf", 0.5);
    EluatoAUnMetro(p);
    CalcolaHIFalda(p.stato, p.modello, p.notifier);

    EXPECT_EQ(IndiciDi(p, "ZF", "S"), (Indici{11.0, 0.0, 0.0, 0.0}));
    EXPECT_EQ(IndiciDi(p, "ZF", "P"), (Indici{11.0, 0.0, 0.0, 0.0}));
    // Only groundwater has two indices. P1 is flagged for LNAPL, so RischioProdotto holds 1710
    // next to the dissolved 9.86.
    EXPECT_EQ(IndiciDi(p, "ZF", "F"), (Indici{0.0, 0.0, 9.86, 1710.0}));
    EXPECT_EQ(IndiciDi(p, "ZF", "E"), (Indici{0.0, 0.604, 0.0, 0.0}));
    EXPECT_EQ(p.valore("HIFalda", "ZF", kOrganico, "DescrizioneContaminante").toText(), "Organico di prova");
    EXPECT_EQ(p.stato.RisultatoDisponibileHIFalda, 1);
    EXPECT_TRUE(p.notifier.menu.at("MenuHi"));
    EXPECT_TRUE(p.notifier.messaggi.empty());
}

// A zone without an aquifer and without a ParametriSito row raises no message. The stale row and
// the preset flag show that the table is emptied and the result marked unavailable when nothing is
// stored.
TEST(CalcolaHIFalda, AZoneWithoutAquiferHasNoRowsEvenWithoutParameters) {
    ProgettoRischi p;
    Sostanza(p);
    p.aggiungiZona("Z0", "R", {});
    p.aggiungiElaborato("Z0", kOrganico, "S", 1, "Max", 10);
    p.db().exec("DELETE FROM ParametriSito WHERE CodiceCatastaleZona = ?", "Z0");
    p.inserisci("HIFalda", {{"CodiceCatastaleZona", "vecchia"}, {"IDContaminante", 1}});
    p.stato.RisultatoDisponibileHIFalda = 1;
    CalcolaHIFalda(p.stato, p.modello, p.notifier);
    EXPECT_EQ(p.righe("HIFalda"), 0);
    EXPECT_EQ(p.stato.RisultatoDisponibileHIFalda, 0);
    EXPECT_FALSE(p.notifier.menu.at("MenuHi"));
    EXPECT_TRUE(p.notifier.messaggi.empty());
}

// With the leaching pathway off, the soil row and the row of unknown type "X" are still written,
// each with four zeros.
TEST(CalcolaHIFalda, SoilWithoutLeachingPathwayAndUnknownTypesAreStoredWithZeros) {
    ProgettoRischi p;
    Sostanza(p);
    Zona(p, "ZD", "0");
    p.aggiungiElaborato("ZD", kOrganico, "S", 1, "Max", 10);
    p.aggiungiElaborato("ZD", kOrganico, "X", 1, "Max", 10);
    CalcolaHIFalda(p.stato, p.modello, p.notifier);
    for (const char* tipo : {"S", "X"})
        EXPECT_EQ(IndiciDi(p, "ZD", tipo), (Indici{0.0, 0.0, 0.0, 0.0})) << tipo;
}

// Free product needs both a point with LNAPL "1" and AbilLNAPL 1. Without either, RischioProdotto
// is 0 and the dissolved index is unchanged.
TEST(CalcolaHIFalda, FreeProductNeedsAPointWithLnaplAndAnEnabledContaminant) {
    struct Caso { const char* lnapl; int abilLNAPL; double prodotto; };
    for (const Caso& c : {Caso{"1", 1, 1710.0}, Caso{"0", 1, 0.0}, Caso{"1", 0, 0.0}}) {
        ProgettoRischi p;
        Sostanza(p, c.abilLNAPL);
        Zona(p, "ZP");
        p.aggiungiPunto("ZP", "P1", c.lnapl);
        p.aggiungiElaborato("ZP", kOrganico, "F", 1, "Max", 2);
        CalcolaHIFalda(p.stato, p.modello, p.notifier);
        EXPECT_EQ(IndiciDi(p, "ZP", "F"), (Indici{0.0, 0.0, 9.86, c.prodotto})) << c.lnapl << c.abilLNAPL;
    }
}

// Z2 loses its row in one zone table. Z1 is stored, and the run ends at Z2 with a single error, so
// Z3 gets nothing. The flag stays 1 because a row exists. Each case fixes the text for its table
// and language.
TEST(CalcolaHIFalda, AMissingZoneRowStopsTheRunAfterTheZonesBefore) {
    struct Caso {
        const char *lingua, *tabella, *colonna, *testo, *titolo;
    };
    for (const Caso& c :
         {Caso{"IT", "ParametriSito", "CodiceCatastaleZona", "La tabella ParametriSito non contiene valori Zona : Z2",
               "Errore"},
          Caso{"UK", "ParametriSito", "CodiceCatastaleZona", "Tabele Site parameters is empty Zone : Z2", "Error"},
          Caso{"IT", "Zone", "CodiceCatastale", "La tabella CaratteristicheSito non contiene valori Zona : Z2",
               "Errore"},
          Caso{"UK", "Zone", "CodiceCatastale", "Table Site characteristics is empty Zone : Z2", "Error"},
          Caso{"UK", "ParametriEsposizioneUmana", "CodiceCatastaleZona",
               "Table Human exposure parameters is empty for Zone : Z2", "Error"}}) {
        ProgettoRischi p;
        Sostanza(p);
        for (const char* zona : {"Z1", "Z2", "Z3"}) {
            Zona(p, zona);
            p.aggiungiElaborato(zona, kOrganico, "S", 1, "Max", 10);
        }
        // English cases read the catalogue from ElencoContaminantiUK, so the substance is copied
        // there.
        p.db().exec("INSERT INTO ElencoContaminantiUK SELECT * FROM ElencoContaminanti WHERE ID = ?", kOrganico);
        p.stato.Lingua = c.lingua;
        p.db().execute("DELETE FROM " + platform::db::quote(c.tabella) + " WHERE " + platform::db::quote(c.colonna) +
                           " = ?",
                       {"Z2"});
        CalcolaHIFalda(p.stato, p.modello, p.notifier);
        EXPECT_EQ(p.righe("HIFalda"), 1) << c.testo;
        EXPECT_EQ(p.stato.RisultatoDisponibileHIFalda, 1);
        ASSERT_EQ(p.notifier.messaggi.size(), 1u) << c.testo;
        EXPECT_EQ(p.notifier.messaggi[0].testo, c.testo);
        EXPECT_EQ(p.notifier.messaggi[0].titolo, c.titolo);
    }
}

// An effective porosity of 0 makes the soil and groundwater indices uncomputable. They are stored
// as NULL, not 0, while columns outside the row's medium keep 0. One message naming zone, ID and
// description covers both rows.
TEST(CalcolaHIFalda, AnIndexThatCannotBeComputedIsStoredEmptyAndReportedOnce) {
    ProgettoRischi p;
    Sostanza(p);
    Zona(p, "ZE");
    p.db().exec("UPDATE ParametriSito SET PorEff = ? WHERE CodiceCatastaleZona = ?", 0.0, "ZE");
    p.aggiungiElaborato("ZE", kOrganico, "S", 1, "Max", 10);
    p.aggiungiElaborato("ZE", kOrganico, "F", 1, "Max", 2);
    CalcolaHIFalda(p.stato, p.modello, p.notifier);
    EXPECT_TRUE(IndiciDi(p, "ZE", "S")[0].isNull());
    EXPECT_TRUE(IndiciDi(p, "ZE", "F")[2].isNull());
    EXPECT_EQ(IndiciDi(p, "ZE", "F")[1], Value(0.0));
    ASSERT_EQ(p.notifier.messaggi.size(), 1u);
    EXPECT_NE(p.notifier.messaggi[0].testo.find("ZE : 9101 Organico di prova"), std::string::npos);
}

// The final false adds the sample without source sizes. The missing ParametriContaminanti row is
// reported as an internal error, yet the row is still stored.
TEST(CalcolaHIFalda, WithoutItsSourceSizesARowIsStillComputedAfterAMessage) {
    ProgettoRischi p;
    Sostanza(p);
    Zona(p, "ZS");
    p.aggiungiElaborato("ZS", kOrganico, "F", 1, "Max", 2, false);
    CalcolaHIFalda(p.stato, p.modello, p.notifier);
    EXPECT_EQ(p.righe("HIFalda"), 1);
    ASSERT_FALSE(p.notifier.messaggi.empty());
    EXPECT_EQ(p.notifier.messaggi[0].testo, "ID Contaminante 9101 non trovato in tabella ParametriContaminanti");
    EXPECT_EQ(p.notifier.messaggi[0].titolo, "Errore interno");
}

// 9999 is not in the catalogue. Only one of the three rows is stored and there is one internal
// error, so the run stops rather than skipping the unknown ID.
TEST(CalcolaHIFalda, AContaminantMissingFromTheCatalogueStopsTheRun) {
    ProgettoRischi p;
    Sostanza(p);
    Zona(p, "ZC");
    p.aggiungiElaborato("ZC", kOrganico, "S", 1, "Max", 10);
    p.aggiungiElaborato("ZC", 9999, "S", 1, "Max", 10);
    p.aggiungiElaborato("ZC", kOrganico, "F", 1, "Max", 2);
    CalcolaHIFalda(p.stato, p.modello, p.notifier);
    EXPECT_EQ(p.righe("HIFalda"), 1);
    ASSERT_EQ(p.notifier.messaggi.size(), 1u);
    EXPECT_EQ(p.notifier.messaggi[0].testo, "ID Contaminante 9999  non trovata in tabella Contaminanti");
    EXPECT_EQ(p.notifier.messaggi[0].titolo, "Errore interno");
}

}  // namespace
