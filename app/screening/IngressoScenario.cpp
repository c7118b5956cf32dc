/*
 * Looks up the scenario's input table name, then uses EXISTS to check whether that table has any
 * row; any database error answers false.
 */
#include "app/screening/IngressoScenario.h"

#include <string>

#include "platform/db/Error.h"

namespace db = platform::db;

bool IngressoScenarioVuoto(db::Database& d, std::int32_t ScenarioNo) {
    try {
        const std::string ingresso =
            d.scalar("SELECT Scenario_Input_Table_Name FROM USysZelmarScenarios WHERE Scenario_ID = ?", {ScenarioNo})
                .toText();
        // When no input table is named, emptiness cannot be judged, so a refused run still counts
        // as a failure.
        if (ingresso.empty())
            return false;
        return d.scalar("SELECT EXISTS (SELECT 1 FROM " + db::quote(ingresso) + ")").toInt() == 0;
    } catch (const db::Error&) {
        return false;
    }
}
