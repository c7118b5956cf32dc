/*
 * Tests CreaParametriSito and CreaParametriEsposizione, which write a zone's site and human
 * exposure parameters by copying the default tables. Rows are compared with their defaults column
 * by column using IS, so NULL matches NULL.
 */
#include <gtest/gtest.h>

#include "ProgettoDiProva.h"
#include "app/store/ParametriDefault.h"

namespace {

using storetest::ProgettoDiProva;

TEST(CreaParametri, NewRowEqualsTheDefaultRow) {
    ProgettoDiProva f;
    // A code with an apostrophe checks that the code is passed as a value, not pasted into SQL.
    CreaParametriSito(f.stato, "Z'1");
    CreaParametriEsposizione(f.stato, "Z'1");
    EXPECT_EQ(f.conta("SELECT COUNT(*) FROM ParametriSito s, DefaultParametriSito d WHERE s.CodiceCatastaleZona = ? "
                      "AND s.DenSec IS d.DenSec AND s.SggFal IS d.SggFal AND s.TAUI IS d.TAUI AND s.Visc IS d.Visc",
                      {"Z'1"}), 1);
    EXPECT_EQ(f.conta("SELECT COUNT(*) FROM ParametriEsposizioneUmana e, DefaultParametriEsposizioneUmana d "
                      "WHERE e.CodiceCatastaleZona = ? AND e.PesoCorporeoAdulti IS d.PesoCorporeoAdulti "
                      "AND e.ConcentrazionePolevereAperto IS d.ConcentrazionePolevereAperto "
                      "AND e.LunghezzaVita IS d.LunghezzaVita", {"Z'1"}), 1);
}

TEST(CreaParametri, ExistingFirstRowIsResetAndASecondOneKept) {
    ProgettoDiProva f;
    CreaParametriSito(f.stato, "Z1");
    // Marks the first row so the second call can be seen resetting it.
    f.db().exec("UPDATE ParametriSito SET SggFal = -1, DenSec = -1");
    f.db().exec("INSERT INTO ParametriSito (CodiceCatastaleZona, SggFal) VALUES ('z1', -2)");
    // Calling again for Z1 resets one row to the defaults; the hand-inserted 'z1' row keeps -2, so
    // the table still holds two rows.
    CreaParametriSito(f.stato, "Z1");
    EXPECT_EQ(f.conta("SELECT COUNT(*) FROM ParametriSito"), 2);
    EXPECT_EQ(f.conta("SELECT COUNT(*) FROM ParametriSito s, DefaultParametriSito d "
                      "WHERE s.SggFal IS d.SggFal AND s.DenSec IS d.DenSec"), 1);
    EXPECT_EQ(f.valore("SELECT SggFal FROM ParametriSito ORDER BY rowid DESC LIMIT 1").toDouble(), -2);
}

TEST(CreaParametri, EmptyCodeDoesNothing) {
    ProgettoDiProva f;
    // An empty code writes nothing and raises nothing.
    CreaParametriSito(f.stato, "");
    CreaParametriEsposizione(f.stato, "");
    EXPECT_EQ(f.conta("SELECT COUNT(*) FROM ParametriSito"), 0);
    EXPECT_EQ(f.conta("SELECT COUNT(*) FROM ParametriEsposizioneUmana"), 0);
}

// A zone without parameters would stop every risk computation, so it is an error here.
TEST(CreaParametri, DefaultTableWithoutItsRowFails) {
    ProgettoDiProva f;
    f.db().exec("DELETE FROM DefaultParametriSito");
    // With no default row to copy from, the call throws and writes no row.
    EXPECT_THROW(CreaParametriSito(f.stato, "Z1"), platform::db::Error);
    EXPECT_EQ(f.conta("SELECT COUNT(*) FROM ParametriSito"), 0);
}

}  // namespace
