/*
 * Tests how Componi fills numbered marks from a list of values, and that Testo picks its language
 * by its flag.
 */
#include "app/common/Testi.h"

#include <gtest/gtest.h>

TEST(Componi, EachMarkTakesItsValueOnce) {
    struct Caso { const char* modello; std::initializer_list<std::string_view> valori; const char* atteso; };
    // Marks are filled by position in the list, so %2 may come first. A %2 inside a value is not
    // filled again, a mark with no value stays, and a lone % stays.
    const Caso casi[] = {
        {"File %1 e %2", {"a.mdb", "b.mdb"}, "File a.mdb e b.mdb"},
        {"%2 prima di %1", {"uno", "due"}, "due prima di uno"},
        {"%1", {"100%2 sicuro"}, "100%2 sicuro"},      // a value is not read again
        {"%3 senza valore", {"x"}, "%3 senza valore"},  // a mark without its value stays
        {"sconto del 5%", {}, "sconto del 5%"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(Componi(c.modello, c.valori), c.atteso) << c.modello;
}

TEST(TestiComuni, InTheLanguageOfTheRun) {
    // true gives the Italian text, false the English one.
    EXPECT_EQ(Testo(TestoComune::Attenzione, true), "Attenzione");
    EXPECT_EQ(Testo(TestoComune::Attenzione, false), "Warning");
}
