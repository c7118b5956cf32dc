#include "support/AltroProgramma.h"

#include <sqlite3.h>

#include <filesystem>
#include <utility>

#include "platform/db/Database.h"

namespace testsupport {
namespace {

constexpr int kAttesaBreveMs = 50;

bool stessoFile(sqlite3* db, const std::string& percorso) {
    std::error_code errore;
    return std::filesystem::equivalent(sqlite3_db_filename(db, "main"), percorso, errore);
}

}  // namespace

AltroProgramma::AltroProgramma(std::string percorso, std::string presa)
    : percorso_(std::move(percorso)), presa_(std::move(presa)) {
    attivo_ = this;
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&AltroProgramma::allApertura));
}

AltroProgramma::~AltroProgramma() {
    sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&AltroProgramma::allApertura));
    attivo_ = nullptr;
    if (!altro_)
        return;
    sqlite3_exec(altro_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(altro_);
}

void AltroProgramma::osserva(platform::db::Database& progetto) {
    sqlite3_trace_v2(progetto.handle(), SQLITE_TRACE_STMT, &AltroProgramma::aOgniIstruzione, nullptr);
}

int AltroProgramma::allApertura(sqlite3* db, char**, const sqlite3_api_routines*) {
    // The other program's own connection is no one to watch.
    if (attivo_ && !attivo_->tentato_ && stessoFile(db, attivo_->percorso_))
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &AltroProgramma::aOgniIstruzione, nullptr);
    return SQLITE_OK;
}

int AltroProgramma::aOgniIstruzione(unsigned, void*, void* istruzione, void*) {
    AltroProgramma* self = attivo_;
    auto* st = static_cast<sqlite3_stmt*>(istruzione);
    if (self && !self->tentato_ && std::string(sqlite3_sql(st)).starts_with(self->presa_) &&
        stessoFile(sqlite3_db_handle(st), self->percorso_))
        self->prendi(sqlite3_db_handle(st));
    return 0;
}

// The program's statement has not begun: whatever it holds is at most a read lock, which the
// other program's write lock does not wait for. Nothing is thrown through SQLite: a hold that
// could not be taken leaves preso() false.
void AltroProgramma::prendi(sqlite3* progetto) {
    tentato_ = true;
    sqlite3* altro = nullptr;
    const bool tenuto = sqlite3_open_v2(percorso_.c_str(), &altro, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
                        sqlite3_exec(altro, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK &&
                        sqlite3_exec(altro, "UPDATE Zone SET Descrizione = Descrizione", nullptr, nullptr,
                                     nullptr) == SQLITE_OK;
    if (!tenuto) {
        sqlite3_close(altro);
        return;
    }
    altro_ = altro;
    sqlite3_busy_timeout(progetto, kAttesaBreveMs);
}

}  // namespace testsupport
