#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

// Some fields of every row of one table, read in one pass and rewritten in one pass: one
// query in place of one per zone, point or row, and one update in place of one per row. A row
// is found by its zone, its code and a number (zone, code and number compared as the database
// compares them); among rows of the same key the first is the one a lookup would find.
class RigheSalvate {
public:
    // `colonnaNumero` empty: rows are found by zone and code alone (number 0).
    RigheSalvate(platform::db::Database& d, std::string tabella, const std::string& colonnaCodice,
                 const std::string& colonnaNumero, std::vector<std::string> campi);

    // Sets `valori` for the fields of the row, unless it holds them already; false when no row
    // has the key. Nothing reaches the table before applica().
    bool scrivi(const std::string& zona, const std::string& codice, std::int64_t numero,
                const std::vector<platform::db::Value>& valori);

    // Writes every row set since the last call. Within the caller's transaction.
    void applica();

    static std::string chiave(const std::string& zona, const std::string& codice, std::int64_t numero);

private:
    bool invariata(const std::vector<platform::db::Value>& valori) const;
    std::string appoggio() const;
    void parcheggia();

    platform::db::Database& db_;
    std::string tabella_;
    std::vector<std::string> campi_;
    platform::db::Recordset righe_;   // rowid, the fields, zone, code, number
    std::unordered_map<std::string, platform::db::Recordset::Bookmark> posizioni_;
    std::vector<platform::db::Value> inAttesa_;   // rowid and fields of each row to write, one after the other
    bool appoggioCreato_ = false;
};
