/*
 * Checks the closing step, which runs only VerificaSuperamenti in mode "E" and all four
 * computations in order in mode "S". It also checks that a failing step stops the chain and is
 * reported once, that nothing runs without an open project, and that a busy-file error reaches the
 * user as a translated sentence. Registro records each step's name, and can throw at a chosen
 * step.
 */
#include "app/entry/ChiusuraContaminazione.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <stdexcept>

#include "ProgettoContaminazione.h"
#include "platform/db/Error.h"

using namespace entrytest;

namespace {

// Each closure records its name before it may throw. So a failing step still appears in passi, and
// the entries after it show whether the chain went on.
struct Registro {
    std::vector<std::string> passi;
    std::string fallisce;
    CalcoliChiusura calcoli() {
        auto passo = [this](std::string nome) {
            // nome is captured by value, so each returned closure keeps its own name after passo
            // has returned.
            return [this, nome] {
                passi.push_back(nome);
                if (nome == fallisce)
                    throw std::runtime_error("disk I/O error");
            };
        };
        return {passo("VerificaSuperamenti"), passo("CalcolaStatistiche"), passo("CalcolaRischi"),
                passo("CalcolaHIFalda")};
    }
};

}  // namespace

TEST(ChiusuraContaminazione, TheLevelOneCheckAloneOrTheWholeChainInOrder) {
    struct Caso { const char* modo; const char* fallisce; std::vector<std::string> attesi; size_t messaggi; };
    // Third case: CalcolaStatistiche throws, so passi ends with it (two entries) and exactly one
    // message is expected.
    for (const Caso& c :
         {Caso{"E", "", {"VerificaSuperamenti"}, 0},
          Caso{"S", "", {"VerificaSuperamenti", "CalcolaStatistiche", "CalcolaRischi", "CalcolaHIFalda"}, 0},
          Caso{"S", "CalcolaStatistiche", {"VerificaSuperamenti", "CalcolaStatistiche"}, 1}}) {
        ProgettoContaminazione p("IT", c.modo);
        Registro registro;
        registro.fallisce = c.fallisce;
        ChiusuraContaminazione(p.stato, registro.calcoli(), p.notifier);
        EXPECT_EQ(registro.passi, c.attesi) << c.modo << c.fallisce;
        EXPECT_EQ(p.notifier.messaggi.size(), c.messaggi) << c.modo << c.fallisce;
    }
}

TEST(ChiusuraContaminazione, NothingRunsWithoutAnOpenProject) {
    // A bare ProgramState, with no project opened through ProgettoAperto. Mode "S" would otherwise
    // run all four steps.
    ProgramState stato;
    stato.ModoProgramma = "S";
    testsupport::RecordingNotifier notifier;
    Registro registro;
    ChiusuraContaminazione(stato, registro.calcoli(), notifier);
    EXPECT_TRUE(registro.passi.empty());
}

// Another program holding the file at the closing's computations is told in words, in the
// user's language, never as SQLite's text and statement.
TEST(ChiusuraContaminazione, AFileInUseIsToldInWords) {
    struct Caso { const char* lingua; const char* atteso; };
    for (const Caso& c : {Caso{"IT", "L'operazione non è stata completata: il file è in uso da un altro programma."},
                          Caso{"UK", "The operation could not be completed: the file is in use by another program."}}) {
        ProgettoContaminazione p(c.lingua, "S");
        CalcoliChiusura calcoli;
        calcoli.VerificaSuperamenti = [] {
            // The error carries SQLite's own text and statement. The expected message contains
            // neither.
            throw platform::db::Error(SQLITE_BUSY, "database is locked [DELETE FROM \"Superamenti\"]");
        };
        ChiusuraContaminazione(p.stato, calcoli, p.notifier);
        ASSERT_EQ(p.notifier.messaggi.size(), 1u) << c.lingua;
        EXPECT_EQ(p.notifier.messaggi[0].testo, c.atteso);
    }
}
