#include "app/shell/CicloProgetto.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "ProgettoCon.h"
#include "support/TempFolder.h"
#include "app/common/ProgramState.h"
#include "support/RecordingNotifier.h"

using testsupport::TempFolder;
using testshell::progettoCon;
using testshell::righe;

namespace {

// Services that record which were called, against which file, and can be made to fail.
struct ServiziRegistrati {
    std::vector<std::string> chiamate;
    bool leggiFallisce = false;

    ServiziProgetto servizi() {
        return {
            [this](ProgramState& s, Notifier&) {
                chiamate.push_back("LeggiProgetto " + s.PercorsoProgetto);
                if (leggiFallisce)
                    throw std::runtime_error("lettura fallita");
            },
            [this](ProgramState& s, Notifier&) {
                chiamate.push_back("CalcolaRischi");
                s.RisultatoDisponibileRischiCanc = 1;
            },
            [this](ProgramState&, Notifier&) { chiamate.push_back("CalcolaHIFalda"); },
        };
    }
};

class CicloProgetto : public ::testing::Test {
protected:
    void SetUp() override {
        stato.Lingua = "IT";
        stato.ModoProgramma = "E";
        stato.FaseDiagramma = ProgramState::kFaseNessunProgetto;
        modello = cartella.copyOfTemplate("Corvanel31.mdb");
    }

    void segnaStatoDiProgetto() {
        stato.RisultatoDisponibileHIFalda = 1;
        stato.ZoneSelezionate[1] = 1;
        stato.PuntoCampioneScelto = "P1";
    }
    void attendiStatoDimenticato() {
        EXPECT_EQ(stato.RisultatoDisponibileHIFalda, 0);
        EXPECT_EQ(stato.ZoneSelezionate[1], 0);
        EXPECT_EQ(stato.PuntoCampioneScelto, "");
    }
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
    ASSERT_TRUE(CreaProgetto(stato, modello, nuovo, registro.servizi(), notifier).fatto());
    EXPECT_TRUE(stato.progettoAperto());
    EXPECT_EQ(stato.PercorsoProgetto, nuovo);
    EXPECT_EQ(stato.FaseDiagramma, 0);
    EXPECT_TRUE(notifier.menu.at("MenuDati"));
    EXPECT_FALSE(notifier.menu.at("MenuLivello1"));
    EXPECT_FALSE(notifier.menu.at("MenuContPunti"));
    attendiStatoDimenticato();
    EXPECT_EQ(righe(nuovo, "ElencoContaminanti"), righe(modello, "ElencoContaminanti"));

    segnaStatoDiProgetto();
    ChiudiProgetto(stato, notifier);
    attendiChiuso();
    attendiStatoDimenticato();

    ASSERT_TRUE(ControllaProgettoDaAprire(stato, nuovo).fatto());
    ASSERT_TRUE(ApriProgetto(stato, nuovo, registro.servizi(), notifier).fatto());
    EXPECT_EQ(stato.FaseDiagramma, 5);
    EXPECT_EQ(stato.PercorsoProgetto, nuovo);
    EXPECT_EQ(stato.RisultatoDisponibileRischiCanc, 1);
    for (const char* voce : {"MenuSalva", "MenuChiudi", "MenuDati", "MenuLivello1", "MenuRisultati"})
        EXPECT_TRUE(notifier.menu.at(voce)) << voce;
    EXPECT_EQ(registro.chiamate, (std::vector<std::string>{"LeggiProgetto " + nuovo, "LeggiProgetto " + nuovo,
                                                           "CalcolaRischi", "CalcolaHIFalda"}));
}

TEST_F(CicloProgetto, SimpleCaseRefusesProjectsBeyondOneZoneAndThreePoints) {
    struct Caso { int zone; int punti; bool apre; };
    stato.ModoProgramma = "S";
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

    const std::string testo = cartella.textFile("vecchio.mdb", "Standard Jet DB - not SQLite");
    const std::string vuoto = cartella.file("vuoto.mdb");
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
    EXPECT_NE(esito.messaggio.find("lettura fallita"), std::string::npos);
    EXPECT_NE(esito.messaggio.find("Nessun progetto è aperto"), std::string::npos);
    attendiChiuso();
    EXPECT_EQ(std::count(registro.chiamate.begin(), registro.chiamate.end(), "CalcolaRischi"), 0);
}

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

TEST_F(CicloProgetto, CreatingOverAnExistingFileReplacesIt) {
    const std::string file = progettoCon(cartella, "sito.mdb", 2, 2);
    ASSERT_TRUE(CreaProgetto(stato, modello, file, registro.servizi(), notifier).fatto());
    EXPECT_EQ(righe(file, "Zone"), 0);
}

TEST_F(CicloProgetto, CreatingOverTheTemplateIsRefused) {
    EXPECT_EQ(CreaProgetto(stato, modello, modello, registro.servizi(), notifier).stato, EsitoComando::Stato::Rifiutato);
    EXPECT_TRUE(std::filesystem::exists(modello));
}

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
    stato.FaseDiagramma = 3;
    const std::string copia = cartella.textFile("copia.mdb", "old content");

    ASSERT_TRUE(SalvaProgettoCome(stato, copia, registro.servizi(), notifier).fatto());
    EXPECT_EQ(stato.PercorsoProgetto, copia);
    EXPECT_EQ(stato.FaseDiagramma, 3);
    EXPECT_EQ(righe(copia, "Punti"), 2);

    stato.DatabaseProgetto.exec("DELETE FROM Punti");   // the next edit goes into the copy
    EXPECT_EQ(righe(copia, "Punti"), 0);
    EXPECT_EQ(righe(file, "Punti"), 2);
}

TEST_F(CicloProgetto, SavingWithNoProjectOpenTouchesNothing) {
    const std::string esistente = cartella.textFile("esistente.mdb", "keep me");
    EXPECT_EQ(SalvaProgettoCome(stato, esistente, registro.servizi(), notifier).stato, EsitoComando::Stato::Niente);
    EXPECT_TRUE(std::filesystem::exists(esistente));
}
