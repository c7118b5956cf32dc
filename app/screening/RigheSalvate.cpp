#include "app/screening/RigheSalvate.h"

#include <algorithm>

#include "app/store/ChiaveCodice.h"

namespace db = platform::db;

namespace {

// Rows per INSERT into the staging table: well below SQLite's limit on bound values.
constexpr std::size_t kRighePerInserimento = 200;

std::string Elenco(const std::vector<std::string>& nomi, const std::string& prefisso = "") {
    std::string elenco;
    for (const std::string& n : nomi)
        elenco += (elenco.empty() ? "" : ", ") + prefisso + db::quote(n);
    return elenco;
}

std::string Segnaposti(std::size_t righe, std::size_t colonne) {
    std::string riga = "(?";
    for (std::size_t i = 1; i < colonne; ++i)
        riga += ", ?";
    riga += ")";
    std::string testo = riga;
    for (std::size_t r = 1; r < righe; ++r)
        testo += ", " + riga;
    return testo;
}

}  // namespace

RigheSalvate::RigheSalvate(db::Database& d, std::string tabella, const std::string& colonnaCodice,
                           const std::string& colonnaNumero, std::vector<std::string> campi)
    : db_(d), tabella_(std::move(tabella)), campi_(std::move(campi)) {
    const std::string numero = colonnaNumero.empty() ? "0" : db::quote(colonnaNumero);
    righe_ = db_.query("SELECT rowid, " + Elenco(campi_) + ", CodiceCatastaleZona, " + db::quote(colonnaCodice) +
                       ", " + numero + " FROM " + db::quote(tabella_) + " ORDER BY rowid");
    const int zona = static_cast<int>(campi_.size()) + 1;
    posizioni_.reserve(righe_.recordCount());
    for (; !righe_.eof(); righe_.moveNext())
        posizioni_.try_emplace(chiave(righe_[zona].toText(), righe_[zona + 1].toText(), righe_[zona + 2].toInt()),
                               righe_.bookmark());
}

std::string RigheSalvate::chiave(const std::string& zona, const std::string& codice, std::int64_t numero) {
    std::string k;
    AggiungiChiave(k, zona);
    AggiungiChiave(k, codice);
    return k.append(std::to_string(numero));
}

bool RigheSalvate::scrivi(const std::string& zona, const std::string& codice, std::int64_t numero,
                          const std::vector<db::Value>& valori) {
    const auto trovata = posizioni_.find(chiave(zona, codice, numero));
    if (trovata == posizioni_.end())
        return false;
    righe_.setBookmark(trovata->second);
    if (invariata(valori))
        return true;
    if (inAttesa_.empty())
        inAttesa_.reserve(kRighePerInserimento * (campi_.size() + 1));
    inAttesa_.push_back(righe_[0]);
    inAttesa_.insert(inAttesa_.end(), valori.begin(), valori.end());
    if (inAttesa_.size() == kRighePerInserimento * (campi_.size() + 1))
        parcheggia();
    return true;
}

bool RigheSalvate::invariata(const std::vector<db::Value>& valori) const {
    for (std::size_t i = 0; i < campi_.size(); ++i)
        if (!(righe_[static_cast<int>(i) + 1] == valori[i]))
            return false;
    return true;
}

std::string RigheSalvate::appoggio() const {
    return db::quote("temp") + "." + db::quote("Scritture" + tabella_);
}

// Rows to write wait in a staging table, a few hundred at a time, for one UPDATE … FROM at the
// end: a statement per row would cost far more than the writing itself.
void RigheSalvate::parcheggia() {
    if (!appoggioCreato_) {
        db_.execute("DROP TABLE IF EXISTS " + appoggio());
        db_.execute("CREATE TEMP TABLE " + db::quote("Scritture" + tabella_) + " (" + db::quote("rigaDestinazione") +
                    ", " + Elenco(campi_) + ")");
        appoggioCreato_ = true;
    }
    const std::size_t righe = inAttesa_.size() / (campi_.size() + 1);
    db_.execute("INSERT INTO " + appoggio() + " VALUES " + Segnaposti(righe, campi_.size() + 1), inAttesa_);
    inAttesa_.clear();
}

void RigheSalvate::applica() {
    if (!inAttesa_.empty())
        parcheggia();
    if (!appoggioCreato_)
        return;
    std::string assegnazioni;
    for (const std::string& c : campi_)
        assegnazioni += (assegnazioni.empty() ? "" : ", ") + db::quote(c) + " = s." + db::quote(c);
    db_.execute("UPDATE " + db::quote(tabella_) + " SET " + assegnazioni + " FROM " + appoggio() + " AS s WHERE " +
                db::quote(tabella_) + ".rowid = s." + db::quote("rigaDestinazione"));
    db_.execute("DROP TABLE " + appoggio());
    appoggioCreato_ = false;
}
