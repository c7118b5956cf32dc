#pragma once
#include <string>
#include <vector>

#include "app/common/ProgramState.h"
#include "app/store/LeggiProgetto.h"
#include "app/store/ModelloProgetto.h"
#include "platform/db/Database.h"
#include "platform/db/Value.h"
#include "support/RecordingNotifier.h"
#include "support/TemplateProject.h"

namespace testsupport {

// What every project fixture of the program's tests stands on: a copy of the built template of
// the test's own, open, with the program state, the project model and a notifier that records.
// Each fixture adds the catalogue entries and data its expected values hang on.
class ProgettoAperto {
public:
    explicit ProgettoAperto(const std::string& lingua = "IT", const std::string& modo = "E")
        : percorso(copia.path()) {
        stato.DatabaseProgetto = copia.open();
        stato.Lingua = lingua;
        stato.ModoProgramma = modo;
    }
    ProgettoAperto(const ProgettoAperto&) = delete;
    ProgettoAperto& operator=(const ProgettoAperto&) = delete;

    platform::db::Database& db() { return stato.DatabaseProgetto; }
    // Reads the project into the model again, as opening it does.
    void ricarica() { LeggiProgetto(stato, modello, notifier); }

    platform::db::Value valore(const std::string& sql, const std::vector<platform::db::Value>& parametri = {}) {
        return db().scalar(sql, parametri);
    }
    long long conta(const std::string& sql, const std::vector<platform::db::Value>& parametri = {}) {
        return db().scalar(sql, parametri).toInt();
    }

    TemplateProject copia;   // first, so the file outlives the connection to it
    ProgramState stato;
    ModelloProgetto modello;
    RecordingNotifier notifier;
    std::string percorso;
};

}  // namespace testsupport
