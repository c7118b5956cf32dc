#include <gtest/gtest.h>
#include <sqlite3.h>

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
