#pragma once
// A project made from the built template, with zones entered through the store and result
// rows written straight into the result tables, as the risk engine and the groundwater
// index leave them: the views under test only read those tables. Header-only, so the window
// tests include it too.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/common/ProgramState.h"
#include "app/store/LeggiProgetto.h"
#include "app/store/ModelloProgetto.h"
#include "app/store/OperazioniZona.h"
#include "platform/db/Database.h"
#include "support/RecordingNotifier.h"
#include "support/TemplateProject.h"

namespace risultatitest {

// Catalogue entries of our own: free product allowed or not, and the hydrocarbon classes.
inline constexpr int kIdConProdotto = 9301;   // AbilLNAPL 1, no class
inline constexpr int kIdSenzaProdotto = 9302; // AbilLNAPL 0, no class
inline constexpr int kIdMadep = 9303;         // AbilLNAPL 1, "MA"
inline constexpr int kIdTph = 9304;           // AbilLNAPL 1, "TP"
inline constexpr int kIdMadepNoProdotto = 9305;   // AbilLNAPL 0, "MA"

// A value of a result row: nothing writes NULL, as the engine does for a value it could not compute.
using Valore = std::optional<double>;

class ProgettoFaldaIdrocarburi {
public:
    ProgettoFaldaIdrocarburi() {
        stato.DatabaseProgetto = copia.open();
        stato.PercorsoProgetto = copia.path();
        stato.Lingua = "IT";
        stato.ModoProgramma = "E";
        struct Voce { int id; const char* nome; int prodotto; const char* classe; };
        for (const char* tabella : {"ElencoContaminanti", "ElencoContaminantiUK"})
            for (Voce v : {Voce{kIdConProdotto, "Benzene", 1, ""}, Voce{kIdSenzaProdotto, "Piombo", 0, ""},
                           Voce{kIdMadep, "Alifatici C5-C8", 1, "MA"}, Voce{kIdTph, "Alifatici C5-C6", 1, "TP"},
                           Voce{kIdMadepNoProdotto, "Aromatici C9-C10", 0, "MA"}})
                db().exec("INSERT INTO " + platform::db::quote(tabella) +
                              " (ID, Descrizione, ordinamento, AbilLNAPL, ClasseIdrocarburi) VALUES (?, ?, ?, ?, ?)",
                          v.id, std::string(v.nome), 300000 + v.id, v.prodotto, std::string(v.classe));
        db().exec("DELETE FROM Area");
        db().exec("INSERT INTO Area (Codice, Descrizione) VALUES ('SITO1', 'Ex raffineria')");
        ricarica();
    }

    platform::db::Database& db() { return stato.DatabaseProgetto; }
    void ricarica() { LeggiProgetto(stato, modello, notifier); }

    // A zone entered as the area window enters it; SAM written as the parameter editor would.
    void zona(const std::string& codice, const std::string& destinazione, const std::string& sam = "N",
              const std::string& descrizione = "") {
        ASSERT_EQ(AggiungiZona(stato, modello,
                               {codice, "INT-" + codice, descrizione.empty() ? "Zona " + codice : descrizione,
                                destinazione, ""}),
                  "OK");
        db().exec("UPDATE Zone SET SAM = ? WHERE CodiceCatastale = ?", sam, codice);
        ricarica();
    }

    static platform::db::Value V(Valore v) { return v ? platform::db::Value(*v) : platform::db::Value(); }

    void hiFalda(const std::string& zona, int id, const std::string& descrizione, const std::string& tipo,
                 Valore suolo, Valore eluato, Valore falda, Valore prodotto) {
        db().execute("INSERT INTO HIFalda (CodiceCatastaleZona, IDContaminante, DescrizioneContaminante, RischioSuolo,"
                     " RischioEluato, RischioFalda, RischioProdotto, TipoCampione) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                     {zona, id, descrizione, V(suolo), V(eluato), V(falda), V(prodotto), tipo});
    }

    // One row of a hydrocarbon risk table with one value in one column.
    void idrocarburo(const std::string& tabella, const std::string& zona, const std::string& descrizione,
                     int idrocarburi, int gruppo, const std::string& tipo, const std::string& classe,
                     const std::string& colonna, Valore valore) {
        db().execute("INSERT INTO " + platform::db::quote(tabella) +
                         " (CodiceCatastaleZona, IDContaminante, DescrizioneContaminante, Idrocarburi,"
                         " GruppoIdrocarburi, TipoIdrocarburi, ClasseIdrocarburi, " +
                         platform::db::quote(colonna) + ") VALUES (?, 0, ?, ?, ?, ?, ?, ?)",
                     {zona, descrizione, idrocarburi, gruppo, tipo, classe, V(valore)});
    }

    // One row of a risk table with the given columns.
    void rischio(const std::string& tabella, const std::string& zona, const std::string& descrizione,
                 std::initializer_list<std::pair<const char*, Valore>> colonne) {
        db().exec("INSERT INTO " + platform::db::quote(tabella) +
                      " (CodiceCatastaleZona, DescrizioneContaminante) VALUES (?, ?)",
                  zona, descrizione);
        const auto rowid = db().lastInsertRowid();
        for (const auto& [colonna, valore] : colonne)
            db().execute("UPDATE " + platform::db::quote(tabella) + " SET " + platform::db::quote(colonna) +
                             " = ? WHERE rowid = ?",
                         {V(valore), static_cast<long long>(rowid)});
    }

    testsupport::TemplateProject copia;   // first, so the file outlives the connection to it
    ProgramState stato;
    ModelloProgetto modello;
    testsupport::RecordingNotifier notifier;
};

}  // namespace risultatitest
