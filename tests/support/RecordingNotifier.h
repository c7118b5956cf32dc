#pragma once
#include <map>
#include <string>
#include <vector>

#include "app/common/Notifier.h"

namespace testsupport {

// Keeps every message and the last state of every menu entry, by its control name, for assertions.
class RecordingNotifier : public Notifier {
public:
    struct Messaggio {
        std::string testo;
        std::string titolo;
        Tipo tipo;
    };

    void messaggio(const std::string& testo, const std::string& titolo, Tipo tipo) override {
        messaggi.push_back({testo, titolo, tipo});
    }
    void abilitaMenu(VoceMenu voce, bool abilitata) override { menu[NomeVoce(voce)] = abilitata; }

    std::vector<Messaggio> messaggi;
    std::map<std::string, bool> menu;
};

}  // namespace testsupport
