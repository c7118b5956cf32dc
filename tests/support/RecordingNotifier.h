#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>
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
    // Every step of the work's progress, in the words it would show.
    std::unique_ptr<platform::system::Progress> avanzamento(TestoAvanzamento testo) override {
        return std::make_unique<Passi>(std::move(testo), avanzamenti);
    }

    std::vector<Messaggio> messaggi;
    std::vector<std::string> avanzamenti;
    std::map<std::string, bool> menu;

private:
    class Passi : public platform::system::Progress {
    public:
        Passi(TestoAvanzamento testo, std::vector<std::string>& passi) : testo_(std::move(testo)), passi_(passi) {}
        bool advance(int done, int total) override {
            passi_.push_back(testo_(done, total));
            return true;
        }

    private:
        TestoAvanzamento testo_;
        std::vector<std::string>& passi_;
    };
};

}  // namespace testsupport
