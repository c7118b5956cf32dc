/*
 * Fixture for the pathway tests: it copies the template, opens it, sets the language, mode and
 * diagram phase 3, loads the project into modello and names the area. zone() adds zones through
 * AggiungiZona as the area window does, and colonna reads a Zone column back. copia is declared
 * first, so it is destroyed after the connection held in stato.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "app/common/ProgramState.h"
#include "app/store/LeggiProgetto.h"
#include "app/store/ModelloProgetto.h"
#include "app/store/OperazioniZona.h"
#include "platform/db/Database.h"
#include "support/RecordingNotifier.h"
#include "support/TemplateProject.h"

namespace sitotest {

// A project copied from the built template, open and loaded, with zones added as the area
// window adds them: answers No, Si, Si and every pathway on.
struct ProgettoSito {
    explicit ProgettoSito(const std::string& lingua = "IT", const std::string& modo = "E") {
        stato.DatabaseProgetto = copia.open();
        stato.PercorsoProgetto = copia.path();
        stato.Lingua = lingua;
        stato.ModoProgramma = modo;
        stato.FaseDiagramma = 3;
        LeggiProgetto(stato, modello, notifier);
        modello.CodiceArea = "A1";
        modello.DescrizioneArea = "Area di prova";
    }
    void zone(int quante) {
        for (int i = 1; i <= quante; ++i)
            ASSERT_EQ(AggiungiZona(stato, modello,
                                   {"Z" + std::to_string(i), "I" + std::to_string(i), "Zona " + std::to_string(i),
                                    i % 2 ? "R" : "I", ""}),
                      "OK");
    }
    DatiZona& zona(int i) { return modello.ElencoZone[i]; }
    std::string colonna(const std::string& campo, const std::string& codice) {
        // The column name goes through platform::db::quote rather than being pasted in bare; the
        // zone code is bound.
        return stato.DatabaseProgetto
            .scalar("SELECT " + platform::db::quote(campo) + " FROM Zone WHERE CodiceCatastale = ?", {codice})
            .toText();
    }

    testsupport::TemplateProject copia;
    ProgramState stato;
    ModelloProgetto modello;
    testsupport::RecordingNotifier notifier;
};

}  // namespace sitotest
