/*
 * Tests LeggiModoUtente and ScriviModoUtente on copies of the template database. An empty
 * ModoUtente table reads as no value, and writes add a single row that later writes edit. Values
 * come back exactly as written, and a missing file or a dropped table raises platform::db::Error.
 */
#include "app/shell/ModoUtente.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "ProgettoCon.h"
#include "support/TempFolder.h"
#include "platform/db/Error.h"

using testsupport::TempFolder;

TEST(ModoUtente, AnEmptyTableHoldsNoMode) {
    TempFolder cartella;
    EXPECT_FALSE(LeggiModoUtente(cartella.copyOfTemplate("Corvanel31.mdb")).has_value());
}

TEST(ModoUtente, WritingAddsTheRowOnceThenEditsIt) {
    TempFolder cartella;
    const std::string modello = cartella.copyOfTemplate("Corvanel31.mdb");
    ScriviModoUtente(modello, "S");
    EXPECT_EQ(LeggiModoUtente(modello), "S");
    ScriviModoUtente(modello, "E");
    EXPECT_EQ(LeggiModoUtente(modello), "E");
    // Two writes leave one row: the second edits the first instead of adding another.
    EXPECT_EQ(testshell::righe(modello, "ModoUtente"), 1);
}

TEST(ModoUtente, AStoredValueIsReadAsItStands) {
    TempFolder cartella;
    const std::string modello = cartella.copyOfTemplate("Corvanel31.mdb");
    // Lower case is not normalised, and an empty string is stored as a value, not read back as no
    // mode.
    ScriviModoUtente(modello, "s");
    EXPECT_EQ(LeggiModoUtente(modello), "s");
    ScriviModoUtente(modello, "");
    EXPECT_EQ(LeggiModoUtente(modello), "");
}

TEST(ModoUtente, AMissingTemplateOrTableRaises) {
    TempFolder cartella;
    EXPECT_THROW(LeggiModoUtente(cartella.file("manca.mdb")), platform::db::Error);
    EXPECT_THROW(ScriviModoUtente(cartella.file("manca.mdb"), "E"), platform::db::Error);

    const std::string modello = cartella.copyOfTemplate("Corvanel31.mdb");
    // The file still exists here, so these errors come from the missing table alone.
    platform::db::Database::open(modello).exec("DROP TABLE ModoUtente");
    EXPECT_THROW(LeggiModoUtente(modello), platform::db::Error);
    EXPECT_THROW(ScriviModoUtente(modello, "E"), platform::db::Error);
}
