// The parameter summary's two tables of the catalogue and its corrections. The cells
// follow the summary's formats: scientific with two decimals, or the general form;
// every record is listed, used by the project or not.
#include "app/parameters/RiepilogoParametri.h"

#include <span>

#include "platform/db/Recordset.h"
#include "platform/numbers/Format.h"

using platform::db::Database;
using platform::db::Recordset;
using platform::db::Transaction;
using platform::db::Value;

namespace {

// Table and column names are quoted through the platform helper before they are joined into SQL.
std::string q(const std::string& nome) { return platform::db::quote(nome); }

// Testo shows the stored text. Scientifico and Generale format a number with the program's
// separator.
enum class Formato { Testo, Scientifico, Generale };

struct Colonna {
    const char* campo;
    Formato formato;
};

// Cell order follows this list, so KocKol at index 3, Sol at index 5 and KdModificabile at index 9
// must stay aligned with kColonnaKoc, kColonnaSol and kColonnaKdModificabile.
constexpr Colonna kChimicoFisici[] = {
    {"Descrizione", Formato::Testo}, {"HW", Formato::Generale},   {"H", Formato::Scientifico},
    {"KocKol", Formato::Scientifico}, {"LogKow", Formato::Generale}, {"Sol", Formato::Scientifico},
    {"VaPr", Formato::Scientifico},  {"Dair", Formato::Scientifico}, {"Dwat", Formato::Scientifico},
    {"KdModificabile", Formato::Generale},
};
constexpr Colonna kTossicologici[] = {
    {"Descrizione", Formato::Testo}, {"TDIIng", Formato::Generale}, {"SFIng", Formato::Generale},
    {"TDIinal", Formato::Generale},  {"SFinal", Formato::Generale},
};
// These asserts stop the build if a column list and its count in the header drift apart.
static_assert(std::size(kChimicoFisici) == kColonneChimicoFisici);
static_assert(std::size(kTossicologici) == kColonneTossicologici);

std::string Cella(const Value& v, Formato formato, char separatore) {
    if (v.isNull())
        return {};
    // A text stored in a numeric column is shown as stored, not converted.
    if (formato == Formato::Testo || v.isText())
        return v.toText();
    if (formato == Formato::Scientifico)
        return platform::numbers::scientific(v.toDouble(), separatore);
    return platform::numbers::general(v.toDouble(), separatore);
}

// Null stays absent rather than becoming 0, so a missing value can be told apart from zero.
std::optional<double> Numero(const Value& v) {
    if (v.isNull())
        return std::nullopt;
    return v.toDouble();
}

}  // namespace

const char* TabellaCatalogo(bool italiano) { return italiano ? "ElencoContaminanti" : "ElencoContaminantiUK"; }

std::vector<RigaRiepilogo> RigheRiepilogo(Database& db, bool italiano, int vista, char separatore) {
    // Any view number other than kVistaChimicoFisici gets the toxicological columns.
    const bool chimici = vista == kVistaChimicoFisici;
    const std::span<const Colonna> colonne = chimici ? std::span<const Colonna>(kChimicoFisici)
                                                     : std::span<const Colonna>(kTossicologici);
    // ID is selected first, so column i of the view is at recordset index i + 1.
    std::string elenco = q("ID");
    for (const Colonna& c : colonne)
        elenco += ", " + q(c.campo);
    Recordset rs = db.query("SELECT " + elenco + " FROM " + q(TabellaCatalogo(italiano)) + " ORDER BY " +
                            q("ordinamento") + ", " + q("ID"));
    std::vector<RigaRiepilogo> righe;
    for (; !rs.eof(); rs.moveNext()) {
        RigaRiepilogo r;
        r.id = static_cast<long>(rs[0].toInt());
        for (std::size_t i = 0; i < colonne.size(); ++i)
            r.celle.push_back(Cella(rs[static_cast<int>(i) + 1], colonne[i].formato, separatore));
        if (chimici) {
            const Value& kd = rs[kColonnaKdModificabile + 1];
            // The switch is on only when the stored value equals 1 exactly. A null value leaves it
            // off and shows as "0" rather than an empty cell.
            r.kdModificabile = !kd.isNull() && kd.toDouble() == 1;
            r.celle[kColonnaKdModificabile] = kd.isNull() ? "0" : r.celle[kColonnaKdModificabile];
            // The full stored values are kept beside the cells, which show them rounded.
            r.koc = Numero(rs[kColonnaKoc + 1]);
            r.sol = Numero(rs[kColonnaSol + 1]);
        }
        righe.push_back(std::move(r));
    }
    return righe;
}

bool CorreggiCatalogo(Database& db, bool italiano, long id, std::optional<double> sol, std::optional<double> koc) {
    Transaction t(db);
    const std::string lingua = TabellaCatalogo(italiano);
    // The record is checked in the table of the language inside the transaction. The false return
    // leaves before commit.
    if (db.scalar("SELECT 1 FROM " + q(lingua) + " WHERE " + q("ID") + " = ?", {Value(id)}).isNull())
        return false;
    std::string assegnazioni;
    std::vector<Value> valori;
    if (sol) {
        assegnazioni += q("Sol") + " = ?";
        valori.emplace_back(*sol);
    }
    if (koc) {
        // The comma is added only when Sol has already been assigned.
        assegnazioni += std::string(assegnazioni.empty() ? "" : ", ") + q("KocKol") + " = ?";
        valori.emplace_back(*koc);
    }
    if (!assegnazioni.empty()) {
        // The ID is bound last for the WHERE clause, and the same values serve both tables. A
        // table without that ID is left unchanged by its UPDATE.
        valori.emplace_back(id);
        for (const char* tabella : {TabellaCatalogo(true), TabellaCatalogo(false)})
            db.execute("UPDATE " + q(tabella) + " SET " + assegnazioni + " WHERE " + q("ID") + " = ?", valori);
    }
    // With neither value given, nothing is written, but the call still commits and returns true.
    t.commit();
    return true;
}
