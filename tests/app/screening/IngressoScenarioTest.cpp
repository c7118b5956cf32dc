/*
 * Tests IngressoScenarioVuoto, which reports whether a scenario's input table, as named in
 * USysZelmarScenarios, exists and holds no rows. Each check starts from a fresh ProgettoScreening,
 * may change it with one SQL statement, then asks about one scenario. Only an existing table with
 * no rows counts as empty.
 */
#include <gtest/gtest.h>

#include <string>

#include "ProgettoScreening.h"
#include "app/screening/IngressoScenario.h"

namespace screeningtest {
namespace {

// The template's scenario 2 reads InputStatisticheSuoli, the marked soil rows of
// ContaminantiSelezionati; a fresh copy has none.
TEST(IngressoScenarioVuoto, OnlyAnInputThatExistsAndHoldsNoRowIsEmpty) {
    struct Caso { const char* nome; const char* preparazione; bool vuoto; };
    // Of the five cases, only the untouched copy gives true; a row, a missing table, a null name
    // or a missing scenario each give false.
    for (const Caso& c : {
             Caso{"input without rows", "", true},
             Caso{"input with a row",
                  "INSERT INTO ContaminantiSelezionati (CodiceCatastaleZona, IDContaminante, EseguiStatisticheSuoli, "
                  "ConcSuoloTQ) VALUES ('Z1', 9103, 1, 50)", false},
             Caso{"input table missing",
                  "UPDATE USysZelmarScenarios SET Scenario_Input_Table_Name = 'TabellaMancante' WHERE Scenario_ID = 2",
                  false},
             Caso{"no input named",
                  "UPDATE USysZelmarScenarios SET Scenario_Input_Table_Name = NULL WHERE Scenario_ID = 2", false},
             Caso{"scenario missing", "DELETE FROM USysZelmarScenarios WHERE Scenario_ID = 2", false}}) {
        SCOPED_TRACE(c.nome);
        ProgettoScreening p;
        // The first case has no preparation and runs on the fresh copy as it comes.
        if (*c.preparazione)
            p.db().execute(c.preparazione);
        EXPECT_EQ(IngressoScenarioVuoto(p.db(), 2), c.vuoto);
    }
}

// The input is named as the scenario table spells it, whatever characters the name holds.
TEST(IngressoScenarioVuoto, AnInputNameWithAnApostropheAndSpacesIsRead) {
    ProgettoScreening p;
    p.db().execute("CREATE TABLE \"Campioni dell'eluato\" (Valore REAL)");
    // The name is bound as a parameter, so its apostrophe needs no escaping in the statement text.
    p.db().exec("UPDATE USysZelmarScenarios SET Scenario_Input_Table_Name = ? WHERE Scenario_ID = 6",
                "Campioni dell'eluato");
    EXPECT_TRUE(IngressoScenarioVuoto(p.db(), 6));
    p.db().execute("INSERT INTO \"Campioni dell'eluato\" (Valore) VALUES (1)");
    // The result flips after one insert, which shows the quoted name was found as written.
    EXPECT_FALSE(IngressoScenarioVuoto(p.db(), 6));
}

}  // namespace
}  // namespace screeningtest
