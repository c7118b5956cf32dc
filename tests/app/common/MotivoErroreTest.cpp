#include <gtest/gtest.h>
#include <sqlite3.h>

#include "app/common/Esito.h"
#include "app/common/MotivoErrore.h"
#include "platform/db/Error.h"

// The words a window shows for a database failure, by SQLite's result code (extended codes
// belong to their primary one).
TEST(MotivoErroreDatabase, EachPrimaryCodeHasItsCauseInBothLanguages) {
    struct Caso {
        int codice;
        const char* italiano;
        const char* inglese;
    };
    const Caso casi[] = {
        {SQLITE_BUSY, "il file è in uso da un altro programma", "the file is in use by another program"},
        {SQLITE_BUSY_SNAPSHOT, "il file è in uso da un altro programma", "the file is in use by another program"},
        {SQLITE_LOCKED_SHAREDCACHE, "il file è in uso da un altro programma", "the file is in use by another program"},
        {SQLITE_FULL, "il disco è pieno", "the disk is full"},
        {SQLITE_CORRUPT, "il file è danneggiato", "the file is damaged"},
        {SQLITE_CORRUPT_INDEX, "il file è danneggiato", "the file is damaged"},
        {SQLITE_NOTADB, "non è un file di progetto di Corvanel", "it is not a Corvanel project file"},
    };
    for (const Caso& c : casi) {
        const platform::db::Error errore(c.codice, "raw text");
        EXPECT_EQ(MotivoErrore(errore, true), c.italiano) << c.codice;
        EXPECT_EQ(MotivoErrore(errore, false), c.inglese) << c.codice;
    }
}

// Where a failure has no cause in words, its own text says more than "unforeseen error"; a project
// beyond the model's capacities names the limit in the user's language.
TEST(MotivoOTesto, WordsForAKnownCauseTheLimitInTheUsersLanguageElseTheFailuresOwnText) {
    const platform::db::Error bloccato(SQLITE_BUSY, "database is locked [DELETE FROM \"CRA\"]");
    const platform::db::Error vincolo(SQLITE_CONSTRAINT, "UNIQUE constraint failed: Zone.CodiceCatastale");
    const ErroreCapacita capacita = CapacitaSuperata("più di 100 zone", "more than 100 zones");
    struct Caso {
        const std::exception& errore;
        const char* italiano;
        const char* inglese;
    };
    for (const Caso& c :
         {Caso{bloccato, "il file è in uso da un altro programma", "the file is in use by another program"},
          Caso{vincolo, "UNIQUE constraint failed: Zone.CodiceCatastale",
               "UNIQUE constraint failed: Zone.CodiceCatastale"},
          Caso{capacita, "Il progetto supera i limiti del programma: più di 100 zone",
               "The project exceeds the limits of the program: more than 100 zones"}}) {
        EXPECT_EQ(MotivoOTesto(c.errore, true), c.italiano);
        EXPECT_EQ(MotivoOTesto(c.errore, false), c.inglese);
    }
}

