/*
 * Checks two print layout helpers. PosizioniColonne places the first column at a start x and then
 * adds the given steps in turn, repeating the last step for any further column. DomandaStampa
 * gives the Italian print question only when the language is IT in any letter case.
 */
#include <gtest/gtest.h>

#include "app/reports/SchemaStampa.h"

namespace {

TEST(PosizioniColonne, AStartThenStepsTheLastOfWhichRepeats) {
    struct Caso { int colonne; int inizio; std::vector<int> passi; std::vector<int> attese; };
    // Worked case: 5 columns from 800 with steps 2500 and 1800 give 800, 3300, and then 1800
    // repeated (5100, 6900, 8700). Steps beyond the column count are ignored, and 0 columns give
    // an empty list even when steps are given.
    const Caso casi[] = {
        {5, 800, {2500, 1800}, {800, 3300, 5100, 6900, 8700}},              // groundwater hazard indices
        {7, 400, {1600, 800}, {400, 2000, 2800, 3600, 4400, 5200, 6000}},  // carcinogenic risks, one sample type
        {10, 400, {3000, 1000, 1000, 1200}, {400, 3400, 4400, 5400, 6600, 7800, 9000, 10200, 11400, 12600}},
        {5, 400, {2000, 1500, 2000, 1500}, {400, 2400, 3900, 5900, 7400}},
        {1, 400, {}, {400}},
        {0, 400, {1000}, {}},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(PosizioniColonne(c.colonne, c.inizio, c.passi), c.attese) << c.colonne << " from " << c.inizio;
    // 17 columns from 400 give 400, then 2000, then 15 more steps of 800: 2000 + 15 × 800 = 14000.
    EXPECT_EQ(PosizioniColonne(17, 400, {1600, 800}).back(), 14000);
}

TEST(SchemaStampa, ItalianWhenTheLanguageInCapitalsIsIT) {
    for (const char* lingua : {"IT", "it", "It"})
        EXPECT_EQ(DomandaStampa(lingua), "Confermi la stampa ?") << lingua;
    for (const char* lingua : {"UK", "", "ITA"})
        EXPECT_EQ(DomandaStampa(lingua), "Are you sure you want to print ?") << lingua;
}

}  // namespace
