#include <gtest/gtest.h>

#include <string>

#include "ProgettoRischi.h"
#include "app/risk/CalcolaRischi.h"

// A route without a tolerable daily intake in the catalogue (an empty cell) has no hazard
// quotient: stored empty, never 0, left out of the totals and targets, and no warning.

namespace {

using testrischi::ProgettoRischi;

constexpr int kAntimonio = 2;   // the template's antimony: TDIIng 0.0004, no TDIinal, Dabsi 0.01

// Skin of adults, children and workers 5700, 2800, 3300 cm², all of it exposed, 0.2 mg/cm² a day.
void PelleEsposta(ProgettoRischi& p) {
    p.db().exec("UPDATE ParametriEsposizioneUmana SET SuperficiePelleAdulti = ?, SuperficiePelleBambini = ?, "
                "SuperficiePelleLavoratori = ?, FrazionePelleAdulti = 1, FrazionePelleBambini = 1, "
                "FrazionePelleLavoratori = 1, CaricoSuoloSuPelle = ?",
                5700.0, 2800.0, 3300.0, 0.2);
}

// A zone whose aquifer is not protected, so that no groundwater value is looked for.
void Zona(ProgettoRischi& p, const std::vector<std::string>& attivi) {
    p.aggiungiZona("Z1", "R", attivi);
    p.db().exec("UPDATE Zone SET DilFalda = ? WHERE CodiceCatastale = ?", "0", "Z1");
    PelleEsposta(p);
}

bool Nullo(const platform::db::Value& v) { return v.isNull(); }

// Antimony at 100 mg/kg, all six surface-soil pathways on. By hand, hazard quotients (exposure
// over TDIIng 0.0004):
//   ingestion  adults   100 × 350 × 100 × 1E-6 / (70 × 365) = 1.36986E-4 → 0.342466
//              children 100 × 350 × 200 × 1E-6 / (15 × 365) = 1.27854E-3 → 3.19635
//              workers  100 × 250 × 50 × 1E-6 / (70 × 365)  = 4.89237E-5 → 0.122309
//   dermal     adults   100 × 5700 × 0.2 × 0.01 × 1E-6 × 350 / (70 × 365) = 1.56164E-5 → 0.0390411
//              children 100 × 2800 × 0.2 × 0.01 × 1E-6 × 350 / (15 × 365) = 3.57991E-5 → 0.0894977
//              workers  100 × 3300 × 0.2 × 0.01 × 1E-6 × 250 / (70 × 365) = 6.45793E-6 → 0.0161448
// Totals: adults 0.381507, children 3.285845, workers 0.1384540 (stored 0.382, 3.29, 0.138).
// Targets: residents 100 / 3.285845 = 30.4336, workers 100 / 0.1384540 = 722.261 mg/kg.
TEST(SenzaDoseTollerabile, AMetalWithoutAnInhalationIntakeGetsItsSurfaceSoilTotalAndTargetFromTheOtherRoutes) {
    ProgettoRischi p;
    Zona(p, {"IngSuolo", "ConDer", "InaIndPol", "InaApePol", "VapIndSuoloSup", "VapApeSuoloSup"});
    p.aggiungiElaborato("Z1", kAntimonio, "S", 1, "Max", 100);
    LeggiElencoContaminanti(p.stato, p.modello, p.notifier);
    ASSERT_TRUE(Nullo(p.db().scalar("SELECT TDIinal FROM ElencoContaminanti WHERE ID = ?", {kAntimonio})));

    CalcolaRischi(p.stato, p.modello, p.notifier);

    const auto rischio = [&](const char* colonna) {
        return p.valore("RischiNonCancerogeniSS", "Z1", kAntimonio, colonna);
    };
    EXPECT_NEAR(rischio("IngSuoBam").toDouble(), 3.19635, 1e-5);
    EXPECT_NEAR(rischio("ConDerBam").toDouble(), 0.0894977, 1e-7);
    for (const char* colonna : {"PolIndBam", "PolApeAdu", "VapIndSSLav", "VapApeSSAdu"})
        EXPECT_TRUE(Nullo(rischio(colonna))) << colonna;
    EXPECT_DOUBLE_EQ(rischio("RischioAdu").toDouble(), 0.382);
    EXPECT_DOUBLE_EQ(rischio("RischioBam").toDouble(), 3.29);
    EXPECT_DOUBLE_EQ(rischio("RischioLav").toDouble(), 0.138);
    EXPECT_NEAR(p.valore("CRA", "Z1", kAntimonio, "SSRes").toDouble(), 30.4336, 1e-4);
    EXPECT_NEAR(p.valore("CRA", "Z1", kAntimonio, "SSInd").toDouble(), 722.261, 1e-3);
    for (const auto& m : p.notifier.messaggi)
        ADD_FAILURE() << m.testo;
}

// Where every route of the medium that is on lacks an intake there is no hazard index: totals
// and hazard targets stay empty, silently; a risk still sets its own target.
TEST(SenzaDoseTollerabile, AMediumWithoutAnyIntakeHasNoHazardTotalNorTarget) {
    struct Caso {
        const char* nome;
        const char* tipo;
        std::vector<std::string> attivi;
        testrischi::Colonne tossicita;
        const char* tabella;
        const char* totale;
        const char* obiettivo;
    };
    const platform::db::Value nulla;
    for (const Caso& c : {
             Caso{"no intake at all, surface soil", "S", {"IngSuolo", "ConDer", "InaApePol"},
                  {{"TDIIng", nulla}, {"TDIinal", nulla}}, "RischiNonCancerogeniSS", "RischioBam", "SSRes"},
             Caso{"oral intake only, deep soil", "P", {"VapIndSuoloPro", "VapApeSuoloPro"},
                  {{"TDIIng", 0.01}, {"TDIinal", nulla}}, "RischiNonCancerogeniSP", "RischioAdu", "SPInd"},
             Caso{"oral intake only, surface soil with the oral routes off", "S", {"InaIndPol", "VapApeSuoloSup"},
                  {{"TDIIng", 0.01}, {"TDIinal", nulla}}, "RischiNonCancerogeniSS", "RischioLav", "SSInd"},
         }) {
        SCOPED_TRACE(c.nome);
        ProgettoRischi p;
        p.aggiungiSostanza(9002, "Non cancerogeno di prova", c.tossicita);
        Zona(p, c.attivi);
        p.aggiungiElaborato("Z1", 9002, c.tipo, 1, "Max", 50);

        CalcolaRischi(p.stato, p.modello, p.notifier);

        EXPECT_EQ(p.righe(c.tabella), 1);
        EXPECT_TRUE(Nullo(p.valore(c.tabella, "Z1", 9002, c.totale)));
        EXPECT_TRUE(Nullo(p.valore("CRA", "Z1", 9002, c.obiettivo)));
        for (const auto& m : p.notifier.messaggi)
            ADD_FAILURE() << m.testo;
    }

    // Carcinogenic as well: the risk of ingestion alone sets the residents' target, C × 1E-5 / R.
    ProgettoRischi p;
    p.aggiungiSostanza(9002, "Entrambi di prova",
                       {{"Cancerogeno", 2}, {"SFIng", 1.5}, {"TDIIng", nulla}, {"TDIinal", nulla}});
    Zona(p, {"IngSuolo"});
    p.aggiungiElaborato("Z1", 9002, "S", 1, "Max", 50);
    CalcolaRischi(p.stato, p.modello, p.notifier);
    EXPECT_TRUE(Nullo(p.valore("RischiNonCancerogeniSS", "Z1", 9002, "RischioAdu")));
    const double R = p.valore("RischiCancerogeniSS", "Z1", 9002, "IngSuoRes").toDouble();
    ASSERT_GT(R, 0);
    EXPECT_NEAR(p.valore("CRA", "Z1", 9002, "SSRes").toDouble(), 50 * 1e-5 / R, 1e-9);
    EXPECT_TRUE(p.notifier.messaggi.empty());
}

}  // namespace
