#pragma once
#include <string>

#include "app/common/VociMenu.h"

// What a computation needs to tell the user or the main window. The program
// answers with message boxes and menus; tests with a recorder.
class Notifier {
public:
    enum class Tipo { Informazione, Attenzione, Errore };

    virtual ~Notifier() = default;
    virtual void messaggio(const std::string& testo, const std::string& titolo, Tipo tipo) = 0;
    // Enables or disables a main-window menu title or entry.
    virtual void abilitaMenu(VoceMenu voce, bool abilitata) = 0;
};
