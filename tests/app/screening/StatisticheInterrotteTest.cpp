#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "Motori.h"
#include "ProgettoScreening.h"
#include "app/risk/CalcolaRischi.h"
#include "app/screening/CalcolaStatistiche.h"
#include "app/screening/VerificaSuperamenti.h"
#include "app/shell/CicloProgetto.h"
#include "app/shell/ServiziDelProgramma.h"

namespace screeningtest {
namespace {

namespace db = platform::db;

// Children's ingestion of surface soil (template: 15 kg, 350 days/year, 200 mg/day) over a TDI of
// 0.1 mg/kg/day: C × 350 × 200 × 1E-6 / (15 × 365) / 0.1 per mg/kg of soil.
double QuozienteIngestione(double c) { return c * 350 * 200 * 1e-6 / (15 * 365) / 0.1; }

// One zone, two surface points with soil at 50 mg/kg and groundwater at 2 mg/l; the statistics of
// that run are complete. The soil then goes to 80 and the statistics step that follows is killed
// once the engine has rewritten its tables, as it starts on ContaminantiElaborati.
class StatisticheInterrotte : public ::testing::Test {
protected:
    void SetUp() override {
        p.zona("Z1");
        p.sggFal("Z1", 350);
        for (const char* punto : {"P1", "P2"}) {
            p.punto("Z1", punto);
            p.contaminante("Z1", punto, kIdSolo, {"50", "50", "2"});
        }
        // An inorganic non-carcinogen swallowed with the soil.
        p.db().exec("UPDATE ElencoContaminanti SET TDIIng = 0.1, Cancerogeno = 0, Idrocarburi = 0 WHERE ID = ?",
                    kIdSolo);
        p.ricarica();
        VerificaSuperamenti(p.stato, p.modello, p.notifier);
        CalcolaStatistiche(p.stato, p.modello, motore.componenti, p.notifier);
        ASSERT_TRUE(p.notifier.messaggi.empty()) << p.notifier.messaggi[0].testo;
        ASSERT_EQ(MassimoSuolo(), 50);

        p.db().exec("UPDATE ContaminantiSelezionati SET ConcSuoloSS = 80, ConcSuoloTQ = 80");
        p.ricarica();
        ASSERT_NO_FATAL_FAILURE(StepUccisoAllaRicostruzione());
        ASSERT_EQ(MassimoSuolo(), 50);
        ASSERT_EQ(p.conta("SELECT Maximum FROM StatisticheSuoli"), 80);
        p.db().close();
    }

    double MassimoSuolo() { return p.valore("SELECT Max FROM ContaminantiElaborati WHERE TipoCampione = 'S'").toDouble(); }

    void StepUccisoAllaRicostruzione() {
        const pid_t figlio = fork();
        ASSERT_GE(figlio, 0);
        if (figlio == 0) {
            p.stato.DatabaseProgetto = db::Database::open(p.percorso);
            sqlite3_create_function(
                p.db().handle(), "uccidi", 0, SQLITE_UTF8, nullptr,
                [](sqlite3_context*, int, sqlite3_value**) { _exit(9); }, nullptr, nullptr);
            p.db().execute("CREATE TEMP TRIGGER uccidi BEFORE DELETE ON ContaminantiElaborati BEGIN SELECT uccidi(); END");
            CalcolaStatistiche(p.stato, p.modello, motore.componenti, p.notifier);
            _exit(0);
        }
        int esito = 0;
        waitpid(figlio, &esito, 0);
        ASSERT_TRUE(WIFEXITED(esito) && WEXITSTATUS(esito) == 9) << "the step was not stopped where meant";
    }

    ProgettoScreening p;
    ConMotore motore;
};

struct Apertura {
    Apertura(const std::string& percorso, platform::component::ComponentRuntime* componenti) {
        stato.Lingua = "IT";
        stato.ModoProgramma = "E";
        esito = ApriProgetto(stato, percorso, ServiziDelProgramma(modello, componenti), notifier);
    }
    double valore(const std::string& sql) { return stato.DatabaseProgetto.scalar(sql).toDouble(); }

    ProgramState stato;
    ModelloProgetto modello;
    testsupport::RecordingNotifier notifier;
    EsitoComando esito;
};

TEST_F(StatisticheInterrotte, TheOpeningRunsTheStepAgainBeforeAnyRisk) {
    Apertura a(p.percorso, &motore.componenti);

    ASSERT_TRUE(a.esito.fatto()) << a.esito.messaggio;
    EXPECT_TRUE(a.notifier.messaggi.empty()) << a.notifier.messaggi[0].testo;
    EXPECT_EQ(a.valore("SELECT Max FROM ContaminantiElaborati WHERE TipoCampione = 'S'"), 80);
    EXPECT_NEAR(a.valore("SELECT IngSuoBam FROM RischiNonCancerogeniSS WHERE CodiceCatastaleZona = 'Z1'"),
                QuozienteIngestione(80), 1e-9);
}

TEST_F(StatisticheInterrotte, WhereTheStepCannotRunNoRiskIsComputedAndTheUserIsTold) {
    Apertura a(p.percorso, nullptr);

    for (const char* tabella : {"RischiNonCancerogeniSS", "RischiNonCancerogeniFalda", "CRA", "HIFalda"})
        EXPECT_EQ(a.valore("SELECT COUNT(*) FROM " + db::quote(tabella)), 0) << tabella;
    ASSERT_EQ(a.notifier.messaggi.size(), 1u);
    EXPECT_NE(a.notifier.messaggi[0].testo.find("Le statistiche non sono aggiornate"), std::string::npos)
        << a.notifier.messaggi[0].testo;
    // A later complete step makes the file whole again.
    CalcolaStatistiche(a.stato, a.modello, motore.componenti, a.notifier);
    CalcolaRischi(a.stato, a.modello, a.notifier);
    EXPECT_NEAR(a.valore("SELECT IngSuoBam FROM RischiNonCancerogeniSS WHERE CodiceCatastaleZona = 'Z1'"),
                QuozienteIngestione(80), 1e-9);
}

// Another program holds the file when the step begins: nothing of the last run is emptied and the
// message says why in words.
TEST(StatisticheBloccate, AFileHeldByAnotherProgramIsLeftAsItWasAndTheUserIsTold) {
    ProgettoScreening p;
    p.zona("Z1");
    for (const char* punto : {"P1", "P2"}) {
        p.punto("Z1", punto);
        p.contaminante("Z1", punto, kIdSolo, {"50", "50", "2"});
    }
    VerificaSuperamenti(p.stato, p.modello, p.notifier);
    ConMotore motore;
    CalcolaStatistiche(p.stato, p.modello, motore.componenti, p.notifier);
    ASSERT_TRUE(p.notifier.messaggi.empty()) << p.notifier.messaggi[0].testo;
    const auto statistiche = p.righe("StatisticheSuoli");
    const auto elaborati = p.righe("ContaminantiElaborati");
    auto altro = db::Database::open(p.percorso);
    altro.execute("BEGIN IMMEDIATE");
    sqlite3_busy_timeout(p.db().handle(), 100);

    CalcolaStatistiche(p.stato, p.modello, motore.componenti, p.notifier);

    altro.execute("ROLLBACK");
    EXPECT_EQ(p.righe("StatisticheSuoli"), statistiche);
    EXPECT_EQ(p.righe("ContaminantiElaborati"), elaborati);
    ASSERT_EQ(p.notifier.messaggi.size(), 1u);
    EXPECT_NE(p.notifier.messaggi[0].testo.find("in uso da un altro programma"), std::string::npos)
        << p.notifier.messaggi[0].testo;
}

}  // namespace
}  // namespace screeningtest
