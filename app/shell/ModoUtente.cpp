/*
 * Reads and writes the stored user mode in table ModoUtente, always through the row with the
 * lowest rowid.
 */
#include "app/shell/ModoUtente.h"

#include "platform/db/Database.h"

namespace db = platform::db;

std::optional<std::string> LeggiModoUtente(const std::string& percorsoModello) {
    db::Database modello = db::Database::open(percorsoModello);
    const db::Value righe = modello.scalar("SELECT COUNT(*) FROM ModoUtente");
    // An empty table gives nothing rather than an error.
    if (righe.toInt() <= 0)
        return std::nullopt;
    return modello.scalar("SELECT Modo FROM ModoUtente ORDER BY rowid LIMIT 1").toText();
}

void ScriviModoUtente(const std::string& percorsoModello, const std::string& modo) {
    db::Database modello = db::Database::open(percorsoModello);
    db::Transaction tx(modello);
    // Updates the first row; when no row changed, the table was empty and a row is inserted. Both
    // statements run in one transaction committed at the end.
    const int cambiate =
        modello.exec("UPDATE ModoUtente SET Modo = ? WHERE rowid = (SELECT MIN(rowid) FROM ModoUtente)", modo);
    if (cambiate == 0)
        modello.exec("INSERT INTO ModoUtente (Modo) VALUES (?)", modo);
    tx.commit();
}
