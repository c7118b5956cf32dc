#pragma once
#include <string>

#include "app/shell/ServiziProgetto.h"

class Notifier;
struct ProgramState;

// The project life cycle without its windows: the main window asks the file
// names and questions, closes its windows, calls these, and shows the title.
// Whatever happens, a project is either open on a live connection or the
// program is in the closed state; never a project without a connection.

struct EsitoComando {
    enum class Stato {
        Fatto,        // the command did its work
        Niente,       // nothing to do (empty name, the open file itself)
        Rifiutato,    // refused before anything changed; the message says why
        Fallito,      // failed; the message says what state the program is in
    };
    Stato stato = Stato::Fatto;
    std::string messaggio;      // in the interface language; empty unless refused or failed

    bool fatto() const { return stato == Stato::Fatto; }
};

// Checks made before the windows of the current project are closed; on a
// refusal nothing has changed.
EsitoComando ControllaModello(const ProgramState& stato, const std::string& percorsoModello);
EsitoComando ControllaProgettoDaAprire(const ProgramState& stato, const std::string& percorso);

// "Nuovo progetto": a copy of the template at `percorso` (an existing file there
// is replaced), opened at stage 0 and loaded.
EsitoComando CreaProgetto(ProgramState& stato, const std::string& percorsoModello, const std::string& percorso,
                          const ServiziProgetto& servizi, Notifier& notifier);

// "Apri progetto": opens `percorso`, loads it, recomputes every result; stage 5.
EsitoComando ApriProgetto(ProgramState& stato, const std::string& percorso, const ServiziProgetto& servizi,
                          Notifier& notifier);

// "Salva progetto": copies the open project to `percorso` and goes on with the
// copy; the stage stays. Nothing happens with no project open, an empty name or
// a name that reaches the open file.
EsitoComando SalvaProgettoCome(ProgramState& stato, const std::string& percorso,
                               const ServiziProgetto& servizi, Notifier& notifier);

// "Chiudi progetto", and the state every failed switch falls back to: no
// connection, empty path, stage 99, project menus off, project state forgotten.
void ChiudiProgetto(ProgramState& stato, Notifier& notifier);
