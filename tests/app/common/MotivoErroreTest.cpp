#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cerrno>
#include <system_error>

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

// Only SQLite's busy answer is another program holding the file. A locked answer comes from the
// program's own connection in its own way (no cache is shared between connections): the user is
// not sent to close another program, and the failure's own text says what it met.
TEST(FileInUso, OnlyABusyAnswerIsAnotherProgramHoldingTheFile) {
    struct Caso {
        int codice;
        bool inUso;
    };
    for (const Caso& c : {Caso{SQLITE_BUSY, true}, Caso{SQLITE_BUSY_SNAPSHOT, true}, Caso{SQLITE_BUSY_TIMEOUT, true},
                          Caso{SQLITE_LOCKED, false}, Caso{SQLITE_LOCKED_SHAREDCACHE, false},
                          Caso{SQLITE_LOCKED_VTAB, false}}) {
        const platform::db::Error errore(c.codice, "database table is locked: StatisticheSuoli");
        EXPECT_EQ(FileInUso(errore), c.inUso) << c.codice;
        const bool parlaDiUso = MotivoErrore(errore, true).find("in uso") != std::string::npos;
        EXPECT_EQ(parlaDiUso, c.inUso) << c.codice;
        EXPECT_EQ(MotivoOTesto(errore, false),
                  c.inUso ? "the file is in use by another program" : "database table is locked: StatisticheSuoli")
            << c.codice;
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

// SQLite says only "disk I/O error" for a failed write: the system's errno behind it gives the
// cause (a file-size limit is a full disk to the user); a writer's std::system_error is worded by
// its code, never by its text.
TEST(MotivoErroreSistema, TheSystemsCauseBehindAFailureIsWordedInBothLanguages) {
    const platform::db::Error scritturaLimitata(SQLITE_IOERR_WRITE, "disk I/O error", {}, EFBIG);
    const platform::db::Error discoPieno(SQLITE_IOERR_FSYNC, "disk I/O error", {}, ENOSPC);
    const platform::db::Error cartellaNegata(SQLITE_CANTOPEN, "unable to open database file", {}, EACCES);
    const platform::db::Error letturaFallita(SQLITE_IOERR_READ, "disk I/O error", {}, EIO);
    const platform::db::Error ioSenzaCausa(SQLITE_IOERR_WRITE, "disk I/O error");
    const std::system_error negato(EACCES, std::generic_category(), "Cannot write the file /x/punti.csv");
    const std::system_error limite(EFBIG, std::generic_category(), "Cannot write the file /x/punti.csv");
    const std::system_error anello(ELOOP, std::generic_category(), "Too many links from /x/punti.csv");
    const std::system_error cartella(EISDIR, std::generic_category(), "Cannot replace the folder /x/punti.csv");
    struct Caso {
        const std::exception& errore;
        const char* italiano;
        const char* inglese;
    };
    for (const Caso& c : {Caso{scritturaLimitata, "il disco è pieno", "the disk is full"},
                          Caso{discoPieno, "il disco è pieno", "the disk is full"},
                          Caso{cartellaNegata, "mancano i permessi di scrittura", "there is no permission to write there"},
                          Caso{letturaFallita, "non è stato possibile leggere il file", "the file could not be read"},
                          Caso{ioSenzaCausa, "errore imprevisto (vedere i dettagli)", "unforeseen error (see the details)"},
                          Caso{negato, "mancano i permessi di scrittura", "there is no permission to write there"},
                          Caso{limite, "il disco è pieno", "the disk is full"},
                          Caso{anello, "il collegamento non può essere seguito", "the link cannot be followed"},
                          Caso{cartella, "il nome è quello di una cartella", "the name is that of a folder"}}) {
        EXPECT_EQ(MotivoErrore(c.errore, true), c.italiano) << c.errore.what();
        EXPECT_EQ(MotivoErrore(c.errore, false), c.inglese) << c.errore.what();
    }
}

TEST(Frase, ACauseBecomesASentenceOfItsOwn) {
    EXPECT_EQ(Frase("il disco è pieno"), "Il disco è pieno.");
    EXPECT_EQ(Frase("the disk is full"), "The disk is full.");
    EXPECT_EQ(Frase("unforeseen error (see the details)"), "Unforeseen error (see the details).");
    EXPECT_EQ(Frase("Already one."), "Already one.");
    EXPECT_EQ(Frase(""), "");
}
