#include "app/shell/CicloProgetto.h"

#include <exception>
#include <filesystem>
#include <system_error>

#include "app/common/Notifier.h"
#include "app/common/ProgramState.h"
#include "app/common/VociMenu.h"
#include "app/shell/NomiFile.h"
#include "app/shell/TestiShell.h"
#include "platform/db/Database.h"

namespace db = platform::db;
namespace fs = std::filesystem;

namespace {

EsitoComando rifiuto(std::string messaggio) { return {EsitoComando::Stato::Rifiutato, std::move(messaggio)}; }

// The switch failed after the old connection was let go: fall back to the closed state.
EsitoComando fallitoSenzaProgetto(ProgramState& stato, Notifier& notifier, const std::string& percorso,
                                  const std::string& dettaglio) {
    ChiudiProgetto(stato, notifier);
    return {EsitoComando::Stato::Fallito,
            Testo(TestoShell::ErroreProgettoChiuso, stato.italiano(), {percorso, dettaglio})};
}

void esegui(const ServiziProgetto::Operazione& operazione, ProgramState& stato, Notifier& notifier) {
    if (operazione)
        operazione(stato, notifier);
}

bool esiste(const std::string& percorso) {
    std::error_code errore;
    return fs::exists(percorso, errore);
}

bool rimuovi(const std::string& percorso, std::string& dettaglio) {
    std::error_code errore;
    fs::remove(percorso, errore);
    if (errore)
        dettaglio = errore.message();
    return !errore;
}

// Opens the new file as the project and reloads the model; the caller has let
// the old connection go or hands it over here.
bool apriComeProgetto(ProgramState& stato, const std::string& percorso, const ServiziProgetto& servizi,
                      Notifier& notifier, std::string& dettaglio) {
    try {
        db::Database nuovo = db::Database::open(percorso, db::Database::OpenMode::ExistingProject);
        stato.DatabaseProgetto = std::move(nuovo);
        stato.PercorsoProgetto = percorso;
        esegui(servizi.LeggiProgetto, stato, notifier);
        return true;
    } catch (const std::exception& e) {
        dettaglio = e.what();
        return false;
    }
}

}  // namespace

EsitoComando ControllaModello(const ProgramState& stato, const std::string& percorsoModello) {
    try {
        db::Database::open(percorsoModello, db::Database::OpenMode::ExistingProject);
        return {};
    } catch (const std::exception& e) {
        return rifiuto(Testo(TestoShell::ErroreModello, stato.italiano(), {e.what()}));
    }
}

EsitoComando ControllaProgettoDaAprire(const ProgramState& stato, const std::string& percorso) {
    if (!esiste(percorso))
        return rifiuto(Testo(TestoShell::ErroreFileMancante, stato.italiano(), {percorso}));
    long long punti = 0;
    long long zone = 0;
    try {
        db::Database file = db::Database::open(percorso, db::Database::OpenMode::ExistingProject);
        punti = file.scalar("SELECT COUNT(*) FROM Punti").toInt();
        zone = file.scalar("SELECT COUNT(*) FROM Zone").toInt();
    } catch (const std::exception&) {
        return rifiuto(Testo(TestoShell::ErroreNonProgetto, stato.italiano(), {percorso}));
    }
    if (stato.casoSemplice() && (punti > 3 || zone > 1))
        return rifiuto(Testo(TestoShell::RifiutoCasoComplesso, stato.italiano()));
    return {};
}

EsitoComando CreaProgetto(ProgramState& stato, const std::string& percorsoModello, const std::string& percorso,
                          const ServiziProgetto& servizi, Notifier& notifier) {
    if (StessoFile(percorso, percorsoModello))
        return rifiuto(Testo(TestoShell::ErroreNomeModello, stato.italiano()));
    db::Database modello;
    try {
        modello = db::Database::open(percorsoModello, db::Database::OpenMode::ExistingProject);
    } catch (const std::exception& e) {
        return rifiuto(Testo(TestoShell::ErroreModello, stato.italiano(), {e.what()}));
    }

    // The target may be the open project itself: let it go before replacing it.
    stato.DatabaseProgetto.close();
    stato.dimenticaProgetto();
    std::string dettaglio;
    if (esiste(percorso) && !rimuovi(percorso, dettaglio))
        return fallitoSenzaProgetto(stato, notifier, percorso, dettaglio);
    try {
        modello.backupTo(percorso);
        modello.close();
    } catch (const std::exception& e) {
        rimuovi(percorso, dettaglio);
        return fallitoSenzaProgetto(stato, notifier, percorso, e.what());
    }
    if (!apriComeProgetto(stato, percorso, servizi, notifier, dettaglio))
        return fallitoSenzaProgetto(stato, notifier, percorso, dettaglio);
    stato.FaseDiagramma = ProgramState::kFaseNuovo;
    AbilitaMenu1(notifier);
    return {};
}

EsitoComando ApriProgetto(ProgramState& stato, const std::string& percorso, const ServiziProgetto& servizi,
                          Notifier& notifier) {
    db::Database nuovo;
    try {
        nuovo = db::Database::open(percorso, db::Database::OpenMode::ExistingProject);
    } catch (const std::exception&) {
        return rifiuto(Testo(TestoShell::ErroreNonProgetto, stato.italiano(), {percorso}));
    }
    stato.DatabaseProgetto = std::move(nuovo);
    stato.PercorsoProgetto = percorso;
    stato.dimenticaProgetto();
    stato.FaseDiagramma = ProgramState::kFaseNuovo;
    try {
        esegui(servizi.LeggiProgetto, stato, notifier);
    } catch (const std::exception& e) {
        return fallitoSenzaProgetto(stato, notifier, percorso, e.what());
    }
    AbilitaMenu(notifier);
    try {
        esegui(servizi.CalcolaRischi, stato, notifier);
        esegui(servizi.CalcolaHIFalda, stato, notifier);
    } catch (const std::exception& e) {
        // The project is loaded and usable; only its results are missing.
        return {EsitoComando::Stato::Fallito, Testo(TestoShell::ErroreCalcolo, stato.italiano(), {e.what()})};
    }
    stato.FaseDiagramma = ProgramState::kFaseCompleto;
    return {};
}

EsitoComando SalvaProgettoCome(ProgramState& stato, const std::string& percorso,
                               const ServiziProgetto& servizi, Notifier& notifier) {
    if (!stato.progettoAperto() || percorso.empty() || StessoFile(percorso, stato.PercorsoProgetto))
        return {EsitoComando::Stato::Niente, {}};
    std::string dettaglio;
    if (esiste(percorso) && !rimuovi(percorso, dettaglio))
        return rifiuto(Testo(TestoShell::ErroreSalvataggio, stato.italiano(), {percorso, dettaglio}));
    // The copy is read through the open connection, so the open project stays
    // whole and open until the copy is known to be good.
    try {
        stato.DatabaseProgetto.backupTo(percorso);
        db::Database::open(percorso, db::Database::OpenMode::ExistingProject);
    } catch (const std::exception& e) {
        rimuovi(percorso, dettaglio);
        return rifiuto(Testo(TestoShell::ErroreSalvataggio, stato.italiano(), {percorso, e.what()}));
    }
    if (!apriComeProgetto(stato, percorso, servizi, notifier, dettaglio))
        return fallitoSenzaProgetto(stato, notifier, percorso, dettaglio);
    AbilitaMenu(notifier);
    return {};
}

void ChiudiProgetto(ProgramState& stato, Notifier& notifier) {
    stato.PercorsoProgetto.clear();
    stato.DatabaseProgetto.close();
    stato.dimenticaProgetto();
    DisabilitaMenu(notifier);
    notifier.abilitaMenu(VoceMenu::MenuSalva, false);
    notifier.abilitaMenu(VoceMenu::MenuChiudi, false);
    stato.FaseDiagramma = ProgramState::kFaseNessunProgetto;
}
