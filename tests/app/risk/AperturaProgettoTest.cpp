#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AperturaProgetto.h"

namespace {

using testrischi::ProgettoRischi;

long righe(platform::db::Database& db, const std::string& tabella) {
    return static_cast<long>(db.scalar("SELECT COUNT(*) FROM " + platform::db::quote(tabella)).toInt());
}

// "Apri progetto" with the services the program wires: the project is loaded from the
// file and every result is computed before stage 5. The rows follow the fixture's routing:
// Z1 has a carcinogen in surface soil, a non-carcinogen in deep soil and a hydrocarbon
// fraction in groundwater; Sant'Anna a non-carcinogen in surface soil.
TEST(AperturaProgetto, OpeningWithTheProgramsServicesComputesEveryResult) {
    ProgettoRischi fixture;
    testrischi::DueZoneConFalda(fixture);

    testrischi::AperturaProgetto apertura(fixture);
    ProgramState& stato = apertura.stato;
    const ModelloProgetto& modello = apertura.modello;
    testsupport::RecordingNotifier& notifier = apertura.notifier;

    ASSERT_TRUE(apertura.esito.fatto()) << apertura.esito.messaggio;
    EXPECT_EQ(stato.FaseDiagramma, ProgramState::kFaseCompleto);
    EXPECT_EQ(modello.NumeroZone, 2);
    EXPECT_EQ(modello.ElencoZone[2].CodiceCatastale, "Sant'Anna");

    auto& db = stato.DatabaseProgetto;
    EXPECT_EQ(righe(db, "RischiCancerogeniSS"), 1);
    EXPECT_EQ(righe(db, "RischiNonCancerogeniSS"), 1);
    EXPECT_EQ(righe(db, "RischiNonCancerogeniSP"), 1);
    EXPECT_EQ(righe(db, "RischiIdrocarburiFalda"), 1);
    EXPECT_GT(righe(db, "HIFalda"), 0);

    EXPECT_EQ(stato.RisultatoDisponibileRischiCanc, 1);
    EXPECT_EQ(stato.RisultatoDisponibileRischiNonCanc, 1);
    EXPECT_EQ(stato.RisultatoDisponibileRischiIdrocarburi, 1);
    EXPECT_EQ(stato.RisultatoDisponibileCRA, 1);
    EXPECT_EQ(stato.RisultatoDisponibileHIFalda, 1);
    EXPECT_TRUE(notifier.menu["MenuRischiCanc"]);
    EXPECT_TRUE(notifier.menu["MenuHi"]);
}

// The opening is one count a user sees move: table by table as the project is read, then zone
// by zone through the risks and the groundwater indices, in the opening's words only, up to
// its last count.
TEST(AperturaProgetto, TheOpeningCountsItsTablesAndZonesUpToTheLast) {
    ProgettoRischi fixture;
    testrischi::DueZoneConFalda(fixture);
    testrischi::AperturaProgetto apertura(fixture);
    ASSERT_TRUE(apertura.esito.fatto()) << apertura.esito.messaggio;

    // Six tables read, two zones of risks, two of indices.
    const int totale = 6 + 2 + 2;
    std::vector<std::string> attesi;
    for (int passo = 0; passo <= totale; ++passo)
        attesi.push_back("Apertura del progetto: passi completati " + std::to_string(passo) + " di " +
                         std::to_string(totale));
    std::vector<std::string> visti = apertura.notifier.avanzamenti;
    // A count told again (the end of one part is the start of the next) moves nothing.
    visti.erase(std::unique(visti.begin(), visti.end()), visti.end());
    EXPECT_EQ(visti, attesi);
}

}  // namespace
