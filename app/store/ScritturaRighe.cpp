/*
 * Builds INSERT and UPDATE statements from name/value pairs. Each name is passed through
 * db::quote, and each value is bound to a '?' in the order the pairs are given.
 */
#include "app/store/ScritturaRighe.h"

namespace db = platform::db;

void InserisciRiga(db::Database& d, const std::string& tabella, const Colonne& colonne) {
    std::string nomi, segnaposti;
    std::vector<db::Value> valori;
    for (const auto& [nome, valore] : colonne) {
        nomi += (nomi.empty() ? "" : ", ") + db::quote(nome);
        segnaposti += segnaposti.empty() ? "?" : ", ?";
        valori.push_back(valore);
    }
    d.execute("INSERT INTO " + db::quote(tabella) + " (" + nomi + ") VALUES (" + segnaposti + ")", valori);
}

// The SET values are bound first and valoriCondizione after them. The '?' marks of condizione must
// therefore be the last ones in the statement. The result is whatever execute returns.
int AggiornaRighe(db::Database& d, const std::string& tabella, const Colonne& colonne, const std::string& condizione,
                  const std::vector<db::Value>& valoriCondizione) {
    std::string assegnazioni;
    std::vector<db::Value> valori;
    for (const auto& [nome, valore] : colonne) {
        assegnazioni += (assegnazioni.empty() ? "" : ", ") + db::quote(nome) + " = ?";
        valori.push_back(valore);
    }
    valori.insert(valori.end(), valoriCondizione.begin(), valoriCondizione.end());
    return d.execute("UPDATE " + db::quote(tabella) + " SET " + assegnazioni + " WHERE " + condizione, valori);
}
