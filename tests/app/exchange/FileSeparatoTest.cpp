/*
 * Tests the text helpers for semicolon-separated files: writing a database value with a chosen
 * decimal separator, splitting a line at its first separators, and listing the non-empty lines of
 * a file with their numbers.
 */
#include "app/exchange/FileSeparato.h"

#include <gtest/gtest.h>

namespace {

namespace db = platform::db;

TEST(FileSeparato, IValoriComeLiScrivonoIFile) {
    struct Caso { db::Value valore; char separatore; const char* testo; };
    // A null value gives empty text, whole doubles drop ".0", 1e-05 prints in exponent form
    // "1E-05", and 0.1 + 0.2 prints as "0.3". Text passes through unquoted, semicolons included.
    for (const Caso& c : {Caso{db::Value(), '.', ""}, Caso{db::Value(9001), ',', "9001"},
                          Caso{db::Value(1.5), ',', "1,5"}, Caso{db::Value(2.0), '.', "2"},
                          Caso{db::Value(1e-05), '.', "1E-05"}, Caso{db::Value(-20.25), '.', "-20.25"},
                          Caso{db::Value("A;1"), '.', "A;1"}, Caso{db::Value(0.1 + 0.2), '.', "0.3"}})
        EXPECT_EQ(TestoValore(c.valore, c.separatore), c.testo) << c.testo;
}

TEST(FileSeparato, LaRigaSiTagliaAiPrimiSeparatori) {
    using Campi = std::vector<std::string_view>;
    // A count of n yields exactly n + 1 fields, and a line with fewer than n separators yields no
    // result.
    EXPECT_EQ(TagliaCampi("a;b;c", 2), (Campi{"a", "b", "c"}));
    EXPECT_EQ(TagliaCampi(";;", 2), (Campi{"", "", ""}));
    EXPECT_EQ(TagliaCampi("a;b;c;d;e", 2), (Campi{"a", "b", "c;d;e"}));   // the surplus stays in the last field
    EXPECT_FALSE(TagliaCampi("a;b", 2));
    EXPECT_FALSE(TagliaCampi("   ", 1));
}

// Empty lines are neither read nor counted; every kind of line end ends a line.
TEST(FileSeparato, LeRigheSiNumeranoSenzaLeVuote) {
    const auto righe = RigheDaImportare("\r\n\r\nuno\r\n\r\ndue\nsei\r \rsette\r\n");
    ASSERT_EQ(righe.size(), 5u);
    EXPECT_EQ(righe[0].numero, 1);
    EXPECT_EQ(righe[0].testo, "uno");
    EXPECT_EQ(righe[1].testo, "due");
    EXPECT_EQ(righe[2].testo, "sei");
    EXPECT_EQ(righe[3].testo, " ");   // blanks are no empty line
    // "sette" is numbered 5 even though three empty lines come before it.
    EXPECT_EQ(righe[4].numero, 5);
    EXPECT_EQ(righe[4].testo, "sette");
    EXPECT_TRUE(RigheDaImportare("\r\n\n\r").empty());
}

}  // namespace
