#pragma once

namespace platform::db {

// Whether SQLite answered "busy" on this thread while a watch lives: another connection held a
// file at that moment. SQLite answers a connection "locked" only for a conflict of its own (a
// statement of its own on the table; no cache is shared between connections), so that answer is
// not counted. The answer is noted where this database layer turns a result code into an Error,
// so it counts even where a caller catches that Error and goes on to fail for another reason, and
// it outlasts the hold, which a look at the file afterwards cannot see.
//
// A watch sees only the statements run through its own copy of this layer: the engine library
// carries one of its own, so a watch made there hears the engine's connections and none of the
// program's. Watches nest; each sees what was answered while it lived.
class BusyWatch {
public:
    BusyWatch();
    ~BusyWatch();
    BusyWatch(const BusyWatch&) = delete;
    BusyWatch& operator=(const BusyWatch&) = delete;

    bool metBusy() const { return metBusy_; }

    // Every failing result code this layer raises passes here (extended codes count as their
    // primary code).
    static void note(int resultCode);

private:
    BusyWatch* outer_;
    bool metBusy_ = false;
};

}  // namespace platform::db
