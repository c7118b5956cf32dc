#pragma once
#include <string>

struct sqlite3;
struct sqlite3_api_routines;

namespace platform::db {
class Database;
}

namespace testsupport {

// Another program takes the project file's write lock, with a change not yet committed, as the
// program's connection to the file begins a chosen statement, and holds it until this goes: a hold
// that starts at a known point of a command, whatever the speed of the machine. From then on the
// program's connection waits only briefly for it, so a test does not sit through the program's
// busy wait. The connection watched is one already open (`osserva`) or any opened to the file
// while this lives (an opening makes its own).
class AltroProgramma {
public:
    // `presa`: how the statement begins; empty, the first statement of all.
    AltroProgramma(std::string percorso, std::string presa);
    ~AltroProgramma();
    AltroProgramma(const AltroProgramma&) = delete;
    AltroProgramma& operator=(const AltroProgramma&) = delete;

    void osserva(platform::db::Database& progetto);
    bool preso() const { return altro_ != nullptr; }

private:
    static int allApertura(sqlite3* db, char**, const sqlite3_api_routines*);
    static int aOgniIstruzione(unsigned, void*, void* istruzione, void*);
    void prendi(sqlite3* progetto);

    static inline AltroProgramma* attivo_ = nullptr;   // SQLite hands a trace left behind no context

    std::string percorso_;
    std::string presa_;
    bool tentato_ = false;
    sqlite3* altro_ = nullptr;
};

}  // namespace testsupport
