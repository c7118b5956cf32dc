/*
 * Checks three path helpers with fixed inputs. RegolaNomeMdb settles the extension of a chosen
 * name. TitoloFile keeps only the last component of a path. StessoFile matches different spellings
 * of one file on disk: a detour through a subfolder, a dot segment and a symbolic link. It rejects
 * a file that does not exist and an empty path.
 */
#include "app/shell/NomiFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/TempFolder.h"

TEST(RegolaNomeMdb, AlwaysEndsInMdb) {
    struct Caso { const char* scelto; const char* usato; };
    // Each pair is the name as chosen and the name expected. The .txt extension is replaced by
    // .mdb, while .ab and .xlsx keep theirs and get .mdb appended. An existing .mdb in any letter
    // case is left exactly as typed.
    const Caso casi[] = {
        {"/p/sito", "/p/sito.mdb"},            // no extension: appended
        {"/p/sito.txt", "/p/sito.mdb"},        // three letters: replaced
        {"/p/sito.MDB", "/p/sito.MDB"},        // any letter case stays
        {"/p/sito.Mdb", "/p/sito.Mdb"},
        {"/p/sito.ab", "/p/sito.ab.mdb"},      // two letters: appended after
        {"/p/sito.xlsx", "/p/sito.xlsx.mdb"},
        {"abc", "abc.mdb"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(RegolaNomeMdb(c.scelto), c.usato) << c.scelto;
}

TEST(TitoloFile, DropsTheFolder) {
    EXPECT_EQ(TitoloFile("/home/u/progetti/Sito Nord"), "Sito Nord");
    EXPECT_EQ(TitoloFile("sito.mdb"), "sito.mdb");
}

TEST(StessoFile, RecognisesOtherSpellingsOfTheSameFile) {
    testsupport::TempFolder cartella;
    const std::string file = cartella.textFile("sito.mdb", "x");
    std::filesystem::create_directory(cartella.file("sub"));
    // The link points at the real file, so StessoFile cannot pass this by comparing the text of
    // the paths.
    std::filesystem::create_symlink(file, cartella.file("link.mdb"));

    EXPECT_TRUE(StessoFile(file, file));
    EXPECT_TRUE(StessoFile(cartella.file("sub/../sito.mdb"), file));
    EXPECT_TRUE(StessoFile(cartella.file("./sito.mdb"), file));
    EXPECT_TRUE(StessoFile(cartella.file("link.mdb"), file));
    // altro.mdb is never created, so a path to a missing file must not match.
    EXPECT_FALSE(StessoFile(cartella.file("altro.mdb"), file));
    EXPECT_FALSE(StessoFile("", file));
}
