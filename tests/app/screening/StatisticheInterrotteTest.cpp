#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "Motori.h"
#include "ProgettoScreening.h"
#include "app/risk/CalcolaRischi.h"
#include "app/screening/CalcolaStatistiche.h"
#include "app/screening/VerificaSuperamenti.h"
#include "app/shell/CicloProgetto.h"
#include "app/shell/ServiziDelProgramma.h"
#include "app/store/StatisticheInCorso.h"
#include "support/FileBloccato.h"
#include "support/RecordingNotifier.h"

namespace screeningtest {
namespace {

namespace db = platform::db;

// Children's ingestion of surface soil (template: 15 kg, 350 days/year, 200 mg/day) over a TDI of
// 0.1 mg/kg/day: C × 350 × 200 × 1E-6 / (15 × 365) / 0.1 per mg/kg of soil.
double QuozienteIngestione(double c) { return c * 350 * 200 * 1e-6 / (15 * 365) / 0.1; }

double MassimoSuolo(ProgettoScreening& p) {
    return p.valore("SELECT Max FROM ContaminantiElaborati WHERE TipoCampione = 'S'").toDouble();
}

// One zone, two surface points with soil at 50 mg/kg and groundwater at 2 mg/l; the statistics of
// that run are complete. The soil then goes to 80, for a step that has yet to run.
void StatisticheA50SuoloA80(ProgettoScreening& p, ConMotore& motore) {
    p.zona("Z1");
    p.sggFal("Z1", 350);
    for (const char* punto : {"P1", "P2"}) {
        p.punto("Z1", punto);
        p.contaminante("Z1", punto, kIdSolo, {"50", "50", "2"});
    }
    // An inorganic non-carcinogen swallowed with the soil.
    p.db().exec("UPDATE ElencoContaminanti SET TDIIng = 0.1, Cancerogeno = 0, Idrocarburi = 0 WHERE ID = ?", kIdSolo);
    p.ricarica();
    VerificaSuperamenti(p.stato, p.modello, p.notifier);
    CalcolaStatistiche(p.stato, p.modello, motore.componenti, p.notifier);
    ASSERT_TRUE(p.notifier.messaggi.empty()) << p.notifier.messaggi[0].testo;
    ASSERT_EQ(MassimoSuolo(p), 50);
    p.db().exec("UPDATE ContaminantiSelezionati SET ConcSuoloSS = 80, ConcSuoloTQ = 80");
    p.ricarica();
}

// The step that follows is killed once the engine has rewritten its tables, as it starts on
// ContaminantiElaborati.
class StatisticheInterrotte : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StatisticheA50SuoloA80(p, motore));
        ASSERT_NO_FATAL_FAILURE(StepUccisoAllaRicostruzione());
        ASSERT_EQ(MassimoSuolo(p), 50);
        ASSERT_EQ(p.conta("SELECT Maximum FROM StatisticheSuoli"), 80);
        p.db().close();
    }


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

// Opening the project runs the step again, silently, and computes the risks of the soil at 80.
void AperturaRipeteIlPasso(const std::string& percorso, ConMotore& motore) {
    Apertura a(percorso, &motore.componenti);
    ASSERT_TRUE(a.esito.fatto()) << a.esito.messaggio;
    EXPECT_TRUE(a.notifier.messaggi.empty()) << a.notifier.messaggi[0].testo;
    EXPECT_EQ(a.valore("SELECT Max FROM ContaminantiElaborati WHERE TipoCampione = 'S'"), 80);
    EXPECT_NEAR(a.valore("SELECT IngSuoBam FROM RischiNonCancerogeniSS WHERE CodiceCatastaleZona = 'Z1'"),
                QuozienteIngestione(80), 1e-9);
}

TEST_F(StatisticheInterrotte, TheOpeningRunsTheStepAgainBeforeAnyRisk) {
    AperturaRipeteIlPasso(p.percorso, motore);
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


// Another program holds the file through the engine's runs: it takes it once the step has emptied
// the engine's tables and lets go as the program starts rebuilding ContaminantiElaborati.
class AltroProgramma {
public:
    AltroProgramma(ProgettoScreening& p, testsupport::FileBloccato::Blocco blocco) : p_(p), blocco_(blocco) {
        sqlite3_trace_v2(p.db().handle(), SQLITE_TRACE_STMT | SQLITE_TRACE_PROFILE, &AltroProgramma::traccia, this);
    }
    ~AltroProgramma() { fine(); }
    void fine() {
        if (p_.db().isOpen())
            sqlite3_trace_v2(p_.db().handle(), 0, nullptr, nullptr);
        tenuto_.reset();
    }
    bool preso() const { return preso_; }

private:
    static int traccia(unsigned evento, void* contesto, void* istruzione, void*) {
        auto& a = *static_cast<AltroProgramma*>(contesto);
        const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(istruzione));
        if (evento == SQLITE_TRACE_PROFILE && !a.preso_ && std::strstr(sql, "DELETE FROM \"PercentiliEluato2mm\"")) {
            a.tenuto_.emplace(a.p_.db(), a.p_.percorso, a.blocco_);
            a.preso_ = true;
        } else if (evento == SQLITE_TRACE_STMT && std::strstr(sql, "DELETE FROM ContaminantiElaborati")) {
            a.tenuto_.reset();
        }
        return 0;
    }

    ProgettoScreening& p_;
    testsupport::FileBloccato::Blocco blocco_;
    std::optional<testsupport::FileBloccato> tenuto_;
    bool preso_ = false;
};

// The step that another program stops must leave the file marked, keep the last complete
// statistics and say why; the next opening runs it again. The engine fails writing in the first
// case and cannot even open the file in the second.
TEST(StatisticheFermateDaAltri, TheStepIsLeftToRepeatAndTheMessageSaysWhy) {
    using B = testsupport::FileBloccato::Blocco;
    struct Caso {
        const char* nome;
        B blocco;
        const char* lingua;
        const char* interrotto;
        const char* inUso;
        const char* scenari;
    };
    const Caso casi[] = {
        {"the write lock", B::Scrittura, "IT",
         "Calcolo delle statistiche interrotto", "in uso da un altro programma", "Scenari non eseguiti: "},
        {"the file locked whole", B::Esclusivo, "UK",
         "Statistics computation interrupted", "in use by another program", "Scenarios not run: "},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ProgettoScreening p;
        p.stato.Lingua = c.lingua;
        ConMotore motore;
        ASSERT_NO_FATAL_FAILURE(StatisticheA50SuoloA80(p, motore));
        const auto elaborati = p.righe("ContaminantiElaborati");

        AltroProgramma altro(p, c.blocco);
        CalcolaStatistiche(p.stato, p.modello, motore.componenti, p.notifier);
        altro.fine();

        ASSERT_TRUE(altro.preso());
        EXPECT_TRUE(::StatisticheInterrotte(p.db()));
        EXPECT_EQ(p.righe("ContaminantiElaborati"), elaborati);
        ASSERT_EQ(p.notifier.messaggi.size(), 1u);
        const std::string& testo = p.notifier.messaggi[0].testo;
        EXPECT_NE(testo.find(c.interrotto), std::string::npos) << testo;
        EXPECT_NE(testo.find(c.inUso), std::string::npos) << testo;
        EXPECT_NE(testo.find(std::string(c.scenari) + "2, 3, 6, 7, 8, 9, 10, 11"), std::string::npos) << testo;
        // The engine's own account of a lock is no news to the user.
        EXPECT_EQ(testo.find("database"), std::string::npos) << testo;

        p.db().close();
        AperturaRipeteIlPasso(p.percorso, motore);
    }
}

// Another program takes the file while one engine run is at a chosen statement and lets go at a
// later statement of the same run: the hold is over before the run returns, so nothing done after
// the run can see it. Connections opened to the project while this lives are the engine's, one per
// run; the program's own was opened before, and the other program's own is not counted.
class BloccoBreveNelMotore {
public:
    BloccoBreveNelMotore(ProgettoScreening& p, int corsa, const char* presa, const char* rilascio)
        : p_(p), corsa_(corsa), presa_(presa), rilascio_(rilascio) {
        attivo_ = this;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&BloccoBreveNelMotore::allApertura));
    }
    ~BloccoBreveNelMotore() {
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&BloccoBreveNelMotore::allApertura));
        attivo_ = nullptr;
    }
    BloccoBreveNelMotore(const BloccoBreveNelMotore&) = delete;
    BloccoBreveNelMotore& operator=(const BloccoBreveNelMotore&) = delete;

    bool presoERilasciato() const { return preso_ && !tenuto_; }

private:
    static int allApertura(sqlite3* db, char**, const sqlite3_api_routines*) {
        BloccoBreveNelMotore* self = attivo_;
        std::error_code errore;
        if (self && !self->tenuto_ && !self->preso_ &&
            std::filesystem::equivalent(sqlite3_db_filename(db, "main"), self->p_.percorso, errore) &&
            ++self->aperte_ == self->corsa_)
            sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &BloccoBreveNelMotore::aOgniIstruzione, self);
        return SQLITE_OK;
    }

    static int aOgniIstruzione(unsigned, void* contesto, void* istruzione, void*) {
        auto& self = *static_cast<BloccoBreveNelMotore*>(contesto);
        auto* st = static_cast<sqlite3_stmt*>(istruzione);
        const std::string sql = sqlite3_sql(st);
        if (!self.preso_ && sql.rfind(self.presa_, 0) == 0) {
            // The run is reading the file: the other program's write lock is granted at once, and the
            // run's write then gets SQLite's busy answer at once too, with no wait of its own.
            EXPECT_EQ(sqlite3_txn_state(sqlite3_db_handle(st), "main"), SQLITE_TXN_READ) << sql;
            self.tenuto_.emplace(self.p_.db(), self.p_.percorso, testsupport::FileBloccato::Blocco::Scrittura);
            self.preso_ = true;
        } else if (self.tenuto_ && sql.rfind(self.rilascio_, 0) == 0) {
            self.tenuto_.reset();
        }
        return 0;
    }

    static inline BloccoBreveNelMotore* attivo_ = nullptr;   // SQLite hands an automatic extension no context

    ProgettoScreening& p_;
    int corsa_;
    const char* presa_;
    const char* rilascio_;
    int aperte_ = 0;
    bool preso_ = false;
    std::optional<testsupport::FileBloccato> tenuto_;
};

constexpr const char* kTabelleDelPasso[] = {"StatisticheSuoli", "StatisticheFalda", "StatisticheEluato",
                                            "StatisticheEluato2mm", "PercentiliSuolo", "PercentiliFalda",
                                            "PercentiliEluato", "PercentiliEluato2mm", "ContaminantiElaborati"};

// A hold of a moment inside one engine run, over before the run returns: the run cannot drop its
// table, then cannot create it over the old one (an error that does not name the lock), and lets
// go of its work as the other program lets go of the file. The step
// still keeps its mark and the statistics of the last complete step, says the file was in use and
// which scenarios were not run, and the step run again makes what an undisturbed one makes.
TEST(StatisticheFermateDaAltri, AHoldOverBeforeTheEngineRunReturnsStillStopsTheStep) {
    struct Caso {
        const char* lingua;
        int corsa;   // the engine run, from 1, that meets the hold
        const char* inUso;
        const char* nonEseguiti;
    };
    const Caso casi[] = {
        {"IT", 1, "in uso da un altro programma", "Scenari non eseguiti: 2, 3, 6, 7, 8, 9, 10, 11"},
        {"UK", 6, "in use by another program", "Scenarios not run: 9, 10, 11"},
    };
    ConMotore motore;
    ProgettoScreening indisturbato;
    ASSERT_NO_FATAL_FAILURE(StatisticheA50SuoloA80(indisturbato, motore));
    CalcolaStatistiche(indisturbato.stato, indisturbato.modello, motore.componenti, indisturbato.notifier);
    ASSERT_TRUE(indisturbato.notifier.messaggi.empty()) << indisturbato.notifier.messaggi[0].testo;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.corsa);
        ProgettoScreening p;
        p.stato.Lingua = c.lingua;
        ASSERT_NO_FATAL_FAILURE(StatisticheA50SuoloA80(p, motore));
        const auto elaborati = p.righe("ContaminantiElaborati");

        {
            BloccoBreveNelMotore altro(p, c.corsa, "DROP TABLE", "ROLLBACK TO");
            CalcolaStatistiche(p.stato, p.modello, motore.componenti, p.notifier);
            ASSERT_TRUE(altro.presoERilasciato());
        }

        EXPECT_TRUE(::StatisticheInterrotte(p.db()));
        EXPECT_EQ(p.righe("ContaminantiElaborati"), elaborati);
        ASSERT_EQ(p.notifier.messaggi.size(), 1u);
        const std::string testo = p.notifier.messaggi[0].testo;
        EXPECT_NE(testo.find(c.inUso), std::string::npos) << testo;
        EXPECT_NE(testo.find(c.nonEseguiti), std::string::npos) << testo;

        p.notifier.messaggi.clear();
        CalcolaStatistiche(p.stato, p.modello, motore.componenti, p.notifier);
        EXPECT_TRUE(p.notifier.messaggi.empty()) << p.notifier.messaggi[0].testo;
        EXPECT_FALSE(::StatisticheInterrotte(p.db()));
        for (const char* tabella : kTabelleDelPasso)
            EXPECT_EQ(p.righe(tabella), indisturbato.righe(tabella)) << tabella;
    }
}

// SQLite answers "locked" only to a connection in its own way (a statement of its own on the
// table), never for another program: met by the program's own connection as the step empties the
// engine's tables, it is a fault of the run. The step goes on, names the table and ends.
TEST(StatisticheFermateDaAltri, ALockedAnswerOfTheProgramsOwnConnectionIsNoOtherProgram) {
    ProgettoScreening p;
    ConMotore motore;
    ASSERT_NO_FATAL_FAILURE(StatisticheA50SuoloA80(p, motore));
    sqlite3_create_function(
        p.db().handle(), "tabellaBloccata", 0, SQLITE_UTF8, nullptr,
        [](sqlite3_context* contesto, int, sqlite3_value**) { sqlite3_result_error_code(contesto, SQLITE_LOCKED); },
        nullptr, nullptr);
    p.db().execute("CREATE TEMP TRIGGER bloccata BEFORE DELETE ON StatisticheSuoli BEGIN SELECT tabellaBloccata(); END");

    CalcolaStatistiche(p.stato, p.modello, motore.componenti, p.notifier);

    EXPECT_FALSE(::StatisticheInterrotte(p.db()));
    EXPECT_EQ(MassimoSuolo(p), 80);
    ASSERT_EQ(p.notifier.messaggi.size(), 1u);
    const std::string& testo = p.notifier.messaggi[0].testo;
    EXPECT_EQ(testo.find("in uso"), std::string::npos) << testo;
    EXPECT_NE(testo.find("Tabelle non leggibili: StatisticheSuoli"), std::string::npos) << testo;
}

}  // namespace
}  // namespace screeningtest
