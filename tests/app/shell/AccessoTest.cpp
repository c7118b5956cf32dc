/*
 * Checks that MotivoErrore turns a database error, a system error_code or any other exception into
 * a short cause in Italian or English, picked by its boolean flag. Each case pairs a std::errc
 * condition with the SQLite code that must give the same words.
 */
#include "app/shell/Accesso.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/db/Error.h"

TEST(MotivoErrore, TheCausesAUserKnows) {
    namespace db = platform::db;
    struct Caso {
        std::error_code sistema;
        int database;
        const char* italiano;
        const char* inglese;
    };
    const Caso casi[] = {
        {std::make_error_code(std::errc::no_space_on_device), SQLITE_FULL, "il disco è pieno", "the disk is full"},
        {std::make_error_code(std::errc::permission_denied), SQLITE_READONLY, "mancano i permessi di scrittura",
         "there is no permission to write there"},
        {std::make_error_code(std::errc::device_or_resource_busy), SQLITE_BUSY,
         "il file è in uso da un altro programma", "the file is in use by another program"},
        {std::make_error_code(std::errc::invalid_argument), db::kErrNotDatabase,
         "non è un file di progetto di Corvanel", "it is not a Corvanel project file"},
    };
    for (const Caso& c : casi) {
        const db::Error errore(c.database, "raw text");
        EXPECT_EQ(MotivoErrore(errore, true), c.italiano);
        EXPECT_EQ(MotivoErrore(errore, false), c.inglese);
        // The not-a-database cause is checked only from the database code; its invalid_argument
        // entry is never passed to MotivoErrore.
        if (c.database != db::kErrNotDatabase) {
            EXPECT_EQ(MotivoErrore(c.sistema, true), c.italiano);
        }
    }
    // An exception of neither kind gets the generic text that points the user to the details.
    EXPECT_EQ(MotivoErrore(std::runtime_error("boom"), false), "unforeseen error (see the details)");
}
