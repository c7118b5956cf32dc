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
    std::string dettaglio;      // the technical cause, for the detail area of the message box

    bool fatto() const { return stato == Stato::Fatto; }
};

// Checks made before the windows of the current project are closed; on a
// refusal nothing has changed.
EsitoComando ControllaModello(const ProgramState& stato, const std::string& percorsoModello);
// A project to open must be a project, not a template, and writable (opening recomputes).
EsitoComando ControllaProgettoDaAprire(const ProgramState& stato, const std::string& percorso);
// A new project or a copy must not reach a template and its folder must take a new file.
EsitoComando ControllaDestinazione(const ProgramState& stato, const std::string& percorso);

// "Nuovo progetto": a copy of the template at `percorso` (an existing file there
// is replaced only once the copy is complete), opened at stage 0 and loaded.
EsitoComando CreaProgetto(ProgramState& stato, const std::string& percorsoModello, const std::string& percorso,
                          const ServiziProgetto& servizi, Notifier& notifier);

// "Apri progetto": opens `percorso`, loads it, recomputes every result; stage 5.
EsitoComando ApriProgetto(ProgramState& stato, const std::string& percorso, const ServiziProgetto& servizi,
                          Notifier& notifier);

// "Salva progetto": copies the open project to `percorso` and goes on with the
// copy; the stage stays. The copy is written beside the target and replaces an
// existing file only when complete, so a failed save leaves that file as it was. Nothing happens with no project open, an empty name or
// a name that reaches the open file.
EsitoComando SalvaProgettoCome(ProgramState& stato, const std::string& percorso,
                               const ServiziProgetto& servizi, Notifier& notifier);

// "Chiudi progetto", and the state every failed switch falls back to: no
// connection, empty path, stage 99, project menus off, project state forgotten.
void ChiudiProgetto(ProgramState& stato, Notifier& notifier);
