#include "platform/db/BusyWatch.h"

#include <sqlite3.h>

namespace platform::db {
namespace {

// The innermost watch of the thread: a connection is used by one thread at a time.
thread_local BusyWatch* innermost = nullptr;

}  // namespace

BusyWatch::BusyWatch() : outer_(innermost) { innermost = this; }

BusyWatch::~BusyWatch() { innermost = outer_; }

void BusyWatch::note(int resultCode) {
    if ((resultCode & 0xff) != SQLITE_BUSY)
        return;
    for (BusyWatch* watch = innermost; watch; watch = watch->outer_)
        watch->metBusy_ = true;
}

}  // namespace platform::db
