/*
 * Reads exposure, site, zone, catalogue and processed-contaminant rows into the structures the
 * risk computation uses. The helpers keep apart a column the row lacks, an empty cell and a text
 * that is no number, because the readers treat these differently. Plain numbers go through
 * LeggiNumero, and routing codes read an empty cell as 0. The Organico flag reads a text with no
 * number as 0, and a representative concentration follows the empty-as-zero rule. LeggiCatalogo
 * builds the whole map by ID once. LeggiRigaElaborata picks the concentration column from
 * NumeroStatistica.
 */
#include "app/risk/IngressiRischio.h"

#include "platform/db/Database.h"
#include "platform/numbers/EmptyAsZero.h"
#include "platform/numbers/Parse.h"

namespace db = platform::db;

namespace {

std::optional<std::string> Testo(const db::Recordset& rs, const char* colonna) {
    const int i = rs.fieldIndex(colonna);
    if (i < 0)
        return std::nullopt;
    return rs[i].toText();
}

Recettore LeggiRecettore(const db::Recordset& rs, const std::string& suffisso) {
    // The suffix names the receptor, so "PesoCorporeo" with "Adulti" reads column
    // PesoCorporeoAdulti. The braced list must keep the order of Recettore's fields.
    const auto campo = [&](const char* nome) { return LeggiNumero(rs, (nome + suffisso).c_str()); };
    return {campo("PesoCorporeo"),          campo("TassoIngestioneSuolo"),  campo("FrequenzaEsposizione"),
            campo("DurataEsposizione"),     campo("SuperficiePelle"),       campo("FrazionePelle"),
            campo("TassoInalazioneIndoor"), campo("TassoInalazioneAperto"), campo("FrazioneTempoInSito")};
}

// A routing code: an empty column reads 0, one the row lacks or that is no number reads empty.
Lettura Codice(const db::Recordset& rs, const char* colonna) {
    const int i = rs.fieldIndex(colonna);
    if (i < 0)
        return std::nullopt;
    // The NULL check comes first, so an empty cell gives 0 instead of the empty reading NumeroDa
    // would give.
    return rs[i].isNull() ? Lettura(0.0) : NumeroDa(rs[i]);
}

// The Organico flag read through its text: empty stays empty, a text without a number reads 0.
Lettura Organico(const db::Recordset& rs) {
    const int i = rs.fieldIndex("Organico");
    if (i < 0 || rs[i].isNull())
        return std::nullopt;
    // Only the number at the start of the text counts: "1abc" reads 1, and "abc" reads 0.
    return platform::numbers::leadingNumber(rs[i].toText()).value_or(0.0);
}

db::Value Campo(const db::Recordset& rs, const char* colonna) {
    const int i = rs.fieldIndex(colonna);
    return i < 0 ? db::Value() : rs[i];
}

// An empty cell, as opposed to a column the row lacks or a text that is no number.
bool Vuoto(const db::Recordset& rs, const char* colonna) {
    const int i = rs.fieldIndex(colonna);
    return i >= 0 && rs[i].isNull();
}

Sostanza LeggiSostanza(const db::Recordset& rs) {
    Sostanza s;
    s.ID = Campo(rs, "ID").toInt();
    s.Descrizione = Campo(rs, "Descrizione").toText();
    s.Cancerogeno = Codice(rs, "Cancerogeno");
    s.Idrocarburi = Codice(rs, "Idrocarburi");
    // Keeps the stored value as it is, next to the numeric code read from the same column.
    s.CopiaIdrocarburi = Campo(rs, "Idrocarburi");
    s.GruppoIdrocarburi = Campo(rs, "GruppoIdrocarburi");
    s.TipoIdrocarburi = Campo(rs, "TipoIdrocarburi");
    s.ClasseIdrocarburi = Campo(rs, "ClasseIdrocarburi");
    s.Organico = Organico(rs);
    s.SFIng = LeggiNumero(rs, "SFIng");
    s.TDIIng = LeggiNumero(rs, "TDIIng");
    s.SFinal = LeggiNumero(rs, "SFinal");
    s.TDIinal = LeggiNumero(rs, "TDIinal");
    // True only for an empty cell. A missing column or a text that is no number still leaves this
    // false even though TDIIng reads empty.
    s.SenzaTDIIng = Vuoto(rs, "TDIIng");
    s.SenzaTDIinal = Vuoto(rs, "TDIinal");
    s.Dabsi = LeggiNumero(rs, "Dabsi");
    s.Dair = LeggiNumero(rs, "Dair");
    s.Dwat = LeggiNumero(rs, "Dwat");
    s.H = LeggiNumero(rs, "H");
    s.KocKol = LeggiNumero(rs, "KocKol");
    s.Sol = LeggiNumero(rs, "Sol");
    s.VaPr = LeggiNumero(rs, "VaPr");
    s.HW = LeggiNumero(rs, "HW");
    return s;
}

// The empty-as-zero rule on a stored value: empty gives 0, a negative value or a text that
// is no number gives nothing.
std::optional<double> ZeroSeVuoto(const db::Value& v) {
    if (v.isNull())
        return 0.0;
    // A text and a stored number each go through the empty-as-zero rule, so a negative value of
    // either kind gives nothing.
    if (v.isText())
        return platform::numbers::emptyAsZero(v.toText());
    return platform::numbers::emptyAsZero(v.toDouble());
}

constexpr const char* kColonneStatistica[] = {"Max", "Media", "Percentile", "LimiteConf"};

}  // namespace

ParametriEsposizione LeggiParametriEsposizione(const db::Recordset& rs) {
    return {LeggiRecettore(rs, "Adulti"), LeggiRecettore(rs, "Bambini"), LeggiRecettore(rs, "Lavoratori"),
            LeggiNumero(rs, "LunghezzaVita"), LeggiNumero(rs, "CaricoSuoloSuPelle"),
            LeggiNumero(rs, "FrazionePolvereIndoor")};
}

SitoPercorsi LeggiSitoPercorsi(const db::Recordset& rs) {
    return {LeggiNumero(rs, "ParSuoloPol"), LeggiNumero(rs, "SpessFrangiaCap"), LeggiNumero(rs, "ProfProd")};
}

std::array<bool, kNumeroPercorsi> LeggiPercorsiAttivi(const db::Recordset& zona) {
    std::array<bool, kNumeroPercorsi> attivi{};
    for (int i = 0; i < kNumeroPercorsi; ++i) {
        const std::optional<std::string> flag = Testo(zona, Percorsi()[i].flag);
        // The leading number must equal 1 exactly: "1" and "1.0" switch a pathway on, while "2",
        // an empty cell or a missing column leave it off.
        attivi[i] = flag && platform::numbers::leadingNumber(*flag).value_or(0.0) == 1;
    }
    return attivi;
}

std::string ScenarioZona(const db::Recordset& zona) {
    const std::string selDest = Testo(zona, "SelDest").value_or("");
    // Any other value, including a missing column or a lowercase "i", gives the residential
    // scenario.
    return selDest == "I" || selDest == "C" ? "I" : "R";
}

Catalogo LeggiCatalogo(db::Database& db, bool italiano) {
    const char* tabella = italiano ? "ElencoContaminanti" : "ElencoContaminantiUK";
    // Reading in rowid order with try_emplace, which never overwrites, keeps the first row of a
    // repeated ID.
    db::Recordset rs = db.query("SELECT * FROM " + db::quote(tabella) + " ORDER BY rowid");
    Catalogo catalogo;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        Sostanza s = LeggiSostanza(rs);
        catalogo.try_emplace(s.ID, std::move(s));
    }
    return catalogo;
}

RigaElaborata LeggiRigaElaborata(const db::Recordset& rs) {
    RigaElaborata r;
    r.IDContaminante = Campo(rs, "IDContaminante").toInt();
    r.TipoCampione = Testo(rs, "TipoCampione");
    r.NumeroStatistica = Campo(rs, "NumeroStatistica").toInt();
    // 1 reads Max, 2 Media, 3 Percentile and 4 LimiteConf. Any other number leaves the
    // concentration empty.
    if (r.NumeroStatistica >= 1 && r.NumeroStatistica <= 4)
        r.concentrazione = ZeroSeVuoto(Campo(rs, kColonneStatistica[r.NumeroStatistica - 1]));
    r.ProfSorgSuoloSup = LeggiNumero(rs, "ProfSorgSuoloSup");
    r.ProfSorgSuoloProf = LeggiNumero(rs, "ProfSorgSuoloProf");
    r.SoggFal = LeggiNumero(rs, "SoggFal");
    r.Descrizione = Campo(rs, "Descrizione").toText();
    return r;
}
