#include <gtest/gtest.h>

#include <string>

#include "Motori.h"
#include "ProgettoScreening.h"
#include "app/screening/CalcolaStatistiche.h"
#include "app/screening/VerificaSuperamenti.h"

namespace screeningtest {
namespace {

TEST(CalcolaStatistiche, WithoutTheEngineTheStepEndsEmptiesItsTablesAndWarnsOnce) {
    ProgettoScreening p;
    p.zona("Z1");
    p.db().exec("INSERT INTO StatisticheSuoli (CodiceCatastaleZona, IDContaminante, EseguiStatisticheSuoli, TipoSuolo, "
                "Count, Maximum) VALUES ('Z1', ?, 1, 'S', 3, 9)",
                kIdSolo);
    p.db().exec("INSERT INTO PercentiliFalda (CodiceCatastaleZona, IDContaminante, Percentile, Value) "
                "VALUES ('Z1', ?, 90, 9)",
                kIdSolo);
    p.db().exec("INSERT INTO ContaminantiElaborati (CodiceCatastaleZona, IDContaminante) VALUES ('Z1', ?)", kIdSolo);
    p.stato.FaseDiagramma = 4;
    SenzaMotore motore;

    CalcolaStatistiche(p.stato, p.modello, motore.componenti, p.notifier);

    // Statistics of an earlier run must not stand in for the ones this run could not make.
    for (const char* tabella : {"StatisticheSuoli", "PercentiliFalda", "ContaminantiElaborati"})
        EXPECT_EQ(p.conta("SELECT COUNT(*) FROM " + platform::db::quote(tabella)), 0) << tabella;
    ASSERT_EQ(p.notifier.messaggi.size(), 1u);
    const std::string& testo = p.notifier.messaggi[0].testo;
    EXPECT_NE(testo.find("2, 3, 6, 7, 8, 9, 10, 11"), std::string::npos) << testo;
    EXPECT_NE(testo.find("libTabrine5.so"), std::string::npos) << testo;
    EXPECT_EQ(p.notifier.messaggi[0].titolo, "Attenzione");
    EXPECT_EQ(p.stato.FaseDiagramma, 5);
}

// The rest of the line of a message that starts with `inizio`, or "(none)".
std::string Riga(const std::string& testo, const std::string& inizio) {
    const auto da = testo.find(inizio);
    if (da == std::string::npos)
        return "(none)";
    const auto inizioValore = da + inizio.size();
    return testo.substr(inizioValore, testo.find('\n', inizioValore) - inizioValore);
}

// One zone with soil and groundwater above their limits (10 mg/kg, 1 mg/l) and no leaching test:
// the engine has soil and groundwater rows to analyse and none of either leaching test.
void SuoloEFaldaSenzaEluati(ProgettoScreening& p) {
    p.zona("Z1");
    for (const char* punto : {"P1", "P2"}) {
        p.punto("Z1", punto);
        p.contaminante("Z1", punto, kIdSolo, {"50", "50", "2"});
    }
    VerificaSuperamenti(p.stato, p.modello, p.notifier);
    ASSERT_TRUE(p.notifier.messaggi.empty()) << p.notifier.messaggi[0].testo;
}

TEST(CalcolaStatistiche, AMediumWithoutSamplesIsNotAFailure) {
    ProgettoScreening p;
    ASSERT_NO_FATAL_FAILURE(SuoloEFaldaSenzaEluati(p));
    ConMotore motore;

    CalcolaStatistiche(p.stato, p.modello, motore.componenti, p.notifier);

    EXPECT_TRUE(p.notifier.messaggi.empty()) << p.notifier.messaggi[0].testo;
    EXPECT_EQ(p.conta("SELECT COUNT(*) FROM StatisticheSuoli"), 1);
    EXPECT_EQ(p.conta("SELECT COUNT(*) FROM StatisticheFalda"), 1);
    for (const char* tabella : {"StatisticheEluato", "StatisticheEluato2mm", "PercentiliEluato", "PercentiliEluato2mm"})
        EXPECT_EQ(p.conta("SELECT COUNT(*) FROM " + platform::db::quote(tabella)), 0) << tabella;
}

// A failed engine run puts the pointer back to the arrow: the program hears of the end of each of
// the eight runs, whether the engine ran, refused an empty input or could not be created at all.
TEST(CalcolaStatistiche, TheProgramHearsOfTheEndOfEveryEngineRun) {
    struct Conta : testsupport::RecordingNotifier {
        void motoreConcluso() override { ++concluse; }
        int concluse = 0;
    };
    {
        ProgettoScreening p;
        ASSERT_NO_FATAL_FAILURE(SuoloEFaldaSenzaEluati(p));
        ConMotore motore;
        Conta notifier;
        CalcolaStatistiche(p.stato, p.modello, motore.componenti, notifier);
        EXPECT_EQ(notifier.concluse, 8) << "with the engine";
    }
    ProgettoScreening p;
    p.zona("Z1");
    SenzaMotore motore;
    Conta notifier;
    CalcolaStatistiche(p.stato, p.modello, motore.componenti, notifier);
    EXPECT_EQ(notifier.concluse, 8) << "without it";
}

// A run the engine refuses for another reason than an empty input is still told, by its number.
TEST(CalcolaStatistiche, ARealFailureIsStillNamed) {
    struct Caso { const char* nome; const char* guasto; const char* scenari; };
    for (const Caso& c : {
             Caso{"soil input missing",
                  "UPDATE USysZelmarScenarios SET Scenario_Input_Table_Name = 'TabellaMancante' WHERE Scenario_ID = 2",
                  "2"},
             Caso{"leaching input missing, with no leaching test",
                  "UPDATE USysZelmarScenarios SET Scenario_Input_Table_Name = 'TabellaMancante' WHERE Scenario_ID = 10",
                  "10"},
             Caso{"groundwater scenario missing", "DELETE FROM USysZelmarScenarios WHERE Scenario_ID = 3",
                  "3"}}) {
        SCOPED_TRACE(c.nome);
        ProgettoScreening p;
        ASSERT_NO_FATAL_FAILURE(SuoloEFaldaSenzaEluati(p));
        p.db().execute(c.guasto);
        ConMotore motore;

        CalcolaStatistiche(p.stato, p.modello, motore.componenti, p.notifier);

        ASSERT_EQ(p.notifier.messaggi.size(), 1u);
        const std::string& testo = p.notifier.messaggi[0].testo;
        EXPECT_EQ(Riga(testo, "Scenari non eseguiti: "), c.scenari) << testo;
    }
}

// The rebuild of ContaminantiElaborati cannot be saved (the groundwater row is refused after the
// soil row was written): the rows of the last run stay, with their keys, and the step says so
// in its one message.
TEST(CalcolaStatistiche, ARebuildThatCannotBeSavedKeepsTheOldRowsAndIsToldOnce) {
    ProgettoScreening p;
    ASSERT_NO_FATAL_FAILURE(SuoloEFaldaSenzaEluati(p));
    ConMotore motore;
    CalcolaStatistiche(p.stato, p.modello, motore.componenti, p.notifier);
    ASSERT_TRUE(p.notifier.messaggi.empty()) << p.notifier.messaggi[0].testo;
    const std::string sql = "SELECT group_concat(ID || ' ' || TipoCampione, ', ') FROM ContaminantiElaborati";
    const std::string prima = p.valore(sql).toText();
    ASSERT_EQ(p.conta("SELECT COUNT(*) FROM ContaminantiElaborati"), 2);
    p.db().execute("CREATE TRIGGER guasto BEFORE INSERT ON ContaminantiElaborati WHEN NEW.TipoCampione = 'F' "
                   "BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END");

    CalcolaStatistiche(p.stato, p.modello, motore.componenti, p.notifier);

    EXPECT_EQ(p.valore(sql).toText(), prima);
    ASSERT_EQ(p.notifier.messaggi.size(), 1u);
    const std::string& testo = p.notifier.messaggi[0].testo;
    EXPECT_NE(testo.find("ContaminantiElaborati non ricostruita: "), std::string::npos) << testo;
    EXPECT_NE(testo.find("disk I/O error"), std::string::npos) << testo;
}

TEST(CalcolaStatistiche, MenusAndStageFollowTheModeAndTheStage) {
    struct Caso { const char* modo; int fase; bool menu; int faseDopo; };
    for (const Caso& c : {Caso{"S", 2, false, 2}, Caso{"S", 3, false, 3}, Caso{"S", 4, true, 5},
                          Caso{"S", 5, true, 5}, Caso{"E", 2, true, 2}, Caso{"E", 4, true, 5}}) {
        SCOPED_TRACE(std::string(c.modo) + " " + std::to_string(c.fase));
        ProgettoScreening p(c.modo);
        p.stato.FaseDiagramma = c.fase;
        SenzaMotore motore;

        CalcolaStatistiche(p.stato, p.modello, motore.componenti, p.notifier);

        EXPECT_EQ(p.notifier.menu.count("MenuRisultati") == 1 && p.notifier.menu["MenuRisultati"], c.menu);
        EXPECT_EQ(p.stato.FaseDiagramma, c.faseDopo);
    }
}

// Rows that arrive with soil on dry substance and none "as received" (an import, an older file):
// the risk uses the soil as received, so each is named once, in the step's one message.
TEST(CalcolaStatistiche, RowsWithSoilOnDrySubstanceOnlyAreNamedOnce) {
    struct Caso { const char* lingua; const char* atteso; };
    for (const Caso& c : {Caso{"IT", "Suolo \"tal quale\" mancante, rischio calcolato da 0 (zona, punto, contaminante):"
                                     "\nZ1, P3, Sostanza 9103\nZ1, P6, Sostanza 9103"},
                          Caso{"UK", "Soil \"as received\" missing, risk computed from 0 (zone, point, contaminant):"
                                     "\nZ1, P3, Substance 9103\nZ1, P6, Substance 9103"}}) {
        SCOPED_TRACE(c.lingua);
        ProgettoScreening p;
        ASSERT_NO_FATAL_FAILURE(SuoloEFaldaSenzaEluati(p));
        p.db().exec("UPDATE ElencoContaminantiUK SET Descrizione = 'Substance 9103' WHERE ID = ?", kIdSolo);
        for (const char* punto : {"P3", "P4", "P5", "P6"}) {
            p.punto("Z1", punto);
            p.contaminante("Z1", punto, kIdSolo, {"40", "40", "2"});
        }
        // As an import or an older file brings them: t.q. stored as 0 or left empty.
        p.db().exec("UPDATE ContaminantiSelezionati SET ConcSuoloTQ = 0 WHERE CodicePunto = 'P3'");
        p.db().exec("UPDATE ContaminantiSelezionati SET ConcSuoloTQ = NULL, ConcSuoloSS = 0 WHERE CodicePunto = 'P5'");
        p.db().exec("UPDATE ContaminantiSelezionati SET ConcSuoloTQ = NULL, ConcSuoloSS = 30 WHERE CodicePunto = 'P6'");
        p.ricarica();
        p.stato.Lingua = c.lingua;
        ConMotore motore;

        CalcolaStatistiche(p.stato, p.modello, motore.componenti, p.notifier);

        ASSERT_EQ(p.notifier.messaggi.size(), 1u);
        EXPECT_EQ(p.notifier.messaggi[0].testo, c.atteso);
        // Storage stays as it arrived.
        EXPECT_EQ(p.conta("SELECT COUNT(*) FROM ContaminantiSelezionati WHERE ConcSuoloTQ = 0"), 1);
        EXPECT_EQ(p.conta("SELECT COUNT(*) FROM ContaminantiElaborati"), 2);
    }
}

}  // namespace
}  // namespace screeningtest
