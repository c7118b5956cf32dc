#pragma once
// The result project of the groundwater, hydrocarbon and chart views: catalogue entries with
// and without free product and of both hydrocarbon schemes, a site record for the chart
// subtitles, zones with a description and a S.A.M. answer of their own. Header-only, so the
// window tests include it too.
#include <optional>

#include "ProgettoRisultati.h"

namespace risultatitest {

inline constexpr int kIdConProdotto = 9301;       // AbilLNAPL 1, no class
inline constexpr int kIdSenzaProdotto = 9302;     // AbilLNAPL 0, no class
inline constexpr int kIdMadep = 9303;             // AbilLNAPL 1, "MA"
inline constexpr int kIdTph = 9304;               // AbilLNAPL 1, "TP"
inline constexpr int kIdMadepNoProdotto = 9305;   // AbilLNAPL 0, "MA"

// A value of a result row; nothing is stored NULL, as the engine stores a value it could not compute.
using Valore = std::optional<double>;

class ProgettoFaldaIdrocarburi : public ProgettoRisultati {
public:
    explicit ProgettoFaldaIdrocarburi(const std::string& modo = "E") : ProgettoRisultati(modo) {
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

    void ricarica() { LeggiProgetto(stato, modello, notifier); }

    // A zone, not selected, with its description and the S.A.M. answer the parameter editor writes.
    void zona(const std::string& codice, const std::string& destinazione, const std::string& sam = "N",
              const std::string& descrizione = "") {
        ProgettoRisultati::zona(codice, destinazione, false);
        db().exec("UPDATE Zone SET SAM = ?, Descrizione = ? WHERE CodiceCatastale = ?", sam,
                  descrizione.empty() ? "Zona " + codice : descrizione, codice);
        ricarica();
    }

    static platform::db::Value V(Valore v) { return v ? platform::db::Value(*v) : platform::db::Value(); }

    void hiFalda(const std::string& zona, int id, const std::string& sostanza, const std::string& tipo,
                 Valore suolo, Valore eluato, Valore falda, Valore prodotto) {
        riga("HIFalda", zona, sostanza,
             {{"IDContaminante", id}, {"TipoCampione", tipo}, {"RischioSuolo", V(suolo)},
              {"RischioEluato", V(eluato)}, {"RischioFalda", V(falda)}, {"RischioProdotto", V(prodotto)}});
    }

    // One row of a hydrocarbon risk table with a value in one column.
    void idrocarburo(const std::string& tabella, const std::string& zona, const std::string& sostanza,
                     int idrocarburi, int gruppo, const std::string& tipo, const std::string& classe,
                     const std::string& colonna, Valore valore) {
        riga(tabella, zona, sostanza,
             {{"Idrocarburi", idrocarburi}, {"GruppoIdrocarburi", gruppo}, {"TipoIdrocarburi", tipo},
              {"ClasseIdrocarburi", classe}, {colonna, V(valore)}});
    }
};

}  // namespace risultatitest
