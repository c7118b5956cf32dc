/*
 * Tests how PreparaModelloUtente brings the installed template database into the user's data
 * folder. A first call copies it, and a later call keeps a copy newer than the installed file. An
 * installed file newer than the copy renews the copy's contents while the user mode stored in the
 * copy survives. Each test starts from a fresh read-only template in a temporary folder, and a
 * missing template must raise.
 */
#include "app/shell/ModelloUtente.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>

#include "ProgettoCon.h"
#include "app/shell/ModoUtente.h"
#include "support/TempFolder.h"

using testsupport::TempFolder;
namespace fs = std::filesystem;

namespace {

class ModelloUtente : public ::testing::Test {
protected:
    void SetUp() override {
        installato = cartella.copyOfTemplate("Corvanel31.mdb");
        // Read-only, so the tests also show that the copy in the user's folder takes writes its
        // source would not.
        chmod(installato.c_str(), 0444);   // as a package installs it
    }

    TempFolder cartella;
    std::string installato;
    // Built from `cartella`, so it must stay declared below it: members are initialised in
    // declaration order.
    std::string dati = cartella.file("dati/corvanel");
};

}  // namespace

TEST_F(ModelloUtente, FirstUseCopiesTheInstalledTemplateIntoTheUsersFolder) {
    const std::string copia = PreparaModelloUtente(installato, dati);
    EXPECT_EQ(copia, dati + "/Corvanel31.mdb");
    EXPECT_EQ(testshell::righe(copia, "ElencoContaminanti"), testshell::righe(installato, "ElencoContaminanti"));
    // The copy takes the user mode the installed one cannot.
    ScriviModoUtente(copia, "S");
    EXPECT_EQ(LeggiModoUtente(copia), "S");
    EXPECT_FALSE(LeggiModoUtente(installato).has_value());
}

TEST_F(ModelloUtente, ACopyNewerThanTheInstalledOneIsKept) {
    const std::string copia = PreparaModelloUtente(installato, dati);
    ScriviModoUtente(copia, "E");
    // Emptying the table marks the copy, so the row count shows whether the copy was kept or
    // overwritten.
    platform::db::Database::open(copia).exec("DELETE FROM ElencoContaminanti");
    EXPECT_EQ(PreparaModelloUtente(installato, dati), copia);
    EXPECT_EQ(testshell::righe(copia, "ElencoContaminanti"), 0);
    EXPECT_EQ(LeggiModoUtente(copia), "E");
}

TEST_F(ModelloUtente, ANewerInstalledTemplateRenewsTheCopyKeepingTheMode) {
    const std::string copia = PreparaModelloUtente(installato, dati);
    ScriviModoUtente(copia, "S");
    platform::db::Database::open(copia).exec("DELETE FROM ElencoContaminanti");
    // Moves the template's modification time one hour past the copy's, so the template now counts
    // as the newer file.
    fs::last_write_time(installato, fs::last_write_time(copia) + std::chrono::hours(1));

    EXPECT_EQ(PreparaModelloUtente(installato, dati), copia);
    EXPECT_EQ(testshell::righe(copia, "ElencoContaminanti"), testshell::righe(installato, "ElencoContaminanti"));
    EXPECT_EQ(LeggiModoUtente(copia), "S");
}

TEST_F(ModelloUtente, AMissingInstalledTemplateRaises) {
    EXPECT_ANY_THROW(PreparaModelloUtente(cartella.file("manca.mdb"), dati));
}
