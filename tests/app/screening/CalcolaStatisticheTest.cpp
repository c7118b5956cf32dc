#include <gtest/gtest.h>

#include <string>

#include "CartellaTemporanea.h"
#include "ProgettoScreening.h"
#include "app/screening/CalcolaStatistiche.h"
#include "platform/component/ComponentRuntime.h"

namespace screeningtest {
namespace {

// A component runtime that finds no engine: no registered class, no library beside the program.
struct SenzaMotore {
    CartellaTemporanea cartella;
    platform::component::ComponentRuntime componenti{
        platform::component::ComponentRegistry(cartella.file("components.ini")), cartella.percorso()};
};

TEST(CalcolaStatistiche, WithoutTheEngineTheStepEndsEmptiesItsTablesAndWarnsOnce) {
    ProgettoScreening p;
    p.zona("Z1");
    p.db().exec("INSERT INTO StatisticheSuoli (CodiceCatastaleZona, IDContaminante, EseguiStatisticheSuoli, TipoSuolo, "
                "Count, Maximum) VALUES ('Z1', ?, 1, 'S', 3, 9)",
                kIdSolo);
    p.db().exec("INSERT INTO PercentiliFalda (CodiceCatastaleZona, IDContaminante, Percentile, Value) "
                "VALUES ('Z1', ?, 90, 9)",
                kIdSolo);
    p.db().exec("INSERT INTO ContaminantiElaborati (CodiceCatastaleZona, IDContaminante) VALUES ('Z1', ?)", kIdSolo);
    p.stato.FaseDiagramma = 4;
    SenzaMotore motore;

    CalcolaStatistiche(p.stato, p.modello, motore.componenti, p.notifier);

    // Statistics of an earlier run must not stand in for the ones this run could not make.
    for (const char* tabella : {"StatisticheSuoli", "PercentiliFalda", "ContaminantiElaborati"})
        EXPECT_EQ(p.conta("SELECT COUNT(*) FROM " + platform::db::quote(tabella)), 0) << tabella;
    ASSERT_EQ(p.notifier.messaggi.size(), 1u);
    const std::string& testo = p.notifier.messaggi[0].testo;
    EXPECT_NE(testo.find("2, 3, 6, 7, 8, 9, 10, 11"), std::string::npos) << testo;
    EXPECT_NE(testo.find("libTabrine5.so"), std::string::npos) << testo;
    EXPECT_EQ(p.notifier.messaggi[0].titolo, "Attenzione");
    EXPECT_EQ(p.stato.FaseDiagramma, 5);
}

TEST(CalcolaStatistiche, MenusAndStageFollowTheModeAndTheStage) {
    struct Caso { const char* modo; int fase; bool menu; int faseDopo; };
    for (const Caso& c : {Caso{"S", 2, false, 2}, Caso{"S", 3, false, 3}, Caso{"S", 4, true, 5},
                          Caso{"S", 5, true, 5}, Caso{"E", 2, true, 2}, Caso{"E", 4, true, 5}}) {
        SCOPED_TRACE(std::string(c.modo) + " " + std::to_string(c.fase));
        ProgettoScreening p(c.modo);
        p.stato.FaseDiagramma = c.fase;
        SenzaMotore motore;

        CalcolaStatistiche(p.stato, p.modello, motore.componenti, p.notifier);

        EXPECT_EQ(p.notifier.menu.count("MenuRisultati") == 1 && p.notifier.menu["MenuRisultati"], c.menu);
        EXPECT_EQ(p.stato.FaseDiagramma, c.faseDopo);
    }
}

}  // namespace
}  // namespace screeningtest
