/*
 * Test helpers over a project database file. progettoCon copies the template and adds a given
 * number of zones and points. righe counts the rows of any table. Each opens its own connection,
 * so every call sees what earlier writes left on disk.
 */
#pragma once
#include <string>

#include "platform/db/Database.h"
#include "support/TempFolder.h"

namespace testshell {

// A project copy with `zone` zones and `punti` points in its first zone.
inline std::string progettoCon(const testsupport::TempFolder& cartella, const std::string& nome, int zone,
                               int punti) {
    const std::string percorso = cartella.copyOfTemplate(nome);
    auto db = platform::db::Database::open(percorso);
    // Zone codes run Z1, Z2 and on, so zone = 2 adds Z1 and Z2; every point below is placed in
    // zone Z1.
    for (int z = 1; z <= zone; ++z)
        db.exec("INSERT INTO Zone (CodiceCatastale, Destinazione, SelDest) VALUES (?, 'R', 'R')",
                "Z" + std::to_string(z));
    for (int p = 1; p <= punti; ++p)
        db.exec("INSERT INTO Punti (Codice, CodiceCatastaleZona) VALUES (?, 'Z1')", "P" + std::to_string(p));
    return percorso;
}

inline long long righe(const std::string& percorso, const std::string& tabella) {
    auto db = platform::db::Database::open(percorso);
    // The table name goes through quote before entering the SQL text, because a table name cannot
    // be a bound parameter.
    return db.scalar("SELECT COUNT(*) FROM " + platform::db::quote(tabella)).toInt();
}

}  // namespace testshell
