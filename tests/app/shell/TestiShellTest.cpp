/*
 * Pins the exact strings Testo builds for the shell's title bars and error messages in both
 * languages. The boolean picks the Italian text when true. The braced list supplies the values
 * placed into the text, in order.
 */
#include "app/shell/TestiShell.h"

#include <gtest/gtest.h>

TEST(TestiShell, TitleBarsAsTheProgramWritesThem) {
    struct Caso { std::string ottenuto; const char* atteso; };
    // The texts differ in small details from one entry to another, such as the two spaces before
    // the start-up "nessuno" and the lower-case "current" in some English titles, so each is
    // compared whole.
    const Caso casi[] = {
        {Testo(TestoShell::TitoloAllAvvio, true), "Corvanel Ver 3.1 - Progetto corrente :  nessuno"},
        {Testo(TestoShell::TitoloAllAvvio, false), "Corvanel Ver 3.1 - Current project :  none"},
        {Testo(TestoShell::TitoloProgetto, true, {"sito"}), "Corvanel Ver 3.1 - Progetto corrente : sito"},
        {Testo(TestoShell::TitoloProgettoAperto, true, {"sito.mdb"}), "Corvanel 3.1 - Progetto corrente : sito.mdb"},
        {Testo(TestoShell::TitoloProgettoAperto, false, {"site.mdb"}), "Corvanel Ver 3.1 - current project : site.mdb"},
        {Testo(TestoShell::TitoloSenzaProgetto, true), "Corvanel Ver 3.1 - Progetto corrente : nessuno"},
        {Testo(TestoShell::TitoloSenzaProgetto, false), "Corvanel Ver 3.1 - current project : none"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(c.ottenuto, c.atteso);
}

TEST(TestiShell, ValuesTakeTheirPlacesInEitherLanguage) {
    // Two values fill two places, the path first and the reason second; a line break comes before
    // the sentence about the project's state.
    EXPECT_EQ(Testo(TestoShell::ErroreSalvataggio, true, {"/p/c.mdb", "disco pieno"}),
              "Impossibile salvare il progetto come /p/c.mdb: disco pieno.\nIl progetto corrente resta aperto.");
    EXPECT_EQ(Testo(TestoShell::ErroreProgettoChiuso, false, {"/p/a.mdb", "locked"}),
              "The project /p/a.mdb could not be opened: locked.\nNo project is open.");
}
