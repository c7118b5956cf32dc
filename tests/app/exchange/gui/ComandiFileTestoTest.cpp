/*
 * Tests the window commands that import points and contamination from CSV text files and export
 * points, results and concentrations to them. Scripted dialogs stand in for the user: they answer
 * questions and pick files from what was queued beforehand, and they record every box and picker
 * shown. Each test queues those answers first, runs one command on a context built from the
 * fixture's members, and then checks three things: the recorded calls in order, the rows left in
 * the project, and the bytes written against golden files.
 */
#include "app/exchange/gui/ComandiFileTesto.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "app/common/gui/FinestraPrincipale.h"
#include "app/exchange/DatiEsempio.h"
#include "platform/component/ComponentRuntime.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/FileBloccato.h"
#include "support/TempFolder.h"

namespace {

using namespace scambiotest;
using platform::ui::Dialogs;
using platform::ui::ScriptedDialogs;

// A main window whose diagram display does nothing, so the context has a window to hand on without
// drawing one.
struct PrincipaleFinta : FinestraPrincipale {
    void mostraDiagramma(bool) override {}
};

// One message box as recorded, with its texts turned into std::string so tests compare them with
// plain literals.
struct Box {
    std::string testo;
    std::string titolo;
    Dialogs::Icon icona;
};

class ComandiFileTesto : public ::testing::Test {
protected:
    // Built anew on every call, so a change made to p.stato between commands, such as the
    // language, reaches the next command.
    ContestoFinestra contesto() { return {p.stato, dialogs, p.notifier, principale, p.modello, componenti, ""}; }

    // The message boxes shown, in order.
    std::vector<Box> boxes() const {
        std::vector<Box> tutti;
        // Only message boxes are kept and file pickers are left out, so an index here can differ
        // from the same box's index in dialogs.calls().
        for (const auto& c : dialogs.messages())
            tutti.push_back({c.text.toStdString(), c.title.toStdString(), c.icon});
        return tutti;
    }
    // The texts alone, so a whole run of boxes is compared with one vector.
    std::vector<std::string> testi() const {
        std::vector<std::string> t;
        for (const Box& b : boxes())
            t.push_back(b.testo);
        return t;
    }

    ProgettoScambio p;
    ScriptedDialogs dialogs;
    PrincipaleFinta principale;
    platform::component::ComponentRuntime componenti;
    testsupport::TempFolder cartella;
};

// Only Z1 exists, so the ZX line names no zone: it draws its own warning, and only P1 is stored,
// giving one Punti row.
TEST_F(ComandiFileTesto, ImportPuntiDomandaFileEConclusione) {
    p.zone({"Z1"});
    // The file picked is read as it is, whatever its name.
    const std::string file = cartella.textFile("dati.txt", "ZX;P0;1;S;1;1;1;9;;;1;0;0;0;0\r\nZ1;P1;1;S;1;1;1;9;;;1;0;0;0;0\r\n");
    // The Yes answers the overwrite question; the queued file then answers the picker that
    // follows.
    dialogs.answerNext(Dialogs::Answer::Yes);
    dialogs.chooseFile(QString::fromStdString(file));
    EXPECT_TRUE(ImportaPuntiCsv(contesto(), nullptr));

    const auto& chiamate = dialogs.calls();
    // Four calls in order: the confirmation, the open picker, the warning for the ZX line and the
    // closing message.
    ASSERT_EQ(chiamate.size(), 4u);
    EXPECT_EQ(chiamate[0].text.toStdString(),
              "Confermi l'importazione dei punti dal file CSV (i punti esistenti verranno sovrascritti)");
    EXPECT_EQ(chiamate[0].title, "Attenzione");
    EXPECT_EQ(chiamate[0].buttons, Dialogs::Buttons::YesNo);
    EXPECT_EQ(chiamate[0].icon, Dialogs::Icon::Question);
    EXPECT_EQ(chiamate[1].kind, ScriptedDialogs::Kind::OpenFile);
    EXPECT_EQ(chiamate[1].request.filterDescription, "CSV (*.csv)");
    EXPECT_EQ(chiamate[1].request.initialName, "*.csv");
    EXPECT_EQ(chiamate[2].title, "Corvanel 3.1");   // the line's own diagnostic
    EXPECT_EQ(chiamate[2].icon, Dialogs::Icon::Warning);
    EXPECT_EQ(chiamate[3].text, "Importazione terminata");
    EXPECT_EQ(chiamate[3].title, "Corvanel 3.1");
    EXPECT_EQ(p.conta("Punti"), 1);
    EXPECT_FALSE(p.notifier.menu.at("MenuCra"));
}

// Three ways an import returns false without changing anything: refused, cancelled, unreadable.
TEST_F(ComandiFileTesto, ImportRifiutataAnnullataOIllegibile) {
    p.zone({"Z1"});
    // No answer was queued, and no picker follows the question.
    EXPECT_FALSE(ImportaPuntiCsv(contesto(), nullptr));   // the question answered No
    EXPECT_EQ(dialogs.calls().size(), 1u);

    // Clearing the record makes each case's counts and indexes start from zero.
    dialogs.clear();
    dialogs.answerNext(Dialogs::Answer::Yes);
    // Cancelling the picker after the Yes leaves two boxes, the question and the cancel notice,
    // which has neither title nor icon.
    dialogs.cancelFile();
    EXPECT_FALSE(ImportaConcentrazioniCsv(contesto(), nullptr));
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[0].testo,
              "Confermi l'importazione della contaminazione dal file CSV (i dati esistenti verranno sovrascritti)");
    EXPECT_EQ(boxes()[1].testo, "Scelta del file annullata");
    EXPECT_EQ(boxes()[1].titolo, "");
    EXPECT_EQ(boxes()[1].icona, Dialogs::Icon::None);

    dialogs.clear();
    dialogs.answerNext(Dialogs::Answer::Yes);
    // A name in the folder that was never created, so the picker succeeds and the read fails.
    dialogs.chooseFile(QString::fromStdString(cartella.file("manca.csv")));
    EXPECT_FALSE(ImportaPuntiCsv(contesto(), nullptr));
    EXPECT_EQ(testi().back(), "Impossibile leggere il file " + cartella.file("manca.csv") +
                                  ": il progetto non è stato modificato");
}

// The "x" in the X-coordinate column stops the whole import: the error takes the place of the
// closing message and no point is stored.
TEST_F(ComandiFileTesto, UnImportFallitoMostraLErroreENonLaConclusione) {
    p.zone({"Z1"});
    dialogs.answerNext(Dialogs::Answer::Yes);
    dialogs.chooseFile(QString::fromStdString(cartella.textFile("p.csv", "Z1;P1;1;S;x;1;1;9;;;1;0;0;0;0")));
    EXPECT_FALSE(ImportaPuntiCsv(contesto(), nullptr));
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[1].testo, "Valore non valido per Coordinata X alla riga n. 1 del file CSV di import: \"x\". "
                                "Importazione interrotta: il progetto non è stato modificato");
    EXPECT_EQ(boxes()[1].icona, Dialogs::Icon::None);
    EXPECT_EQ(p.conta("Punti"), 0);
}

// The name picked has no extension, and the file compared is punti.csv, so the export appends
// ".csv".
TEST_F(ComandiFileTesto, EsportaIlFileColNomeFinitoInCsv) {
    RiempiEsempio(p);
    dialogs.chooseFile(QString::fromStdString(cartella.file("punti")));
    EsportaPuntiCsv(contesto(), nullptr);
    EXPECT_EQ(Byte(cartella.file("punti.csv")), Golden("punti.csv"));
    // Only the save picker and the closing message, because punti.csv did not exist yet and no
    // overwrite question is asked.
    ASSERT_EQ(dialogs.calls().size(), 2u);
    EXPECT_EQ(dialogs.calls()[0].kind, ScriptedDialogs::Kind::SaveFile);
    EXPECT_EQ(dialogs.calls()[0].request.filterDescription, "File CSV (*.CSV)");
    EXPECT_EQ(dialogs.calls()[0].request.initialName, "*.CSV");
    EXPECT_EQ(testi(), std::vector<std::string>{"Esportazione terminata"});
    EXPECT_EQ(boxes()[0].titolo, "Corvanel 3.1");

    struct Caso { FileRisultati file; const char* nome; };
    // Each result kind is saved under its own name and compared with the golden file of that name.
    for (const Caso& c : {Caso{FileRisultati::RischiCanc, "RischiCanc.csv"},
                          Caso{FileRisultati::RischiNonCanc, "RischiNonCanc.csv"},
                          Caso{FileRisultati::RischiIdrocarburi, "RischiIdrocarburi.csv"},
                          Caso{FileRisultati::CRA, "CRA.csv"}, Caso{FileRisultati::CRAIdrocarburi, "CRAIdrocarburi.csv"},
                          Caso{FileRisultati::HIFalda, "HIFalda.csv"}}) {
        dialogs.chooseFile(QString::fromStdString(cartella.file(c.nome)));
        EsportaRisultatiCsv(contesto(), nullptr, c.file);
        EXPECT_EQ(Byte(cartella.file(c.nome)), Golden(c.nome)) << c.nome;
    }
    // The name picked ends in .txt, yet the file compared is conc.csv: the extension chosen is
    // replaced, not kept.
    dialogs.chooseFile(QString::fromStdString(cartella.file("conc.txt")));
    EsportaConcentrazioniCsv(contesto(), nullptr);
    EXPECT_EQ(Byte(cartella.file("conc.csv")), Golden("concentrazioni.csv"));
}

// With no answer queued the overwrite question is refused and the old text stays; the second round
// answers Yes.
TEST_F(ComandiFileTesto, UnFileEsistenteSiSovrascriveSoloSeConfermato) {
    RiempiEsempio(p);
    const std::string vecchio = cartella.textFile("punti.CSV", "vecchio");
    dialogs.chooseFile(QString::fromStdString(vecchio));
    EsportaPuntiCsv(contesto(), nullptr);   // the overwrite question answered No
    EXPECT_EQ(Byte(vecchio), "vecchio");
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].testo, "File esistente, sovrascrivere?");
    EXPECT_EQ(boxes()[0].titolo, "Attenzione");

    dialogs.clear();
    dialogs.chooseFile(QString::fromStdString(vecchio));
    dialogs.answerNext(Dialogs::Answer::Yes);
    EsportaPuntiCsv(contesto(), nullptr);
    EXPECT_EQ(Byte(vecchio), Golden("punti.csv"));
    EXPECT_EQ(testi().back(), "Esportazione terminata");
}

// Nothing to export is told at once: no file to choose, no old file to overwrite.
TEST_F(ComandiFileTesto, NienteDaEsportareSiDicePrimaDellaSceltaDelFile) {
    struct Caso {
        const char* nome;
        std::function<void()> esporta;
    };
    // Zones without result rows: heads alone are nothing to export either.
    p.zone({"Z1"});
    // Each case runs with a fresh record and must show exactly one message, with no picker before
    // it.
    const Caso casi[] = {
        {"punti", [&] { EsportaPuntiCsv(contesto(), nullptr); }},
        {"RischiCanc", [&] { EsportaRisultatiCsv(contesto(), nullptr, FileRisultati::RischiCanc); }},
        {"HIFalda", [&] { EsportaRisultatiCsv(contesto(), nullptr, FileRisultati::HIFalda); }},
    };
    for (const Caso& c : casi) {
        dialogs.clear();
        c.esporta();
        ASSERT_EQ(dialogs.calls().size(), 1u) << c.nome;
        EXPECT_EQ(dialogs.calls()[0].kind, ScriptedDialogs::Kind::Message) << c.nome;
        EXPECT_EQ(testi(), std::vector<std::string>{"Non ci sono dati da esportare: nessun file è stato scritto"})
            << c.nome;
    }
}

// A file that cannot be written: the old file stays as it was.
TEST_F(ComandiFileTesto, QuandoNonSiScriveIlVecchioFileResta) {
    // One hydrocarbon result row for Z1, so the export has data and gets as far as writing.
    p.zone({"Z1"});
    RisultatoEsempio(p, "CRAIdrocarburi", "Z1", kIdA, "Sostanza 9001", {{"TipoCampione", "S"}});
    // The folder "manca" does not exist; the message names the path with ".csv" added, and the
    // export does not create the folder.
    const std::string altrove = cartella.file("manca/cra");
    dialogs.chooseFile(QString::fromStdString(altrove));
    EsportaRisultatiCsv(contesto(), nullptr, FileRisultati::CRAIdrocarburi);
    EXPECT_EQ(testi(), std::vector<std::string>{"Impossibile scrivere il file " + altrove +
                                                ".csv: la cartella o il file non esiste (un file già presente con "
                                                "questo nome resta com'era)"});
    EXPECT_FALSE(std::filesystem::exists(cartella.file("manca")));
}

// Another program holds the file whole: the cause in words, not SQLite's text and statement.
TEST_F(ComandiFileTesto, UnFileInUsoSiDiceAParoleENonSiScriveNiente) {
    RiempiEsempio(p);
    struct Caso { const char* lingua; const char* atteso; };
    for (const Caso& c : {Caso{"IT", "Esportazione non riuscita, nessun file è stato scritto: "
                                     "il file è in uso da un altro programma"},
                          Caso{"UK", "Export failed, no file has been written: "
                                     "the file is in use by another program"}}) {
        // The language is set on the shared state, and contesto() rebuilds the context, so each
        // pass runs in its own language.
        p.stato.Lingua = c.lingua;
        dialogs.clear();
        dialogs.chooseFile(QString::fromStdString(cartella.file("punti.csv")));
        {
            // The project's database is held under an exclusive lock only for this block, so the
            // next language starts unlocked.
            testsupport::FileBloccato altro(p.db(), p.percorso, testsupport::FileBloccato::Blocco::Esclusivo);
            EsportaPuntiCsv(contesto(), nullptr);
        }
        EXPECT_EQ(testi(), std::vector<std::string>{c.atteso});
        EXPECT_FALSE(std::filesystem::exists(cartella.file("punti.csv")));
    }
}

// Cancelling the concentrations export tells of the cancel, while the two hydrocarbon result
// exports show nothing at all.
TEST_F(ComandiFileTesto, UnaSceltaAnnullata) {
    RiempiEsempio(p);
    dialogs.cancelFile();
    EsportaConcentrazioniCsv(contesto(), nullptr);
    EXPECT_EQ(testi(), std::vector<std::string>{"Scelta del file annullata"});

    dialogs.clear();
    for (FileRisultati silenziosa : {FileRisultati::RischiIdrocarburi, FileRisultati::CRAIdrocarburi}) {
        dialogs.cancelFile();
        EsportaRisultatiCsv(contesto(), nullptr, silenziosa);
    }
    EXPECT_TRUE(dialogs.messages().empty());
}

// A stand-alone test on a UK project, with the context built by hand from the same parts the
// fixture uses.
TEST(ComandiFileTestoInglese, DomandeEConclusioniNellaLinguaDellUtente) {
    ProgettoScambio p("UK");
    RiempiEsempio(p);
    ScriptedDialogs dialogs;
    testsupport::TempFolder cartella;
    PrincipaleFinta principale;
    platform::component::ComponentRuntime componenti;
    const ContestoFinestra contesto{p.stato, dialogs, p.notifier, principale, p.modello, componenti, ""};
    const std::string vecchio = cartella.textFile("hi.csv", "x");
    dialogs.chooseFile(QString::fromStdString(vecchio));
    // Yes answers the overwrite question for the existing hi.csv, so the two boxes are the English
    // question and the English conclusion.
    dialogs.answerNext(Dialogs::Answer::Yes);
    EsportaRisultatiCsv(contesto, nullptr, FileRisultati::HIFalda);
    ASSERT_EQ(dialogs.messages().size(), 2u);
    EXPECT_EQ(dialogs.messages()[0].text, "File exists, overwrite?");
    EXPECT_EQ(dialogs.messages()[0].title, "Warning");
    EXPECT_EQ(dialogs.messages()[1].text, "Export completed");
    EXPECT_EQ(dialogs.messages()[1].title, "Corvanel 3.1");
    EXPECT_EQ(Byte(vecchio), Golden("HIFalda.csv"));   // the head stays Italian
}

}  // namespace
