/*
 * Loads one recordset of a table's rows, in rowid order, selected as rowid, the given fields,
 * zone, code column and number column, and writes changed fields back by rowid. A lookup by key
 * first builds a map from key to bookmark, once. A write by bookmark skips a row whose read fields
 * already equal the new ones, unless that row was written before. Otherwise it runs a single
 * UPDATE, prepared at the first write and reused afterwards. Values are positional: valori[i] goes
 * into campi_[i].
 */
#include "app/screening/RigheSalvate.h"

#include "app/store/ChiaveCodice.h"

namespace db = platform::db;

namespace {

std::string Elenco(const std::vector<std::string>& nomi) {
    std::string elenco;
    for (const std::string& n : nomi)
        elenco += (elenco.empty() ? "" : ", ") + db::quote(n);
    return elenco;
}

}  // namespace

RigheSalvate::RigheSalvate(db::Database& d, std::string tabella, const std::string& colonnaCodice,
                           const std::string& colonnaNumero, std::vector<std::string> campi)
    : db_(d), tabella_(std::move(tabella)), campi_(std::move(campi)) {
    // Without a number column the query selects the constant 0, so the column layout stays the
    // same and every key ends in "0".
    const std::string numero = colonnaNumero.empty() ? "0" : db::quote(colonnaNumero);
    righe_ = db_.query("SELECT rowid, " + Elenco(campi_) + ", CodiceCatastaleZona, " + db::quote(colonnaCodice) +
                       ", " + numero + " FROM " + db::quote(tabella_) + " ORDER BY rowid");
}

void RigheSalvate::trovaPosizioni() {
    // The columns are 0 rowid, 1 to n the fields, n+1 zone, n+2 code and n+3 number; with two
    // fields, for example, the zone is column 3.
    const int zona = static_cast<int>(campi_.size()) + 1;
    posizioni_.reserve(righe_.recordCount());
    posizioniTrovate_ = true;
    if (righe_.recordCount() == 0)
        return;
    // try_emplace keeps the bookmark already stored for a key, so among rows sharing a key the one
    // with the lowest rowid is found.
    for (righe_.moveFirst(); !righe_.eof(); righe_.moveNext())
        posizioni_.try_emplace(chiave(righe_[zona].toText(), righe_[zona + 1].toText(), righe_[zona + 2].toInt()),
                               righe_.bookmark());
}

// Zone and code go through AggiungiChiave, then the number is appended as decimal text; a number
// of 12 makes the key end in "12".
std::string RigheSalvate::chiave(const std::string& zona, const std::string& codice, std::int64_t numero) {
    std::string k;
    AggiungiChiave(k, zona);
    AggiungiChiave(k, codice);
    return k.append(std::to_string(numero));
}

bool RigheSalvate::scrivi(const std::string& zona, const std::string& codice, std::int64_t numero,
                          const std::vector<db::Value>& valori) {
    if (!posizioniTrovate_)
        trovaPosizioni();
    const auto trovata = posizioni_.find(chiave(zona, codice, numero));
    if (trovata == posizioni_.end())
        return false;
    scrivi(trovata->second, valori);
    return true;
}

void RigheSalvate::scrivi(db::Recordset::Bookmark riga, const std::vector<db::Value>& valori) {
    righe_.setBookmark(riga);
    // A row written once already no longer holds what was read: it is written again.
    if (scritte_.empty())
        scritte_.resize(righe_.recordCount());
    // The comparison is against the values as first read, so it only applies while the row has not
    // been written in this pass.
    if (!scritte_[riga] && invariata(valori))
        return;
    scritte_[riga] = true;
    if (!aggiornamento_) {
        std::string assegnazioni;
        for (const std::string& c : campi_)
            assegnazioni += (assegnazioni.empty() ? "" : ", ") + db::quote(c) + " = ?";
        aggiornamento_ = std::make_unique<db::Statement>(
            db_.handle(), "UPDATE " + db::quote(tabella_) + " SET " + assegnazioni + " WHERE rowid = ?");
    }
    valoriRiga_.assign(valori.begin(), valori.end());
    // The rowid from column 0 of the positioned row goes last, to bind the final "?" of "WHERE
    // rowid = ?".
    valoriRiga_.push_back(righe_[0]);
    aggiornamento_->reset();
    aggiornamento_->bind(valoriRiga_);
    // step is repeated until it reports no more; the reset before binding and the reset after let
    // the same statement serve the next row.
    while (aggiornamento_->step()) {
    }
    aggiornamento_->reset();
}

bool RigheSalvate::invariata(const std::vector<db::Value>& valori) const {
    // Field i is column i+1 because column 0 is the rowid.
    for (std::size_t i = 0; i < campi_.size(); ++i)
        if (!(righe_[static_cast<int>(i) + 1] == valori[i]))
            return false;
    return true;
}
