#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Statement.h"

// Some fields of every row of one table, read in one pass, each changed row rewritten through
// one prepared statement: one query in place of one per zone, point or row, and no statement
// prepared per row. A row is found by its zone, its code and a number (zone, code and number
// compared as the database compares them); among rows of the same key the first is the one a
// lookup would find. Writes go within the caller's transaction.
class RigheSalvate {
public:
    // `colonnaNumero` empty: rows are found by zone and code alone (number 0).
    RigheSalvate(platform::db::Database& d, std::string tabella, const std::string& colonnaCodice,
                 const std::string& colonnaNumero, std::vector<std::string> campi);

    // Writes `valori` into the fields of the row, unless it holds them already (as read); false
    // when no row has the key.
    bool scrivi(const std::string& zona, const std::string& codice, std::int64_t numero,
                const std::vector<platform::db::Value>& valori);

    static std::string chiave(const std::string& zona, const std::string& codice, std::int64_t numero);

private:
    void trovaPosizioni();
    void scrivi(platform::db::Recordset::Bookmark riga, const std::vector<platform::db::Value>& valori);
    bool invariata(const std::vector<platform::db::Value>& valori) const;

    platform::db::Database& db_;
    std::string tabella_;
    std::vector<std::string> campi_;
    platform::db::Recordset righe_;   // rowid, the fields, zone, code, number
    // Built at the first lookup by key: a caller that writes by bookmark needs none.
    std::unordered_map<std::string, platform::db::Recordset::Bookmark> posizioni_;
    bool posizioniTrovate_ = false;
    std::unique_ptr<platform::db::Statement> aggiornamento_;   // UPDATE of the fields by rowid
    std::vector<platform::db::Value> valoriRiga_;              // the fields, then the rowid
    std::vector<bool> scritte_;                                // by bookmark: rows written already
};
