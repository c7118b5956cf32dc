#pragma once
#include <functional>
#include <memory>
#include <string>

#include "app/common/VociMenu.h"
#include "platform/system/Progress.h"

class ComandoDiCalcolo;

// A step of a computation left undone for a cause the later steps of the same command meet too.
// The account names what was not done, in the language of the run, and leaves the cause out.
struct PassoNonEseguito {
    enum class Causa {
        FileInUso,                  // another program holds the project file
        StatisticheNonAggiornate,   // a statistics step that began has not completed
    };
    Causa causa;
    std::string resoconto;
    bool italiano;
};

// What a computation needs to tell the user or the main window. The program
// answers with message boxes and menus; tests with a recorder.
class Notifier {
public:
    enum class Tipo { Informazione, Attenzione, Errore };

    Notifier() = default;
    // A copy belongs to no command: the command lets go of the notifier it was made on only.
    Notifier(const Notifier&) {}
    Notifier& operator=(const Notifier&) { return *this; }
    virtual ~Notifier() = default;
    virtual void messaggio(const std::string& testo, const std::string& titolo, Tipo tipo) = 0;
    // Enables or disables a main-window menu title or entry.
    virtual void abilitaMenu(VoceMenu voce, bool abilitata) = 0;
    // The progress of long work, shown to the user for as long as the work holds it, in the
    // words `testo` gives for `fatti` steps of `totale`. Nobody watches unless the program does.
    using TestoAvanzamento = std::function<std::string(int fatti, int totale)>;
    virtual std::unique_ptr<platform::system::Progress> avanzamento(TestoAvanzamento testo) {
        (void)testo;
        return std::make_unique<platform::system::NoProgress>();
    }
    // The statistics engine has ended a run. One that failed has put the pointer back to the
    // arrow, whatever wait the program showed; the program shows it again.
    virtual void motoreConcluso() {}

    // A step not done (PassoNonEseguito): told at once with its cause, or, while a command of
    // several steps runs on this notifier (ComandoDiCalcolo), by the command at its end.
    void nonEseguito(PassoNonEseguito passo);

private:
    friend class ComandoDiCalcolo;
    ComandoDiCalcolo* comando_ = nullptr;
};
