/*
 * Tests the pathway window's logic without its GUI: node section keys, formula document names,
 * scheme legends, and the steps taken at opening and closing. The closing runs through a
 * PassiChiusuraPercorsi, a set of callables, so tests swap in recording lambdas. These check the
 * order of the steps, that the run stops at the first failure, and which message reaches the
 * notifier. The last test runs the project's own steps on a copy of the template and checks the
 * flags written to Zone.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ProgettoSito.h"
#include "app/parameters/AlberoPercorsi.h"
#include "app/parameters/CicloPercorsi.h"
#include "app/parameters/DocumentiFormule.h"
#include "app/parameters/LegendeSchema.h"
#include "platform/component/ComponentRuntime.h"
#include "platform/db/Error.h"
#include "support/TempFolder.h"

namespace sitotest {
namespace {

TEST(SezioneDelNodo, TheFirstThreeCharactersUnlessTheKeyGivesNoZone) {
    struct Caso { const char* chiave; std::optional<std::string> sezione; };
    // Most keys give their first three characters; among these cases only "Liv0" gives no section.
    for (const Caso& c : {Caso{"Liv0", std::nullopt}, Caso{"Liv11", "Liv"}, Caso{"Liv112", "Liv"},
                          Caso{"CAR12", "CAR"}, Caso{"AMB3", "AMB"}, Caso{"PER100", "PER"}})
        EXPECT_EQ(SezioneDelNodo(c.chiave), c.sezione) << c.chiave;
}

TEST(FileFormule, SharedDocumentsAndTheItalianOnlyFreeProductDocument) {
    struct Caso { const char* controllo; bool italiano; const char* file; };
    // Command5 and Command7 share a document, as do Command9 and Command34; Command10 gets the
    // Italian file name in English too, and Command11 in Italian gets empty text.
    for (const Caso& c : {Caso{"Command5", true, "Inalazione indoor di vapori suolo.html"},
                          Caso{"Command7", true, "Inalazione indoor di vapori suolo.html"},
                          Caso{"Command9", false, "Leaching to gw.html"},
                          Caso{"Command34", false, "Leaching to gw.html"},
                          Caso{"Command10", false, "Vapori indoor da prodotto libero.html"},
                          Caso{"Image14", false, "Eng SAM help.html"},
                          Caso{"Command11", true, ""}})
        EXPECT_EQ(FileFormule(c.controllo, c.italiano), c.file) << c.controllo;
}

TEST(LegendaSchema, EachLineIsSymbolTabEqualsThreeBlanksAndDescriptionEndingInCrLf) {
    // Scheme 1 in English has five lines and scheme 3 in Italian has three, each ending in CRLF,
    // the last line included.
    EXPECT_EQ(LegendaSchema(1, false),
              "Sd-w\t=   Source area thickness in groundwater\r\n"
              "Sw-w\t=   Source area width in groundwater\r\n"
              "X\t=   Distance from 'compliance point'\r\n"
              "Csource\t=   Source area concentration\r\n"
              "C(x)\t=   'Compliance point' concentration\r\n");
    EXPECT_EQ(LegendaSchema(3, true),
              "Wsp\t=   Larghezza della sorgente in suolo profondo\r\n"
              "Lsp\t=   Lunghezza della sorgente in suolo profondo\r\n"
              "Sdsp\t=   Spessore della sorgente in suolo profondo\r\n");
}

TEST(AperturaPercorsi, OnlyStageThreeMovesAndTheAnalysisMenuIsEnabledAlways) {
    // Phase 3 moves to 4 and phases 2, 4 and 5 stay as they are; MenuCrit is enabled in every
    // case.
    for (auto [prima, dopo] : {std::pair{2, 2}, std::pair{3, 4}, std::pair{4, 4}, std::pair{5, 5}}) {
        ProgramState stato;
        stato.FaseDiagramma = prima;
        testsupport::RecordingNotifier notifier;
        AperturaPercorsi(stato, notifier);
        EXPECT_EQ(stato.FaseDiagramma, dopo) << prima;
        EXPECT_TRUE(notifier.menu["MenuCrit"]) << prima;
    }
}

// The closing's steps recorded, each able to fail.
struct Registro {
    // Each step appends its own name, so the vector shows which steps ran and in what order.
    std::vector<std::string> passi;
    // The text the SalvaPercorsiZona step returns: "OK" lets the closing go on, and any other text
    // is expected to be reported.
    std::string esitoZone = "OK";
    PassiChiusuraPercorsi passiChiusura() {
        // The five callables are given in aggregate order; CalcolaRischi always throws, so
        // CalcolaHIFalda is never recorded.
        return {[this] { passi.push_back("SalvaParCont"); },
                [this] { passi.push_back("SalvaPercorsiZona"); return esitoZone; },
                [this] { passi.push_back("CalcolaStatistiche"); },
                [this] { passi.push_back("CalcolaRischi"); throw std::runtime_error("rischi falliti"); },
                [this] { passi.push_back("CalcolaHIFalda"); }};
    }
};

TEST(ChiusuraPercorsi, WritesFirstComputesOnlyInTheSimpleCaseAndStopsAtAFailure) {
    struct Caso { const char* modo; const char* esitoZone; std::vector<std::string> attesi; const char* messaggio; };
    // Mode "E" only writes; mode "S" also computes and stops at the throw, whose text ends the
    // message; a failed zone write stops before any computation, and its message drops the leading
    // "ER099" code.
    const Caso casi[] = {
        {"E", "OK", {"SalvaParCont", "SalvaPercorsiZona"}, nullptr},
        {"S", "OK", {"SalvaParCont", "SalvaPercorsiZona", "CalcolaStatistiche", "CalcolaRischi"},
         "L'operazione non è stata completata: rischi falliti."},
        // A zone list that could not be written is told, and no risk is computed from the old flags.
        {"S", "ER099Errore del database, nessuna modifica salvata: disco pieno", {"SalvaParCont", "SalvaPercorsiZona"},
         "Errore del database, nessuna modifica salvata: disco pieno"},
    };
    for (const Caso& c : casi) {
        ProgettoSito p("IT", c.modo);
        Registro r;
        r.esitoZone = c.esitoZone;
        ChiusuraPercorsi(p.stato, r.passiChiusura(), p.notifier);
        EXPECT_EQ(r.passi, c.attesi) << c.modo << " " << c.esitoZone;
        // nullptr in a case means no message is expected at all.
        if (c.messaggio) {
            ASSERT_EQ(p.notifier.messaggi.size(), 1u);
            EXPECT_EQ(p.notifier.messaggi[0].testo, c.messaggio);
        } else {
            EXPECT_TRUE(p.notifier.messaggi.empty());
        }
    }
}

// Another program holding the file at the closing's computations is told in words, in the
// user's language, never as SQLite's text and statement.
TEST(ChiusuraPercorsi, AFileInUseIsToldInWords) {
    struct Caso { const char* lingua; const char* atteso; };
    for (const Caso& c : {Caso{"IT", "L'operazione non è stata completata: il file è in uso da un altro programma."},
                          Caso{"UK", "The operation could not be completed: the file is in use by another program."}}) {
        ProgettoSito p(c.lingua, "S");
        PassiChiusuraPercorsi passi;
        // Only CalcolaRischi is set, and it raises a busy error whose text includes the SQL
        // statement; the expected message contains neither.
        passi.CalcolaRischi = [] { throw platform::db::Error(SQLITE_BUSY, "database is locked [DELETE FROM \"CRA\"]"); };
        ChiusuraPercorsi(p.stato, passi, p.notifier);
        ASSERT_EQ(p.notifier.messaggi.size(), 1u) << c.lingua;
        EXPECT_EQ(p.notifier.messaggi[0].testo, c.atteso);
    }
}

TEST(ChiusuraPercorsi, TheProjectsStepsWriteAnswersAndFlagsToZone) {
    ProgettoSito p;
    p.zone(2);
    p.zona(2).Falda = "0";
    p.zona(2).MigFaseFalda = "0";
    testsupport::TempFolder cartella;
    // The component runtime is built over a temporary folder, so the project's real steps can run
    // without an installed set of components.
    platform::component::ComponentRuntime componenti{
        platform::component::ComponentRegistry(cartella.file("components.ini")), cartella.path()};
    ChiusuraPercorsi(p.stato, PassiDelProgetto(p.stato, p.modello, componenti, p.notifier), p.notifier);
    EXPECT_EQ(p.colonna("Falda", "Z2"), "0");
    EXPECT_EQ(p.colonna("MigFaseFalda", "Z2"), "0");
    // The flags set on the model's zone entry are expected in Z2's row, while Z1 keeps a
    // MigFaseFalda of "1".
    EXPECT_EQ(p.colonna("MigFaseFalda", "Z1"), "1");
}

}  // namespace
}  // namespace sitotest
