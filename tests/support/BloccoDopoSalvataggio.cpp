#include "support/BloccoDopoSalvataggio.h"

#include <sqlite3.h>

#include <utility>

#include "platform/db/Database.h"

namespace testsupport {

BloccoDopoSalvataggio::BloccoDopoSalvataggio(platform::db::Database& progetto, std::string percorso)
    : progetto_(progetto), percorso_(std::move(percorso)) {
    sqlite3_commit_hook(progetto_.handle(), &BloccoDopoSalvataggio::allaCommit, this);
    sqlite3_trace_v2(progetto_.handle(), SQLITE_TRACE_STMT, &BloccoDopoSalvataggio::aOgniIstruzione, this);
}

BloccoDopoSalvataggio::~BloccoDopoSalvataggio() {
    sqlite3_commit_hook(progetto_.handle(), nullptr, nullptr);
    sqlite3_trace_v2(progetto_.handle(), 0, nullptr, nullptr);
}

int BloccoDopoSalvataggio::allaCommit(void* contesto) {
    static_cast<BloccoDopoSalvataggio*>(contesto)->salvato_ = true;
    return 0;   // the commit goes on
}

// The first statement after the commit starts with no lock of the project's own held: the other
// program takes the file there, before that statement reads it.
int BloccoDopoSalvataggio::aOgniIstruzione(unsigned, void* contesto, void*, void*) {
    auto* self = static_cast<BloccoDopoSalvataggio*>(contesto);
    if (self->salvato_ && !self->blocco_ && sqlite3_get_autocommit(self->progetto_.handle()))
        self->blocco_ = std::make_unique<FileBloccato>(self->progetto_, self->percorso_, FileBloccato::Blocco::Esclusivo);
    return 0;
}

}  // namespace testsupport
