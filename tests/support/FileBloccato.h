#pragma once
#include <string>

struct sqlite3;

namespace platform::db {
class Database;
}

namespace testsupport {

// Another program on the project file, through a connection of its own: it holds the write lock
// with a change not yet committed (as a second copy of the program or an SQLite browser does), or
// locks the file whole so that nothing can read it either, until released. Meanwhile the project's
// connection waits only briefly for it, so a test does not sit through the program's busy wait.
class FileBloccato {
public:
    enum class Blocco { Scrittura, Esclusivo };
    FileBloccato(platform::db::Database& progetto, const std::string& percorso, Blocco blocco);
    ~FileBloccato();
    FileBloccato(const FileBloccato&) = delete;
    FileBloccato& operator=(const FileBloccato&) = delete;

    // The other program rolls its change back and closes; the project waits as long as before.
    void rilascia();

private:
    platform::db::Database& progetto_;
    sqlite3* altro_ = nullptr;
};

}  // namespace testsupport
