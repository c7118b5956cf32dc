#pragma once
#include <gtest/gtest.h>

#include <string>

#include "app/common/ProgramState.h"
#include "app/store/LeggiProgetto.h"
#include "app/store/ModelloProgetto.h"
#include "app/store/OperazioniZona.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "support/RecordingNotifier.h"
#include "support/TemplateProject.h"

namespace risultatitest {

// A project made from the built template, open and loaded, with zones entered through the
// store and result rows written straight into the result tables, as the risk computation
// leaves them. No zone is selected until a test selects one.
class ProgettoRisultati {
public:
    explicit ProgettoRisultati(const std::string& modo = "E", const std::string& lingua = "IT") {
        stato.DatabaseProgetto = copia.open();
        stato.PercorsoProgetto = copia.path();
        stato.Lingua = lingua;
        stato.ModoProgramma = modo;
        LeggiProgetto(stato, modello, notifier);
    }
    ProgettoRisultati(const ProgettoRisultati&) = delete;
    ProgettoRisultati& operator=(const ProgettoRisultati&) = delete;

    platform::db::Database& db() { return stato.DatabaseProgetto; }

    // A zone "Zona <codice>" of the land use; selected when `selezionata`.
    int zona(const std::string& codice, const std::string& destinazione, bool selezionata = true) {
        EXPECT_EQ(AggiungiZona(stato, modello, {codice, "INT-" + codice, "Zona " + codice, destinazione, ""}), "OK")
            << codice;
        const int indice = TrovaIndiceZona(modello, codice);
        stato.ZoneSelezionate[indice] = selezionata ? 1 : 0;
        return indice;
    }
    void limite(const std::string& zona, double valore) {
        db().exec("UPDATE Zone SET LimiteAccCanc = ? WHERE CodiceCatastale = ?", valore, zona);
    }
    // A stored SelDest the zone editors never write.
    void selDest(const std::string& zona, const std::string& codice) {
        db().exec("UPDATE Zone SET SelDest = ? WHERE CodiceCatastale = ?", codice, zona);
        LeggiProgetto(stato, modello, notifier);
    }

    // One row of a result table: key columns and the named value columns.
    void riga(const std::string& tabella, const std::string& zona, const std::string& sostanza,
              const std::vector<std::pair<std::string, platform::db::Value>>& valori) {
        std::string colonne = "CodiceCatastaleZona, DescrizioneContaminante";
        std::string segni = "?, ?";
        std::vector<platform::db::Value> parametri{zona, sostanza};
        for (const auto& [campo, valore] : valori) {
            colonne += ", " + platform::db::quote(campo);
            segni += ", ?";
            parametri.push_back(valore);
        }
        db().execute("INSERT INTO " + platform::db::quote(tabella) + " (" + colonne + ") VALUES (" + segni + ")",
                     parametri);
    }
    double letto(const std::string& sql, const std::string& parametro) {
        auto rs = db().query(sql, {parametro});
        return rs.eof() ? -1 : rs[0].toDouble();
    }

    testsupport::TemplateProject copia;
    ProgramState stato;
    ModelloProgetto modello;
    testsupport::RecordingNotifier notifier;
};

}  // namespace risultatitest
