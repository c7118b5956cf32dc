#include <gtest/gtest.h>

#include "engine/frame/ColumnReaders.h"
#include "support/ItalianLocale.h"

// The program runs with the user's LC_NUMERIC; a real read as text must still carry a point,
// as %.15G writes it in the C locale (expected texts from printf under "C").
TEST(ColumnReadersLocale, ARealReadAsTextKeepsItsPointUnderAnItalianLocale) {
    const testsupport::ItalianNumericLocale italian;
    ITALIAN_LOCALE_OR_SKIP(italian.active());
    ASSERT_TRUE(italian.printsComma()) << "the C library should write this process's numbers with a comma";

    struct Caso { double valore; const char* atteso; };
    for (const Caso& c : {Caso{0.95, "0.95"}, Caso{-2.5, "-2.5"}, Caso{1.5e20, "1.5E+20"},
                          Caso{1.0 / 3.0, "0.333333333333333"}, Caso{1.25e-7, "1.25E-07"}})
        EXPECT_EQ(engine::readText(platform::db::Value(c.valore)), c.atteso) << c.valore;
}
