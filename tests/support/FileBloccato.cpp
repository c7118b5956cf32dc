/*
 * Opens a second SQLite connection on the project file, takes the chosen lock there, and shortens
 * the project connection's busy timeout. Releasing rolls back, closes, and sets the timeout back
 * to the program's value.
 */
#include "support/FileBloccato.h"

#include <sqlite3.h>

#include <stdexcept>

#include "platform/db/Database.h"

namespace testsupport {
namespace {

constexpr int kAttesaBreveMs = 50;
constexpr int kAttesaProgrammaMs = 5000;   // what the database layer sets on every connection

void esegui(sqlite3* db, const char* sql) {
    char* errore = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &errore) != SQLITE_OK) {
        const std::string testo = errore ? errore : "?";
        sqlite3_free(errore);
        throw std::runtime_error(std::string(sql) + ": " + testo);
    }
}

}  // namespace

FileBloccato::FileBloccato(platform::db::Database& progetto, const std::string& percorso, Blocco blocco)
    : progetto_(progetto) {
    // Any failure here or in esegui throws out of the constructor, before the project's timeout is
    // touched.
    if (sqlite3_open_v2(percorso.c_str(), &altro_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot open " + percorso);
    // Esclusivo locks out readers as well. Scrittura holds the write lock with an uncommitted
    // change to every Zone row, each value written back unchanged.
    if (blocco == Blocco::Esclusivo) {
        esegui(altro_, "BEGIN EXCLUSIVE");
    } else {
        esegui(altro_, "BEGIN IMMEDIATE");
        esegui(altro_, "UPDATE Zone SET Descrizione = Descrizione");
    }
    sqlite3_busy_timeout(progetto_.handle(), kAttesaBreveMs);
}

FileBloccato::~FileBloccato() { rilascia(); }

void FileBloccato::rilascia() {
    // A second call does nothing because altro_ is cleared, so an early release followed by the
    // destructor is harmless.
    if (!altro_)
        return;
    sqlite3_exec(altro_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(altro_);
    altro_ = nullptr;
    sqlite3_busy_timeout(progetto_.handle(), kAttesaProgrammaMs);
}

}  // namespace testsupport
