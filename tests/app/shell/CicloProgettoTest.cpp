/*
 * Drives the project commands (create, check before opening, open, save as, close) on real SQLite
 * files in a temporary folder. It checks the stage, open path, menu entries and cleared
 * per-project fields they leave in ProgramState. ServiziRegistrati stands in for the load and
 * compute steps and logs each call, so tests see which ran and in what order. Refusals must keep
 * the open project in place, while a failed load must end in the closed state. Some tests fork or
 * run death-test children to drop root or to kill a save midway.
 */
#include "app/shell/CicloProgetto.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "ProgettoCon.h"
#include "support/ConfigHome.h"
#include "support/TempFolder.h"
#include "app/common/ProgramState.h"
#include "support/RecordingNotifier.h"

using testsupport::TempFolder;
using testshell::progettoCon;
using testshell::righe;

namespace {

// Whether a copy on its way to `bersaglio` lies beside it, under the hidden name it is written
// under; with `fine`, a file of that copy whose name ends so (its journal).
bool copiaAccanto(const std::string& bersaglio, const std::string& fine = {}) {
    const std::filesystem::path percorso(bersaglio);
    // For bersaglio /d/p.mdb the prefix is ".p.mdb.", so any name such as .p.mdb.x matches; with
    // fine "-journal" it must also end so.
    const std::string inizio = "." + percorso.filename().string() + ".";
    // With an error_code, a missing folder gives an empty iteration instead of an exception.
    std::error_code ignorato;
    for (const auto& voce : std::filesystem::directory_iterator(percorso.parent_path(), ignorato))
        if (voce.path().filename().string().starts_with(inizio) && voce.path().filename().string().ends_with(fine))
            return true;
    return false;
}

// Services that record which were called, against which file, and can be made to fail.
struct ServiziRegistrati {
    std::vector<std::string> chiamate;
    bool leggiFallisce = false;

    ServiziProgetto servizi() {
        return {
            [this](ProgramState& s, Notifier&) {
                chiamate.push_back("LeggiProgetto " + s.PercorsoProgetto);
                // Throwing here makes the load fail, which ApriProgetto must report as Fallito and
                // follow with the closed state.
                if (leggiFallisce)
                    throw std::runtime_error("lettura fallita");
            },
            [this](ProgramState& s, Notifier&) {
                chiamate.push_back("CalcolaRischi");
                s.RisultatoDisponibileRischiCanc = 1;
            },
            [this](ProgramState&, Notifier&) { chiamate.push_back("CalcolaHIFalda"); },
            {},
        };
    }
};

class CicloProgetto : public ::testing::Test {
protected:
    void SetUp() override {
        stato.Lingua = "IT";
        // Any mode other than "S" is the complex case, which accepts projects of any size.
        stato.ModoProgramma = "E";
        stato.FaseDiagramma = ProgramState::kFaseNessunProgetto;
        // Each test gets its own template copy, so tests that write to it or chmod it leave the
        // built one alone.
        modello = cartella.copyOfTemplate("Corvanel31.mdb");
    }

    // Every per-project field gets a non-default value, so attendiStatoDimenticato can tell it was
    // reset.
    void segnaStatoDiProgetto() {
        stato.RisultatoDisponibileHIFalda = 1;
        stato.ZoneSelezionate[1] = 1;
        stato.PuntoCampioneScelto = "P1";
        stato.FormChiamante = "GRAFICI";
        stato.ZonaGrafici = 2;
        stato.ZonaRiepilogo = "Z2";
    }
    void attendiStatoDimenticato() {
        EXPECT_EQ(stato.RisultatoDisponibileHIFalda, 0);
        EXPECT_EQ(stato.ZoneSelezionate[1], 0);
        EXPECT_EQ(stato.PuntoCampioneScelto, "");
        EXPECT_EQ(stato.FormChiamante, "");
        EXPECT_EQ(stato.ZonaGrafici, 0);
        EXPECT_EQ(stato.ZonaRiepilogo, "");
    }
    // The menu entries are read from what notifier recorded when the commands switched them.
    void attendiChiuso() {
        EXPECT_FALSE(stato.progettoAperto());
        EXPECT_EQ(stato.PercorsoProgetto, "");
        EXPECT_EQ(stato.FaseDiagramma, 99);
        EXPECT_FALSE(notifier.menu.at("MenuSalva"));
        EXPECT_FALSE(notifier.menu.at("MenuChiudi"));
        EXPECT_FALSE(notifier.menu.at("MenuDati"));
    }

    TempFolder cartella;
    std::string modello;
    ProgramState stato;
    testsupport::RecordingNotifier notifier;
    ServiziRegistrati registro;
};

}  // namespace

TEST_F(CicloProgetto, CreateCloseOpenWalksTheStages) {
    const std::string nuovo = cartella.file("sito.mdb");
    segnaStatoDiProgetto();
    // Creating reaches stage 0 with only the data menu enabled and clears the per-project fields
    // set just before.
    ASSERT_TRUE(CreaProgetto(stato, modello, nuovo, registro.servizi(), notifier).fatto());
    EXPECT_TRUE(stato.progettoAperto());
    EXPECT_EQ(stato.PercorsoProgetto, nuovo);
    EXPECT_EQ(stato.FaseDiagramma, 0);
    EXPECT_TRUE(notifier.menu.at("MenuDati"));
    EXPECT_FALSE(notifier.menu.at("MenuLivello1"));
    EXPECT_FALSE(notifier.menu.at("MenuContPunti"));
    attendiStatoDimenticato();
    // The new file carries the template's contaminant list, showing it is a copy of the template.
    EXPECT_EQ(righe(nuovo, "ElencoContaminanti"), righe(modello, "ElencoContaminanti"));

    segnaStatoDiProgetto();
    ChiudiProgetto(stato, notifier);
    attendiChiuso();
    attendiStatoDimenticato();

    ASSERT_TRUE(ControllaProgettoDaAprire(stato, nuovo).fatto());
    segnaStatoDiProgetto();
    ASSERT_TRUE(ApriProgetto(stato, nuovo, registro.servizi(), notifier).fatto());
    EXPECT_EQ(stato.FaseDiagramma, 5);
    EXPECT_EQ(stato.PercorsoProgetto, nuovo);
    EXPECT_EQ(stato.FormChiamante, "");
    // Opening also clears the zone selection set just before.
    EXPECT_EQ(stato.ZoneSelezionate[1], 0);
    EXPECT_EQ(stato.RisultatoDisponibileRischiCanc, 1);
    for (const char* voce : {"MenuSalva", "MenuChiudi", "MenuDati", "MenuLivello1", "MenuRisultati"})
        EXPECT_TRUE(notifier.menu.at(voce)) << voce;
    // Create loads only; open loads, then computes risks and HI falda, so the log holds two
    // LeggiProgetto calls.
    EXPECT_EQ(registro.chiamate, (std::vector<std::string>{"LeggiProgetto " + nuovo, "LeggiProgetto " + nuovo,
                                                           "CalcolaRischi", "CalcolaHIFalda"}));
}

// Loading and recomputing a large project takes seconds: the opening tells each step done.
TEST_F(CicloProgetto, OpeningShowsItsProgressStepByStep) {
    // The progress goes into the log of the services, so the two come in their true order.
    struct AvanzamentoNelRegistro : testsupport::RecordingNotifier {
        explicit AvanzamentoNelRegistro(std::vector<std::string>& r) : registro(r) {}
        // Each advance appends the rendered text to the same vector the services log into, so
        // progress and service calls land in the order they happen.
        std::unique_ptr<platform::system::Progress> avanzamento(TestoAvanzamento testo) override {
            struct Passi : platform::system::Progress {
                Passi(TestoAvanzamento t, std::vector<std::string>& r) : testo(std::move(t)), registro(r) {}
                bool advance(int fatti, int totale) override {
                    registro.push_back(testo(fatti, totale));
                    return true;
                }
                TestoAvanzamento testo;
                std::vector<std::string>& registro;
            };
            return std::make_unique<Passi>(std::move(testo), registro);
        }
        std::vector<std::string>& registro;
    };
    const std::string file = cartella.copyOfTemplate("sito.mdb");
    struct Caso { const char* lingua; const char* passo; };
    for (const Caso& c : {Caso{"IT", "Apertura del progetto: passi completati "},
                          Caso{"UK", "Opening the project: steps done "}}) {
        stato.Lingua = c.lingua;
        // Cleared on each pass so the list holds only this language's opening.
        registro.chiamate.clear();
        AvanzamentoNelRegistro avvisi(registro.chiamate);
        ASSERT_TRUE(ApriProgetto(stato, file, registro.servizi(), avvisi).fatto());
        // The template holds no zone: six tables to read, no zone to compute.
        const std::string passo = c.passo;
        // With no zone the total stays 6: "0 of 6" before loading, then "6 of 6" after the load
        // and after each compute.
        const std::string di = stato.italiano() ? " di 6" : " of 6";
        EXPECT_EQ(registro.chiamate, (std::vector<std::string>{passo + "0" + di, "LeggiProgetto " + file,
                                                               passo + "6" + di, "CalcolaRischi", passo + "6" + di,
                                                               "CalcolaHIFalda", passo + "6" + di}))
            << c.lingua;
    }
}

TEST_F(CicloProgetto, SimpleCaseRefusesProjectsBeyondOneZoneAndThreePoints) {
    struct Caso { int zone; int punti; bool apre; };
    stato.ModoProgramma = "S";
    // With mode "S", 1 zone and 3 points opens, 1 and 4 or 2 and 0 are refused, and an empty
    // project opens.
    for (const Caso& c : {Caso{1, 3, true}, Caso{1, 4, false}, Caso{2, 0, false}, Caso{0, 0, true}}) {
        const std::string file = progettoCon(cartella, "p.mdb", c.zone, c.punti);
        const EsitoComando esito = ControllaProgettoDaAprire(stato, file);
        EXPECT_EQ(esito.fatto(), c.apre) << c.zone << " zones, " << c.punti << " points";
        if (!c.apre) {
            EXPECT_EQ(esito.stato, EsitoComando::Stato::Rifiutato);
            EXPECT_EQ(esito.messaggio, "Database creato in modalità Caso Complesso, passare alla modalità "
                                       "Complesso per aprire questo progetto");
        }
    }
}

TEST_F(CicloProgetto, ComplexCaseOpensAnySize) {
    const std::string file = progettoCon(cartella, "grande.mdb", 3, 7);
    EXPECT_TRUE(ControllaProgettoDaAprire(stato, file).fatto());
    stato.ModoProgramma = "s";   // not "S": still the complex case
    EXPECT_TRUE(ControllaProgettoDaAprire(stato, file).fatto());
}

TEST_F(CicloProgetto, AFileThatIsNoProjectIsRefusedAndTheOpenProjectStays) {
    const std::string aperto = cartella.file("aperto.mdb");
    ASSERT_TRUE(CreaProgetto(stato, modello, aperto, registro.servizi(), notifier).fatto());

    // Three non-projects: a text file, an SQLite file with no tables and a missing file; each
    // refusal must name the file.
    const std::string testo = cartella.textFile("vecchio.mdb", "Standard Jet DB - not SQLite");
    const std::string vuoto = cartella.file("vuoto.mdb");
    // CreateNew followed by close leaves a valid but empty database.
    platform::db::Database::open(vuoto, platform::db::Database::OpenMode::CreateNew).close();
    for (const std::string& file : {testo, vuoto, cartella.file("manca.mdb")}) {
        const EsitoComando esito = ControllaProgettoDaAprire(stato, file);
        EXPECT_EQ(esito.stato, EsitoComando::Stato::Rifiutato) << file;
        EXPECT_NE(esito.messaggio.find(file), std::string::npos) << esito.messaggio;
        EXPECT_EQ(ApriProgetto(stato, file, registro.servizi(), notifier).stato, EsitoComando::Stato::Rifiutato);
        EXPECT_TRUE(stato.progettoAperto());
        EXPECT_EQ(stato.PercorsoProgetto, aperto);
    }
}

TEST_F(CicloProgetto, AFailedLoadLeavesTheClosedState) {
    const std::string file = progettoCon(cartella, "p.mdb", 1, 1);
    registro.leggiFallisce = true;
    const EsitoComando esito = ApriProgetto(stato, file, registro.servizi(), notifier);
    EXPECT_EQ(esito.stato, EsitoComando::Stato::Fallito);
    // The raw exception text goes only to dettaglio; the message tells the user that no project is
    // open.
    EXPECT_EQ(esito.messaggio.find("lettura fallita"), std::string::npos);
    EXPECT_EQ(esito.dettaglio, "lettura fallita");
    EXPECT_NE(esito.messaggio.find("Nessun progetto è aperto"), std::string::npos);
    attendiChiuso();
    // Nothing is computed once the load has thrown.
    EXPECT_EQ(std::count(registro.chiamate.begin(), registro.chiamate.end(), "CalcolaRischi"), 0);
}

// The template is checked before the open project is closed, so a missing one refuses without
// creating the target or closing anything.
TEST_F(CicloProgetto, AMissingTemplateRefusesBeforeTheOpenProjectIsLeft) {
    const std::string aperto = cartella.file("aperto.mdb");
    ASSERT_TRUE(CreaProgetto(stato, modello, aperto, registro.servizi(), notifier).fatto());
    const std::string manca = cartella.file("nessun-modello.mdb");
    EXPECT_EQ(ControllaModello(stato, manca).stato, EsitoComando::Stato::Rifiutato);
    EXPECT_EQ(CreaProgetto(stato, manca, cartella.file("nuovo.mdb"), registro.servizi(), notifier).stato,
              EsitoComando::Stato::Rifiutato);
    EXPECT_EQ(stato.PercorsoProgetto, aperto);
    EXPECT_TRUE(stato.progettoAperto());
    EXPECT_FALSE(std::filesystem::exists(cartella.file("nuovo.mdb")));
}

// The old file held two zones; the template's empty Zone table after creating shows it was
// replaced, not merged.
TEST_F(CicloProgetto, CreatingOverAnExistingFileReplacesIt) {
    const std::string file = progettoCon(cartella, "sito.mdb", 2, 2);
    ASSERT_TRUE(CreaProgetto(stato, modello, file, registro.servizi(), notifier).fatto());
    EXPECT_EQ(righe(file, "Zone"), 0);
}

TEST_F(CicloProgetto, CreatingOverTheTemplateIsRefused) {
    EXPECT_EQ(CreaProgetto(stato, modello, modello, registro.servizi(), notifier).stato, EsitoComando::Stato::Rifiutato);
    EXPECT_TRUE(std::filesystem::exists(modello));
}

// Paths that differ as text but lead to the open file through "sub/.." or "./" count as the same
// file: saving returns Niente and the rows stay.
TEST_F(CicloProgetto, SavingOntoTheOpenFileDoesNothing) {
    const std::string file = progettoCon(cartella, "sito.mdb", 1, 2);
    ASSERT_TRUE(ApriProgetto(stato, file, registro.servizi(), notifier).fatto());
    std::filesystem::create_directory(cartella.file("sub"));
    for (const std::string& stesso : {file, cartella.file("sub/../sito.mdb"), cartella.file("./sito.mdb")}) {
        EXPECT_EQ(SalvaProgettoCome(stato, stesso, registro.servizi(), notifier).stato, EsitoComando::Stato::Niente);
        EXPECT_EQ(stato.PercorsoProgetto, file);
        EXPECT_TRUE(stato.progettoAperto());
        EXPECT_EQ(righe(file, "Punti"), 2);
    }
}

TEST_F(CicloProgetto, SavingAsGoesOnWithTheCopyAtTheSameStage) {
    const std::string file = progettoCon(cartella, "sito.mdb", 1, 2);
    ASSERT_TRUE(ApriProgetto(stato, file, registro.servizi(), notifier).fatto());
    // A stage set by hand must carry over to the copy unchanged.
    stato.FaseDiagramma = 3;
    // The target exists as plain text; saving replaces it with a whole database.
    const std::string copia = cartella.textFile("copia.mdb", "old content");

    ASSERT_TRUE(SalvaProgettoCome(stato, copia, registro.servizi(), notifier).fatto());
    EXPECT_EQ(stato.PercorsoProgetto, copia);
    EXPECT_EQ(stato.FaseDiagramma, 3);
    EXPECT_EQ(righe(copia, "Punti"), 2);

    // The project's connection now points at the copy, so this delete lands there and the original
    // keeps its two points.
    stato.DatabaseProgetto.exec("DELETE FROM Punti");   // the next edit goes into the copy
    EXPECT_EQ(righe(copia, "Punti"), 0);
    EXPECT_EQ(righe(file, "Punti"), 2);
}

// With no project open, save-as returns Niente and leaves an existing target in place.
TEST_F(CicloProgetto, SavingWithNoProjectOpenTouchesNothing) {
    const std::string esistente = cartella.textFile("esistente.mdb", "keep me");
    EXPECT_EQ(SalvaProgettoCome(stato, esistente, registro.servizi(), notifier).stato, EsitoComando::Stato::Niente);
    EXPECT_TRUE(std::filesystem::exists(esistente));
}

namespace {

// The whole file as bytes, compared to show a file was left unchanged.
std::string contenuto(const std::string& percorso) {
    std::ifstream in(percorso, std::ios::binary);
    std::ostringstream testo;
    testo << in.rdbuf();
    return testo.str();
}

// Root writes through any permission: the checks of permissions run as an ordinary user.
void comeUtenteComune() {
    // If switching user fails the child exits with 3, which the death tests' expected exit code 0
    // reports as a failure.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
        _exit(3);
}

}  // namespace

TEST_F(CicloProgetto, NoCommandTakesATemplateForAProject) {
    const std::string installato = cartella.copyOfTemplate("installato.mdb");
    // Both the installed template and the test's copy are listed in FileModello, so each must be
    // refused as a target.
    stato.FileModello = {installato, modello};
    const std::string aperto = progettoCon(cartella, "aperto.mdb", 1, 2);
    ASSERT_TRUE(ApriProgetto(stato, aperto, registro.servizi(), notifier).fatto());
    const std::string primaInstallato = contenuto(installato);
    const std::string primaCopia = contenuto(modello);

    std::filesystem::create_directory(cartella.file("sub"));
    // The third target reaches the installed template through "sub/..", so the commands must
    // compare resolved paths.
    for (const std::string& bersaglio : {installato, modello, cartella.file("sub/../installato.mdb")}) {
        // Creating needs a source other than the target: when the target is the installed
        // template, the copy is the source.
        const std::vector<std::pair<const char*, EsitoComando>> esiti = {
            {"nuovo", CreaProgetto(stato, installato == bersaglio ? modello : installato, bersaglio,
                                   registro.servizi(), notifier)},
            {"controllo apri", ControllaProgettoDaAprire(stato, bersaglio)},
            {"apri", ApriProgetto(stato, bersaglio, registro.servizi(), notifier)},
            {"salva", SalvaProgettoCome(stato, bersaglio, registro.servizi(), notifier)},
        };
        for (const auto& [comando, esito] : esiti) {
            EXPECT_EQ(esito.stato, EsitoComando::Stato::Rifiutato) << comando << " " << bersaglio;
            // Each refusal names the template as its cause.
            EXPECT_NE(esito.messaggio.find("modello"), std::string::npos) << esito.messaggio;
        }
        EXPECT_EQ(stato.PercorsoProgetto, aperto);
        EXPECT_TRUE(stato.progettoAperto());
    }
    EXPECT_EQ(contenuto(installato), primaInstallato);
    EXPECT_EQ(contenuto(modello), primaCopia);
}

TEST_F(CicloProgetto, AFailedSaveLeavesTheExistingFileAndNoTemporaryOne) {
    const std::string aperto = progettoCon(cartella, "aperto.mdb", 1, 2);
    ASSERT_TRUE(ApriProgetto(stato, aperto, registro.servizi(), notifier).fatto());
    // A folder under the target name: the finished copy cannot take its place.
    const std::string bersaglio = cartella.file("vecchio.mdb");
    // A folder under the target name makes the final replace fail after the hidden copy has been
    // written.
    std::filesystem::create_directory(bersaglio);
    cartella.textFile("vecchio.mdb/dentro.txt", "keep me");

    const EsitoComando esito = SalvaProgettoCome(stato, bersaglio, registro.servizi(), notifier);
    EXPECT_EQ(esito.stato, EsitoComando::Stato::Rifiutato);
    // dettaglio keeps the system's error text.
    EXPECT_FALSE(esito.dettaglio.empty());
    EXPECT_EQ(contenuto(cartella.file("vecchio.mdb/dentro.txt")), "keep me");
    // The hidden copy written beside the target must be removed after the failure.
    EXPECT_FALSE(copiaAccanto(bersaglio));
    EXPECT_EQ(stato.PercorsoProgetto, aperto);
    EXPECT_TRUE(stato.progettoAperto());
}

TEST_F(CicloProgetto, ASaveKilledDuringTheCopyLeavesTheOldFileWholeAndTheNextSaveTakesAwayItsCopy) {
    const testsupport::ConfigHome impostazioni;
    // A project large enough that its copy takes a while.
    const std::string aperto = progettoCon(cartella, "grande.mdb", 1, 1);
    {
        // 600 blobs of 100000 zero bytes make about 60000000 bytes, so the copy lasts long enough
        // to be caught.
        auto db = platform::db::Database::open(aperto);
        db.exec("CREATE TABLE Zavorra (Dati BLOB)");
        platform::db::Transaction tx(db);
        for (int i = 0; i < 600; ++i)
            db.exec("INSERT INTO Zavorra VALUES (zeroblob(100000))");
        tx.commit();
    }
    const std::string vecchio = progettoCon(cartella, "vecchio.mdb", 1, 3);
    const std::string prima = contenuto(vecchio);

    // The save runs in a forked child so it can be killed mid-copy; the child uses its own
    // ProgramState and empty services.
    const pid_t figlio = fork();
    ASSERT_GE(figlio, 0);
    if (figlio == 0) {
        ProgramState suo;
        suo.Lingua = "IT";
        testsupport::RecordingNotifier suoNotifier;
        ServiziProgetto nessuno;
        // Exit 2 marks a failed opening; the wait below then ends without a journal seen.
        if (!ApriProgetto(suo, aperto, nessuno, suoNotifier).fatto())
            _exit(2);
        SalvaProgettoCome(suo, vecchio, nessuno, suoNotifier);
        _exit(0);
    }
    // Looked for until seen or the child has ended, however long a loaded machine takes to
    // get the copy going.
    bool visto = false;
    bool finito = false;
    int stato_figlio = 0;
    while (!visto && !finito) {
        // The hidden copy's journal exists only while that copy is being written, so seeing it
        // means the child is mid-copy.
        visto = copiaAccanto(vecchio, "-journal");
        // With WNOHANG, waitpid returns the child's pid only once it has ended, filling
        // stato_figlio.
        finito = !visto && waitpid(figlio, &stato_figlio, WNOHANG) == figlio;
        if (!visto && !finito)
            usleep(50);
    }
    if (!finito) {
        kill(figlio, SIGKILL);
        waitpid(figlio, &stato_figlio, 0);
    }
    ASSERT_TRUE(visto) << "the copy ended before it was seen";
    // The child must have been ended by the signal, not have exited by itself.
    ASSERT_TRUE(WIFSIGNALED(stato_figlio));
    // The old target is byte for byte as before: the killed copy never took its place.
    EXPECT_EQ(contenuto(vecchio), prima);
    EXPECT_EQ(righe(vecchio, "Punti"), 3);
    // The killed copy's journal stays behind beside the target.
    ASSERT_TRUE(copiaAccanto(vecchio, "-journal"));

    ASSERT_TRUE(ApriProgetto(stato, aperto, registro.servizi(), notifier).fatto());
    // This save must clear the leftover hidden copy and its journal and write the one-point
    // project.
    ASSERT_TRUE(SalvaProgettoCome(stato, vecchio, registro.servizi(), notifier).fatto());
    EXPECT_FALSE(copiaAccanto(vecchio)) << "the stopped copy and its journal are gone";
    EXPECT_EQ(righe(vecchio, "Punti"), 1);
}

TEST_F(CicloProgetto, AProjectThatCannotBeWrittenIsRefusedAndTheOpenOneStays) {
    const std::string aperto = progettoCon(cartella, "aperto.mdb", 1, 2);
    const std::string bloccato = progettoCon(cartella, "bloccato.mdb", 1, 1);
    // The folder is opened to all so the unprivileged child can write journals beside the files;
    // only bloccato is read-only.
    chmod(cartella.path().c_str(), 0777);
    chmod(aperto.c_str(), 0666);
    chmod(bloccato.c_str(), 0444);
    // EXPECT_EXIT runs the block in a child, so dropping privileges there leaves the other tests
    // as they were.
    EXPECT_EXIT(
        {
            comeUtenteComune();
            ServiziRegistrati suoi;
            if (!ApriProgetto(stato, aperto, suoi.servizi(), notifier).fatto())
                _exit(2);
            const EsitoComando controllo = ControllaProgettoDaAprire(stato, bloccato);
            const EsitoComando esito = ApriProgetto(stato, bloccato, suoi.servizi(), notifier);
            const bool bene = controllo.stato == EsitoComando::Stato::Rifiutato &&
                              esito.stato == EsitoComando::Stato::Rifiutato &&
                              esito.messaggio.find("mancano i permessi di scrittura") != std::string::npos &&
                              stato.PercorsoProgetto == aperto && stato.progettoAperto() &&
                              suoi.chiamate.size() == 3;   // only the first opening loaded and computed
            _exit(bene ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    // Back in the parent, the read-only project still holds its single point.
    EXPECT_EQ(righe(bloccato, "Punti"), 1);
}

TEST_F(CicloProgetto, ANewProjectIntoAClosedFolderIsRefusedBeforeAnythingCloses) {
    const std::string aperto = progettoCon(cartella, "aperto.mdb", 1, 2);
    const std::string chiusa = cartella.file("chiusa");
    std::filesystem::create_directory(chiusa);
    chmod(cartella.path().c_str(), 0777);
    // 0555 lets the subfolder be read but not written, so no new file can be made inside.
    chmod(chiusa.c_str(), 0555);
    chmod(aperto.c_str(), 0666);
    chmod(modello.c_str(), 0666);
    // The destination check alone must refuse, and CreaProgetto must refuse before closing the
    // open project.
    EXPECT_EXIT(
        {
            comeUtenteComune();
            if (!ApriProgetto(stato, aperto, registro.servizi(), notifier).fatto())
                _exit(2);
            const EsitoComando controllo = ControllaDestinazione(stato, chiusa + "/nuovo.mdb");
            const EsitoComando esito =
                CreaProgetto(stato, modello, chiusa + "/nuovo.mdb", registro.servizi(), notifier);
            const bool bene = controllo.stato == EsitoComando::Stato::Rifiutato &&
                              esito.stato == EsitoComando::Stato::Rifiutato &&
                              esito.messaggio.find("mancano i permessi di scrittura") != std::string::npos &&
                              esito.messaggio.find("Il progetto corrente resta aperto") != std::string::npos &&
                              stato.PercorsoProgetto == aperto && stato.progettoAperto();
            _exit(bene ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(CicloProgetto, MessagesNameTheCauseInWordsAndKeepTheTechnicalTextAsDetail) {
    const std::string testo = cartella.textFile("vecchio.mdb", "Standard Jet DB - not SQLite");
    const EsitoComando esito = ControllaProgettoDaAprire(stato, testo);
    EXPECT_EQ(esito.messaggio, "Il file " + testo + " non è un database di progetto di Corvanel.");
    // dettaglio keeps the technical text while the message names the cause in words.
    EXPECT_NE(esito.dettaglio.find("SQLite"), std::string::npos) << esito.dettaglio;

    // A path through folders that do not exist gives the missing folder or file cause.
    const EsitoComando manca = ControllaDestinazione(stato, cartella.file("non/esiste/nuovo.mdb"));
    EXPECT_EQ(manca.messaggio, "Impossibile scrivere il progetto " + cartella.file("non/esiste/nuovo.mdb") +
                                   ": la cartella o il file non esiste.");
    EXPECT_FALSE(manca.dettaglio.empty());
}

// A project another program holds whole is not "not a project": the refusal names the cause, and
// the open project stays.
TEST_F(CicloProgetto, OpeningAProjectAnotherProgramHoldsSaysItIsInUse) {
    const std::string aperto = progettoCon(cartella, "aperto.mdb", 1, 1);
    const std::string tenuto = progettoCon(cartella, "tenuto.mdb", 1, 2);
    ASSERT_TRUE(ApriProgetto(stato, aperto, registro.servizi(), notifier).fatto());
    auto altro = platform::db::Database::open(tenuto);
    // BEGIN EXCLUSIVE on a second connection locks the file against both reading and writing.
    altro.execute("BEGIN EXCLUSIVE");
    struct Caso { const char* lingua; bool controllo; std::string atteso; };
    for (const Caso& c :
         {Caso{"IT", true, "Impossibile aprire il progetto " + tenuto +
                               ": il file è in uso da un altro programma.\nIl progetto corrente resta aperto."},
          Caso{"UK", false, "The project " + tenuto +
                                " could not be opened: the file is in use by another program.\n"
                                "The current project stays open."}}) {
        stato.Lingua = c.lingua;
        const EsitoComando esito = c.controllo ? ControllaProgettoDaAprire(stato, tenuto)
                                               : ApriProgetto(stato, tenuto, registro.servizi(), notifier);
        EXPECT_EQ(esito.stato, EsitoComando::Stato::Rifiutato);
        EXPECT_EQ(esito.messaggio, c.atteso);
        // dettaglio keeps the raw library text, which mentions the lock.
        EXPECT_NE(esito.dettaglio.find("locked"), std::string::npos) << esito.dettaglio;
        EXPECT_EQ(stato.PercorsoProgetto, aperto);
        EXPECT_TRUE(stato.progettoAperto());
    }
    // Releasing the lock shows both points still there: the refused opening changed nothing.
    altro.execute("ROLLBACK");
    EXPECT_EQ(righe(tenuto, "Punti"), 2);
}

// Save-as reads the open project: when another program holds that one, it is the file named.
TEST_F(CicloProgetto, SavingAsWhileAnotherProgramHoldsTheOpenProjectNamesIt) {
    const std::string aperto = progettoCon(cartella, "aperto.mdb", 1, 2);
    ASSERT_TRUE(ApriProgetto(stato, aperto, registro.servizi(), notifier).fatto());
    const std::string bersaglio = cartella.file("copia.mdb");
    auto altro = platform::db::Database::open(aperto);
    altro.execute("BEGIN EXCLUSIVE");
    // A 50 ms busy timeout on the project's connection keeps each read of the locked file from
    // waiting long.
    sqlite3_busy_timeout(stato.DatabaseProgetto.handle(), 50);
    struct Caso { const char* lingua; std::string atteso; };
    for (const Caso& c : {Caso{"IT", "Impossibile salvare il progetto come " + bersaglio + ": il file " + aperto +
                                         " è in uso da un altro programma.\nIl progetto corrente resta aperto."},
                          Caso{"UK", "The project could not be saved as " + bersaglio + ": the file " + aperto +
                                         " is in use by another program.\nThe current project stays open."}}) {
        stato.Lingua = c.lingua;
        const EsitoComando esito = SalvaProgettoCome(stato, bersaglio, registro.servizi(), notifier);
        EXPECT_EQ(esito.stato, EsitoComando::Stato::Rifiutato);
        EXPECT_EQ(esito.messaggio, c.atteso);
        // The target is never created when the source cannot be read.
        EXPECT_FALSE(std::filesystem::exists(bersaglio));
        EXPECT_EQ(stato.PercorsoProgetto, aperto);
    }
    altro.execute("ROLLBACK");
}

// A refusal says the current project stays open only when there is one.
TEST_F(CicloProgetto, ARefusalSaysTheProjectStaysOpenOnlyWhenOneIs) {
    const std::string aperto = progettoCon(cartella, "aperto.mdb", 1, 1);
    const std::string bloccato = progettoCon(cartella, "bloccato.mdb", 1, 1);
    const std::string manca = cartella.file("non/esiste/nuovo.mdb");
    chmod(cartella.path().c_str(), 0777);
    chmod(aperto.c_str(), 0666);
    chmod(bloccato.c_str(), 0444);
    // Run as an ordinary user so the read-only bloccato is refused for writing.
    EXPECT_EXIT(
        {
            comeUtenteComune();
            struct Caso { const char* lingua; bool conProgetto; const char* coda; };
            bool bene = true;
            for (const Caso& c : {Caso{"IT", false, "."}, Caso{"UK", false, "."},
                                  Caso{"IT", true, ".\nIl progetto corrente resta aperto."},
                                  Caso{"UK", true, ".\nThe current project stays open."}}) {
                // The first two cases run with no project open; the third opens one, which stays
                // open for the fourth.
                stato.Lingua = c.lingua;
                if (c.conProgetto && !stato.progettoAperto() &&
                    !ApriProgetto(stato, aperto, registro.servizi(), notifier).fatto())
                    _exit(2);
                for (const EsitoComando& esito : {ControllaProgettoDaAprire(stato, bloccato),
                                                  ApriProgetto(stato, bloccato, registro.servizi(), notifier),
                                                  ControllaDestinazione(stato, manca)}) {
                    const std::string& m = esito.messaggio;
                    const std::string coda = c.coda;
                    const bool finisce =
                        m.size() > coda.size() && m.compare(m.size() - coda.size(), coda.size(), coda) == 0;
                    const bool dice = m.find("resta aperto") != std::string::npos ||
                                      m.find("stays open") != std::string::npos;
                    bene = bene && esito.stato == EsitoComando::Stato::Rifiutato && finisce && dice == c.conProgetto;
                    // Mismatches go to stderr because only the exit code leaves the child.
                    if (!finisce || dice != c.conProgetto)
                        fprintf(stderr, "%s | %s\n", c.lingua, m.c_str());
                }
            }
            _exit(bene ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

namespace {

// Every table of a project file, its rows in storage order as text.
std::map<std::string, std::string> tutteLeTabelle(const std::string& percorso) {
    auto db = platform::db::Database::open(percorso);
    std::map<std::string, std::string> tabelle;
    for (const std::string& tabella : db.tableNames()) {
        std::string& testo = tabelle[tabella];
        sqlite3_stmt* righe = nullptr;
        // Rows are read in storage order without ORDER BY, each value as text, so two files match
        // only with the same rows in the same order.
        sqlite3_prepare_v2(db.handle(), ("SELECT * FROM " + platform::db::quote(tabella)).c_str(), -1, &righe,
                           nullptr);
        while (sqlite3_step(righe) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(righe); ++c) {
                const auto* valore = sqlite3_column_text(righe, c);
                // NULL is written as <null> so it differs from an empty string.
                testo += valore ? reinterpret_cast<const char*>(valore) : "<null>";
                testo += '|';
            }
            testo += '\n';
        }
        sqlite3_finalize(righe);
    }
    return tabelle;
}

// The tables that differ, by name: the rows themselves are too long to read in a failure.
std::vector<std::string> tabelleDiverse(const std::map<std::string, std::string>& a,
                                        const std::map<std::string, std::string>& b) {
    // A table whose text differs, or that is in only one map, is listed once by name; one only in
    // b is added by the second loop.
    std::vector<std::string> diverse;
    for (const auto& [nome, righe] : a)
        if (!b.count(nome) || b.at(nome) != righe)
            diverse.push_back(nome);
    for (const auto& [nome, righe] : b)
        if (!a.count(nome))
            diverse.push_back(nome);
    return diverse;
}

std::string verificaIntegrita(const std::string& percorso) {
    auto db = platform::db::Database::open(percorso);
    // integrity_check returns the single row "ok" for a sound file.
    return db.scalar("PRAGMA integrity_check").toText();
}

// What a program killed in the middle of its work leaves beside `percorso`: a hot rollback
// journal (its changes partly written into the file) or a WAL not yet copied back.
enum class Avanzo { Journal, Wal };

void lasciaAvanzo(const std::string& percorso, Avanzo avanzo) {
    // The child ends with _exit without closing the database, so the WAL is left unmerged or the
    // open transaction leaves a hot journal.
    const pid_t figlio = fork();
    if (figlio == 0) {
        auto db = platform::db::Database::open(percorso);
        if (avanzo == Avanzo::Wal) {
            db.scalar("PRAGMA journal_mode = WAL");
            db.exec("DELETE FROM Zone");
            db.exec("INSERT INTO Zone (CodiceCatastale, Destinazione, SelDest) VALUES ('W9', 'R', 'R')");
        } else {
            // A two-page cache forces changed pages into the file before commit, so the file is
            // partly changed and the journal hot.
            db.exec("PRAGMA cache_size = 2");
            db.exec("BEGIN");
            db.exec("DELETE FROM Zone");
            db.exec("CREATE TABLE Zavorra (Dati BLOB)");
            // 40 blobs of 20000 bytes, 800000 bytes in all, far exceed that cache.
            for (int i = 0; i < 40; ++i)
                db.exec("INSERT INTO Zavorra VALUES (zeroblob(20000))");
        }
        _exit(0);
    }
    int esito = 0;
    waitpid(figlio, &esito, 0);
    // The child must exit normally, and the side file must exist, or the case was never set up.
    ASSERT_TRUE(WIFEXITED(esito) && WEXITSTATUS(esito) == 0);
    ASSERT_TRUE(std::filesystem::exists(percorso + (avanzo == Avanzo::Wal ? "-wal" : "-journal")));
}

}  // namespace

// The file replaced must take nothing from what a dead writer left beside it.
TEST_F(CicloProgetto, SaveAsAndNewProjectOverAFileWithALeftoverJournalGiveExactlyTheCopy) {
    const std::string aperto = progettoCon(cartella, "aperto.mdb", 1, 2);
    {
        auto db = platform::db::Database::open(aperto);
        // One extra row marks the source, so the saved copy can be told apart from the template.
        db.exec("INSERT INTO ContaminantiSelezionati (CodiceCatastaleZona, CodicePunto, IDContaminante) VALUES ('Z1', 'P1', 3)");
    }
    const auto attesoSalvato = tutteLeTabelle(aperto);
    const auto attesoNuovo = tutteLeTabelle(modello);
    for (const Avanzo avanzo : {Avanzo::Journal, Avanzo::Wal}) {
        for (const bool nuovo : {false, true}) {
            SCOPED_TRACE(std::string(avanzo == Avanzo::Wal ? "wal" : "journal") + (nuovo ? " nuovo" : " salva"));
            ASSERT_TRUE(ApriProgetto(stato, aperto, registro.servizi(), notifier).fatto());
            // The target gets three zones and its own extra row, differing from both expected
            // results.
            const std::string bersaglio = progettoCon(cartella, "vecchio.mdb", 3, 2);
            {
                auto db = platform::db::Database::open(bersaglio);
                db.exec("INSERT INTO ContaminantiSelezionati (CodiceCatastaleZona, CodicePunto, IDContaminante) VALUES ('Z2', 'P2', 9)");
            }
            lasciaAvanzo(bersaglio, avanzo);

            const EsitoComando esito = nuovo ? CreaProgetto(stato, modello, bersaglio, registro.servizi(), notifier)
                                             : SalvaProgettoCome(stato, bersaglio, registro.servizi(), notifier);
            ASSERT_TRUE(esito.fatto()) << esito.messaggio;
            // Closed first so the comparison reads the file with the project's connection gone.
            ChiudiProgetto(stato, notifier);
            // An empty list means every table matches; anything taken from the leftover journal or
            // WAL would show up as a differing table.
            EXPECT_EQ(tabelleDiverse(tutteLeTabelle(bersaglio), nuovo ? attesoNuovo : attesoSalvato),
                      std::vector<std::string>{});
            EXPECT_EQ(verificaIntegrita(bersaglio), "ok");
            // Side files are removed so the next case starts from a clean folder.
            for (const char* accanto : {"-journal", "-wal", "-shm"})
                std::filesystem::remove(bersaglio + accanto);
        }
    }
}

TEST_F(CicloProgetto, AFileAnotherProgramHoldsIsNeitherSavedOverNorMadeNew) {
    const std::string aperto = progettoCon(cartella, "aperto.mdb", 1, 2);
    ASSERT_TRUE(ApriProgetto(stato, aperto, registro.servizi(), notifier).fatto());
    struct Caso { const char* nome; const char* modo; const char* inizio; const char* lavoro; const char* accanto; };
    // Two ways another connection holds the target: a write transaction with a live rollback
    // journal, and a read transaction in WAL mode with a live WAL.
    for (const Caso& c : {Caso{"writing, live journal", "DELETE", "BEGIN IMMEDIATE", "DELETE FROM Punti", "-journal"},
                          Caso{"reading, live WAL", "WAL", "BEGIN", "SELECT COUNT(*) FROM Punti", "-wal"}}) {
        SCOPED_TRACE(c.nome);
        const std::string bersaglio = progettoCon(cartella, std::string("vecchio-") + c.modo + ".mdb", 3, 2);
        auto altro = platform::db::Database::open(bersaglio);
        altro.scalar(std::string("PRAGMA journal_mode = ") + c.modo);
        // Written before the transaction, so in WAL mode the -wal file is already non-empty.
        altro.execute("INSERT INTO Zone (CodiceCatastale) VALUES ('Z9')");
        altro.execute(c.inizio);
        altro.scalar(c.lavoro);
        const std::string prima = contenuto(bersaglio);
        const std::string primaAccanto = contenuto(bersaglio + c.accanto);
        ASSERT_FALSE(primaAccanto.empty());

        for (const bool nuovo : {false, true}) {
            const EsitoComando esito = nuovo ? CreaProgetto(stato, modello, bersaglio, registro.servizi(), notifier)
                                             : SalvaProgettoCome(stato, bersaglio, registro.servizi(), notifier);
            EXPECT_EQ(esito.stato, EsitoComando::Stato::Rifiutato) << nuovo;
            EXPECT_NE(esito.messaggio.find("in uso da un altro programma"), std::string::npos) << esito.messaggio;
            // Target and side file must stay byte-identical through both refusals.
            EXPECT_TRUE(contenuto(bersaglio) == prima);   // bytes: too long to print
            EXPECT_TRUE(contenuto(bersaglio + c.accanto) == primaAccanto);
            EXPECT_FALSE(copiaAccanto(bersaglio));
            EXPECT_EQ(stato.PercorsoProgetto, aperto);
            EXPECT_TRUE(stato.progettoAperto());
        }
        altro.execute("ROLLBACK");
        // After the rollback the held connection still sees both points: neither refused command
        // wrote into the file.
        EXPECT_EQ(altro.scalar("SELECT COUNT(*) FROM Punti").toInt(), 2);
    }
}
