/*
 * Checks the zone limit helpers. They read every zone's accepted carcinogenic limit as shown text
 * with its ID, map shown text to one of three fixed choices and back, and write a limit to the
 * zone with a given ID.
 */
#include <gtest/gtest.h>

#include "ProgettoRisultati.h"
#include "app/results/LimitiZone.h"

namespace risultatitest {
namespace {

TEST(LimitiZone, EveryZoneWithItsShownLimitAndID) {
    ProgettoRisultati p;
    p.zona("B", "R", false);
    p.zona("A", "I");
    p.limite("A", 1e-4);
    // A NULL limit is read and shown as zero.
    p.db().exec("UPDATE Zone SET LimiteAccCanc = NULL WHERE CodiceCatastale = 'B'");
    const auto righe = LeggiLimiti(p.db(), ',');
    ASSERT_EQ(righe.size(), 2u);
    // Rows come in the order the zones were added, B before A, not sorted by code.
    EXPECT_EQ(righe[0].zona, "B - Zona B");
    EXPECT_EQ(righe[0].limite, "0,00E+00");
    EXPECT_EQ(righe[1].zona, "A - Zona A");
    EXPECT_EQ(righe[1].limite, "1,00E-04");
    EXPECT_EQ(righe[1].id, p.letto("SELECT ID FROM Zone WHERE CodiceCatastale = ?", "A"));
    EXPECT_EQ(LeggiLimiti(p.db(), '.')[0].limite, "0.00E+00");
}

TEST(LimitiZone, TheChoiceFollowsTheShownText) {
    struct Caso { const char* testo; char sep; int scelta; };
    // Only 1e-4, 1e-5 and 1e-6 map to choices 1, 2 and 3, whichever decimal mark is used. Any
    // other text, zero or empty, gives no choice, which value_or turns into 0.
    for (const Caso& c : {Caso{"1,00E-04", ',', 1}, Caso{"1.00E-05", '.', 2}, Caso{"1,00E-06", ',', 3},
                          Caso{"2.00E-05", '.', 0}, Caso{"0.00E+00", '.', 0}, Caso{"", '.', 0}})
        EXPECT_EQ(SceltaDelLimite(c.testo, c.sep).value_or(0), c.scelta) << c.testo;
    EXPECT_DOUBLE_EQ(ValoreDellaScelta(3), 1e-6);
}

TEST(LimitiZone, WritesTheZoneOfTheIDAndNothingForAnUnknownID) {
    ProgettoRisultati p;
    p.zona("A", "R");
    p.zona("B", "R");
    const long id = static_cast<long>(p.letto("SELECT ID FROM Zone WHERE CodiceCatastale = ?", "B"));
    EXPECT_TRUE(ScriviLimite(p.db(), id, 1e-6));
    EXPECT_DOUBLE_EQ(p.letto("SELECT LimiteAccCanc FROM Zone WHERE CodiceCatastale = ?", "B"), 1e-6);
    // Zone A keeps 1e-5, the value a new zone has, because only the row with the given ID is
    // written.
    EXPECT_DOUBLE_EQ(p.letto("SELECT LimiteAccCanc FROM Zone WHERE CodiceCatastale = ?", "A"), 1e-5);
    // An ID with no zone writes nothing and returns false.
    EXPECT_FALSE(ScriviLimite(p.db(), id + 100, 1e-4));
}

}  // namespace
}  // namespace risultatitest
