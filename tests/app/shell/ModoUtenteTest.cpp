#include "app/shell/ModoUtente.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "CartellaProva.h"
#include "platform/db/Error.h"

using testshell::CartellaProva;

TEST(ModoUtente, AnEmptyTableHoldsNoMode) {
    CartellaProva cartella;
    EXPECT_FALSE(LeggiModoUtente(cartella.copiaModello("Corvanel31.mdb")).has_value());
}

TEST(ModoUtente, WritingAddsTheRowOnceThenEditsIt) {
    CartellaProva cartella;
    const std::string modello = cartella.copiaModello("Corvanel31.mdb");
    ScriviModoUtente(modello, "S");
    EXPECT_EQ(LeggiModoUtente(modello), "S");
    ScriviModoUtente(modello, "E");
    EXPECT_EQ(LeggiModoUtente(modello), "E");
    EXPECT_EQ(testshell::righe(modello, "ModoUtente"), 1);
}

TEST(ModoUtente, AStoredValueIsReadAsItStands) {
    CartellaProva cartella;
    const std::string modello = cartella.copiaModello("Corvanel31.mdb");
    ScriviModoUtente(modello, "s");
    EXPECT_EQ(LeggiModoUtente(modello), "s");
    ScriviModoUtente(modello, "");
    EXPECT_EQ(LeggiModoUtente(modello), "");
}

TEST(ModoUtente, AMissingTemplateOrTableRaises) {
    CartellaProva cartella;
    EXPECT_THROW(LeggiModoUtente(cartella.percorso("manca.mdb")), platform::db::Error);
    EXPECT_THROW(ScriviModoUtente(cartella.percorso("manca.mdb"), "E"), platform::db::Error);

    const std::string modello = cartella.copiaModello("Corvanel31.mdb");
    platform::db::Database::open(modello).exec("DROP TABLE ModoUtente");
    EXPECT_THROW(LeggiModoUtente(modello), platform::db::Error);
    EXPECT_THROW(ScriviModoUtente(modello, "E"), platform::db::Error);
}
