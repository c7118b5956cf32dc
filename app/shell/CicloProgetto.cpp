#include "app/shell/CicloProgetto.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "app/common/ComandoDiCalcolo.h"
#include "app/common/Notifier.h"
#include "app/common/ProgramState.h"
#include "app/common/VociMenu.h"
#include "app/shell/Accesso.h"
#include "app/shell/NomiFile.h"
#include "app/shell/TestiShell.h"
#include "app/store/LeggiProgetto.h"
#include "platform/db/Database.h"

namespace db = platform::db;
namespace fs = std::filesystem;

namespace {

EsitoComando rifiuto(std::string messaggio, std::string dettaglio = {}) {
    return {EsitoComando::Stato::Rifiutato, std::move(messaggio), std::move(dettaglio)};
}

// The switch failed after the old connection was let go: fall back to the closed state.
EsitoComando fallitoSenzaProgetto(ProgramState& stato, Notifier& notifier, const std::string& percorso,
                                  const std::exception& errore) {
    ChiudiProgetto(stato, notifier);
    return {EsitoComando::Stato::Fallito,
            Testo(TestoShell::ErroreProgettoChiuso, stato.italiano(),
                  {percorso, MotivoErrore(errore, stato.italiano())}),
            errore.what()};
}

// A file that cannot be read as a project: held by another program, which says nothing of what
// the file is, or else not a project of ours.
EsitoComando rifiutoApertura(const ProgramState& stato, const std::string& percorso, const std::exception& errore) {
    if (FileInUso(errore))
        return rifiuto(TestoRifiuto(TestoShell::ErroreApertura, stato.italiano(), stato.progettoAperto(),
                                    {percorso, MotivoErrore(errore, stato.italiano())}),
                       errore.what());
    return rifiuto(Testo(TestoShell::ErroreNonProgetto, stato.italiano(), {percorso}), errore.what());
}

void esegui(const ServiziProgetto::Operazione& operazione, ProgramState& stato, Notifier& notifier) {
    if (operazione)
        operazione(stato, notifier);
}

bool esiste(const std::string& percorso) {
    std::error_code errore;
    return fs::exists(percorso, errore);
}

bool eModello(const ProgramState& stato, const std::string& percorso) {
    for (const std::string& modello : stato.FileModello)
        if (StessoFile(percorso, modello))
            return true;
    return false;
}

// The opening is one piece of work to the user: the tables read, then each zone of the risks and
// of the groundwater indices, move one count in the opening's words. The work done on the way
// tells its own count to this notifier, which puts it in the opening's at the part under way.
class ContoApertura final : public Notifier {
public:
    ContoApertura(Notifier& notifier, platform::system::Progress& avanzamento, int totale)
        : notifier_(notifier), avanzamento_(avanzamento), totale_(totale) {}

    // The part that follows takes the next `passi` counts.
    void parte(int passi) {
        inizio_ += passi_;
        passi_ = passi;
        avanzamento_.advance(inizio_, totale_);
    }
    void fine() { avanzamento_.advance(totale_, totale_); }

    void messaggio(const std::string& testo, const std::string& titolo, Tipo tipo) override {
        notifier_.messaggio(testo, titolo, tipo);
    }
    void abilitaMenu(VoceMenu voce, bool abilitata) override { notifier_.abilitaMenu(voce, abilitata); }
    void motoreConcluso() override { notifier_.motoreConcluso(); }
    std::unique_ptr<platform::system::Progress> avanzamento(TestoAvanzamento) override {
        return std::make_unique<Parte>(*this);
    }

private:
    class Parte final : public platform::system::Progress {
    public:
        explicit Parte(ContoApertura& conto) : conto_(conto) {}
        bool advance(int fatti, int di) override {
            const long long passi = conto_.passi_;
            const int dentro = di > 0 ? static_cast<int>(std::clamp(fatti, 0, di) * passi / di) : 0;
            return conto_.avanzamento_.advance(std::min(conto_.inizio_ + dentro, conto_.totale_), conto_.totale_);
        }

    private:
        ContoApertura& conto_;
    };

    Notifier& notifier_;
    platform::system::Progress& avanzamento_;
    int totale_;
    int inizio_ = 0;
    int passi_ = 0;
};

// How many zones the file holds, for the opening's count; a file that cannot tell counts none.
int zoneNelFile(db::Database& file) {
    try {
        return static_cast<int>(file.scalar("SELECT COUNT(*) FROM Zone").toInt());
    } catch (const std::exception&) {
        return 0;
    }
}

// Makes the opened file the project (letting the old connection go) and reloads the model.
void passaA(ProgramState& stato, db::Database nuovo, const std::string& percorso, const ServiziProgetto& servizi,
            Notifier& notifier) {
    stato.DatabaseProgetto = std::move(nuovo);
    stato.PercorsoProgetto = percorso;
    esegui(servizi.MostraProgetto, stato, notifier);
    esegui(servizi.LeggiProgetto, stato, notifier);
}

}  // namespace

EsitoComando ControllaModello(const ProgramState& stato, const std::string& percorsoModello) {
    try {
        db::Database::open(percorsoModello, db::Database::OpenMode::ExistingProject);
        return {};
    } catch (const std::exception& e) {
        return rifiuto(Testo(TestoShell::ErroreModello, stato.italiano(), {MotivoErrore(e, stato.italiano())}),
                       e.what());
    }
}

EsitoComando ControllaProgettoDaAprire(const ProgramState& stato, const std::string& percorso) {
    if (!esiste(percorso))
        return rifiuto(Testo(TestoShell::ErroreFileMancante, stato.italiano(), {percorso}));
    if (eModello(stato, percorso))
        return rifiuto(Testo(TestoShell::ErroreFileModello, stato.italiano(), {percorso}));
    long long punti = 0;
    long long zone = 0;
    try {
        db::Database file = db::Database::open(percorso, db::Database::OpenMode::ExistingProject);
        punti = file.scalar("SELECT COUNT(*) FROM Punti").toInt();
        zone = file.scalar("SELECT COUNT(*) FROM Zone").toInt();
    } catch (const std::exception& e) {
        return rifiutoApertura(stato, percorso, e);
    }
    // Opening recomputes the results into the file: one that cannot be written is refused here.
    if (const std::error_code errore = ProvaScritturaFile(percorso))
        return rifiuto(TestoRifiuto(TestoShell::ErroreSolaLettura, stato.italiano(), stato.progettoAperto(),
                             {percorso, MotivoErrore(errore, stato.italiano())}),
                       errore.message());
    if (stato.casoSemplice() && (punti > 3 || zone > 1))
        return rifiuto(Testo(TestoShell::RifiutoCasoComplesso, stato.italiano()));
    return {};
}

EsitoComando ControllaDestinazione(const ProgramState& stato, const std::string& percorso) {
    if (eModello(stato, percorso))
        return rifiuto(Testo(TestoShell::ErroreFileModello, stato.italiano(), {percorso}));
    if (const std::error_code errore = ProvaScritturaCartella(percorso))
        return rifiuto(TestoRifiuto(TestoShell::ErroreDestinazione, stato.italiano(), stato.progettoAperto(),
                             {percorso, MotivoErrore(errore, stato.italiano())}),
                       errore.message());
    return {};
}

EsitoComando CreaProgetto(ProgramState& stato, const std::string& percorsoModello, const std::string& percorso,
                          const ServiziProgetto& servizi, Notifier& notifier) {
    if (StessoFile(percorso, percorsoModello))
        return rifiuto(Testo(TestoShell::ErroreNomeModello, stato.italiano()));
    if (EsitoComando controllo = ControllaDestinazione(stato, percorso); !controllo.fatto())
        return controllo;
    db::Database modello;
    try {
        modello = db::Database::open(percorsoModello, db::Database::OpenMode::ExistingProject);
    } catch (const std::exception& e) {
        return rifiuto(Testo(TestoShell::ErroreModello, stato.italiano(), {MotivoErrore(e, stato.italiano())}),
                       e.what());
    }
    // The copy replaces the target only when complete; until then the open project
    // (which may be the target itself) stays as it was.
    try {
        modello.backupTo(percorso);
        modello.close();
    } catch (const std::exception& e) {
        return rifiuto(TestoRifiuto(TestoShell::ErroreDestinazione, stato.italiano(), stato.progettoAperto(),
                             {percorso, MotivoErrore(e, stato.italiano())}),
                       e.what());
    }
    stato.DatabaseProgetto.close();
    stato.dimenticaProgetto();
    try {
        passaA(stato, db::Database::open(percorso, db::Database::OpenMode::ExistingProject), percorso, servizi,
               notifier);
    } catch (const std::exception& e) {
        return fallitoSenzaProgetto(stato, notifier, percorso, e);
    }
    stato.FaseDiagramma = ProgramState::kFaseNuovo;
    AbilitaMenu1(notifier);
    return {};
}

EsitoComando ApriProgetto(ProgramState& stato, const std::string& percorso, const ServiziProgetto& servizi,
                          Notifier& notifier) {
    if (eModello(stato, percorso))
        return rifiuto(Testo(TestoShell::ErroreFileModello, stato.italiano(), {percorso}));
    if (const std::error_code errore = ProvaScritturaFile(percorso); errore && esiste(percorso))
        return rifiuto(TestoRifiuto(TestoShell::ErroreSolaLettura, stato.italiano(), stato.progettoAperto(),
                             {percorso, MotivoErrore(errore, stato.italiano())}),
                       errore.message());
    db::Database nuovo;
    try {
        nuovo = db::Database::open(percorso, db::Database::OpenMode::ExistingProject);
    } catch (const std::exception& e) {
        return rifiutoApertura(stato, percorso, e);
    }
    stato.dimenticaProgetto();
    stato.FaseDiagramma = ProgramState::kFaseNuovo;
    // Loading and recomputing a large project takes seconds: the tables read and the zones
    // computed are counted.
    const int zone = zoneNelFile(nuovo);
    const bool italiano = stato.italiano();
    const auto avanzamento = notifier.avanzamento([italiano](int fatti, int totale) {
        return Testo(TestoShell::AvanzamentoApertura, italiano, {std::to_string(fatti), std::to_string(totale)});
    });
    ContoApertura conto(notifier, *avanzamento, kTabelleProgetto + 2 * zone);
    conto.parte(kTabelleProgetto);
    try {
        passaA(stato, std::move(nuovo), percorso, servizi, conto);
    } catch (const std::exception& e) {
        return fallitoSenzaProgetto(stato, notifier, percorso, e);
    }
    AbilitaMenu(notifier);
    // What the computations could not do for one cause is told once, with the bar at its end.
    ComandoDiCalcolo calcolo(conto);
    try {
        conto.parte(zone);
        esegui(servizi.CalcolaRischi, stato, conto);
        conto.parte(zone);
        esegui(servizi.CalcolaHIFalda, stato, conto);
        conto.fine();
        calcolo.concludi();
    } catch (const std::exception& e) {
        // The project is loaded and usable; only its results are missing.
        return {EsitoComando::Stato::Fallito,
                Testo(TestoShell::ErroreCalcolo, stato.italiano(), {MotivoErrore(e, stato.italiano())}), e.what()};
    }
    stato.FaseDiagramma = ProgramState::kFaseCompleto;
    return {};
}

EsitoComando SalvaProgettoCome(ProgramState& stato, const std::string& percorso,
                               const ServiziProgetto& servizi, Notifier& notifier) {
    if (!stato.progettoAperto() || percorso.empty() || StessoFile(percorso, stato.PercorsoProgetto))
        return {EsitoComando::Stato::Niente, {}};
    if (EsitoComando controllo = ControllaDestinazione(stato, percorso); !controllo.fatto())
        return controllo;
    // The copy is read through the open connection and written beside the target,
    // replacing it only when complete: until then both files stay as they were.
    try {
        stato.DatabaseProgetto.backupTo(percorso);
    } catch (const std::exception& e) {
        // Two files take part: the one another program holds is named.
        return rifiuto(Testo(TestoShell::ErroreSalvataggio, stato.italiano(),
                             {percorso, MotivoErroreNelFile(e, stato.italiano())}),
                       e.what());
    }
    db::Database copia;
    try {
        copia = db::Database::open(percorso, db::Database::OpenMode::ExistingProject);
    } catch (const std::exception& e) {
        return rifiuto(
            Testo(TestoShell::ErroreSalvataggio, stato.italiano(), {percorso, MotivoErrore(e, stato.italiano())}),
            e.what());
    }
    try {
        passaA(stato, std::move(copia), percorso, servizi, notifier);
    } catch (const std::exception& e) {
        return fallitoSenzaProgetto(stato, notifier, percorso, e);
    }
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
