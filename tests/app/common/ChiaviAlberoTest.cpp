/*
 * Checks the key builders against literal keys, and checks that LivelloChiave answers -1 for a key
 * with no fourth character or with a letter there.
 */
#include "app/common/ChiaviAlbero.h"

#include <gtest/gtest.h>

TEST(ChiaviAlbero, PointKeysNeverCollide) {
    EXPECT_EQ(ChiaveRadice(), "Liv0");
    EXPECT_EQ(ChiaveZona(12), "Liv112");
    // Written without the underscore, both would read Liv2112.
    EXPECT_NE(ChiavePunto(1, 12), ChiavePunto(11, 2));
    EXPECT_EQ(ChiavePunto(1, 12), "Liv21_12");
}

TEST(ChiaviAlbero, LevelIsTheFourthCharacter) {
    struct Caso { std::string chiave; int livello; };
    for (const Caso& c : {Caso{ChiaveRadice(), 0}, Caso{ChiaveZona(37), 1}, Caso{ChiavePunto(3, 4), 2},
                          Caso{"Liv", -1}, Caso{"Livx", -1}})
        EXPECT_EQ(LivelloChiave(c.chiave), c.livello) << c.chiave;
}
