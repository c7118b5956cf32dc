/*
 * Checks the helpers that the results windows share. These map a stored land-use code to a name
 * and receptor kind, build upper-case zone headings, read and write cell text in scientific
 * notation, pick the selected zones to show, and prepare the state before a results window opens.
 * Each test builds its input directly or through ProgettoRisultati and compares what comes back.
 */
#include <gtest/gtest.h>

#include "ProgettoRisultati.h"
#include "app/results/CorniceRisultati.h"

namespace risultatitest {
namespace {

TEST(DestinazioneDi, LandUseNamesAndReceptorsByExactCode) {
    struct Caso { const char* selDest; bool italiano; const char* nome; bool lavoratori; };
    for (const Caso& c : {Caso{"V", true, "Verde", false}, Caso{"R", false, "Residential", false},
                          Caso{"I", true, "Industriale", true}, Caso{"C", false, "Commercial", true}}) {
        // The result is optional, so ASSERT_TRUE stops the case before d is dereferenced for a
        // code that has no land use.
        const auto d = DestinazioneDi(c.selDest, c.italiano);
        ASSERT_TRUE(d) << c.selDest;
        EXPECT_EQ(d->nome, c.nome);
        EXPECT_EQ(d->lavoratori, c.lavoratori) << c.selDest;
    }
    // Any other code, lower case included, has no land use rather than another zone's.
    for (const char* altro : {"r", "", "X", "RV"})
        EXPECT_FALSE(DestinazioneDi(altro, true)) << altro;
}

TEST(IntestazioneZona, DescriptionAndLandUseInCapitalsAccentsIncluded) {
    EXPECT_EQ(IntestazioneZona("Area nord", "Verde"), "AREA NORD - VERDE");
    // Upper-casing reaches accented letters, so "Città è più" becomes "CITTÀ È PIÙ". An empty land
    // use still keeps the " - " separator, as the next line shows.
    EXPECT_EQ(IntestazioneZona("Città è più", "Commerciale"), "CITTÀ È PIÙ - COMMERCIALE");
    EXPECT_EQ(IntestazioneZona("Zona 7", ""), "ZONA 7 - ");
    // Characters with no capital form pass through unchanged; only "ok" changes.
    EXPECT_EQ(Maiuscolo("÷ß€ok"), "÷ß€OK");   // no capital of their own
}

TEST(ValoreCella, ReadsTheShownTextWithZeroInFront) {
    struct Caso { const char* testo; char sep; double atteso; };
    // The second field is the decimal mark the text uses. Empty or unreadable text reads as 0, so
    // "abc" gives the same result as "0.00E+00".
    for (const Caso& c : {Caso{"", '.', 0}, Caso{"1.01E-05", '.', 1.01e-5}, Caso{"1,00E+00", ',', 1},
                          Caso{"0.00E+00", '.', 0}, Caso{"abc", '.', 0}})
        EXPECT_DOUBLE_EQ(ValoreCella(c.testo, c.sep), c.atteso) << c.testo;
    // The mantissa keeps two decimals with the given mark: 1.004e-5 with ',' gives "1,00E-05".
    EXPECT_EQ(Scientifico(1.004e-5, ','), "1,00E-05");
}

TEST(ZoneDaMostrare, SelectedZonesInListOrderUpToTheZoneCount) {
    ProgettoRisultati p;
    p.zona("Z1", "R", false);
    p.zona("Z2", "I");
    p.zona("Z3", "V");
    // Flags are indexed by zone position from 1. Index 4 lies past the three zones, so it is not
    // returned.
    p.stato.ZoneSelezionate[4] = 1;   // flag of a zone the project no longer has
    // Z1 was added unselected and now holds 2, so it is still left out. The result is therefore
    // zones 2 and 3, in list order.
    p.stato.ZoneSelezionate[1] = 2;   // only 1 means selected
    EXPECT_EQ(ZoneDaMostrare(p.stato, p.modello), (std::vector<int>{2, 3}));
}

TEST(PreparaApertura, SimpleCaseSelectsZoneOneComplexCaseStoresTheCallerTag) {
    struct Caso { Finestra finestra; const char* tag; };
    for (const Caso& c : {Caso{Finestra::RischiCanc, "RISCHICANC"}, Caso{Finestra::RischiNonCanc, "RISCHINONCANC"},
                          Caso{Finestra::HIFalda, "RISCHIFALDA"}, Caso{Finestra::CRA, "CRA"},
                          Caso{Finestra::CRAIdrocarburi, "CRAIDROCARBURI"},
                          Caso{Finestra::RischiIdrocarburi, "RISCHIIDROCARBURI"}, Caso{Finestra::Grafici, "GRAFICI"}}) {
        ProgramState complesso;
        complesso.ModoProgramma = "E";
        // In mode "E" the call returns false and stores the window's tag in FormChiamante. It does
        // not touch the selection flags.
        EXPECT_FALSE(PreparaApertura(complesso, c.finestra));
        EXPECT_EQ(complesso.FormChiamante, c.tag);
        EXPECT_EQ(complesso.ZoneSelezionate[1], 0);

        ProgramState semplice;
        semplice.ModoProgramma = "S";
        semplice.ZoneSelezionate[2] = 1;
        // In mode "S" the call returns true and leaves the tag empty. It selects zone 1 for every
        // window except Grafici, which gets ZonaGrafici = 1 instead.
        EXPECT_TRUE(PreparaApertura(semplice, c.finestra));
        EXPECT_EQ(semplice.FormChiamante, "");
        const bool grafici = c.finestra == Finestra::Grafici;
        EXPECT_EQ(semplice.ZoneSelezionate[1], grafici ? 0 : 1) << c.tag;
        EXPECT_EQ(semplice.ZonaGrafici, grafici ? 1 : 0) << c.tag;
        EXPECT_EQ(semplice.ZoneSelezionate[2], 1);   // other flags are left as they are
    }
}

}  // namespace
}  // namespace risultatitest
