#pragma once
#include <functional>
#include <memory>
#include <string>

#include "app/common/VociMenu.h"
#include "platform/system/Progress.h"

// What a computation needs to tell the user or the main window. The program
// answers with message boxes and menus; tests with a recorder.
class Notifier {
public:
    enum class Tipo { Informazione, Attenzione, Errore };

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
};
