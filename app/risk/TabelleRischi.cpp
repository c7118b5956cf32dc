/*
 * Writes risk rows into nine tables named by kind (carcinogenic, non-carcinogenic, hydrocarbon)
 * and medium. Colonne and Valori build, in matching order, the full column list and the values of
 * one row. ScrittoreRischi asks the database once per table which of those columns exist, then
 * caches an INSERT naming only those and the positions to pick. salva uses that cache to send each
 * row. Totals are stored as the rounded number their formatted text shows.
 */
#include "app/risk/TabelleRischi.h"

#include "platform/db/Names.h"
#include "platform/db/Recordset.h"
#include "platform/numbers/Format.h"

namespace db = platform::db;

namespace {

const char* Suffisso(Mezzo m) {
    switch (m) {
    case Mezzo::SuoloProfondo: return "SP";
    case Mezzo::Falda: return "Falda";
    case Mezzo::SuoloSuperficiale: break;
    }
    return "SS";
}

// Receptor columns per pathway, and the totals, of each kind of table.
bool Cancerogena(TipoTabella t) { return t == TipoTabella::Cancerogeni; }

// Non-carcinogenic tables get 3 keys, 12×3 pathway columns and RischioBam/Adu/Lav, 42 in all.
// Carcinogenic tables get 3+24+2 = 29, and hydrocarbon tables 4 more than non-carcinogenic, 46.
std::vector<std::string> Colonne(TipoTabella tipo) {
    std::vector<std::string> c = {"CodiceCatastaleZona", "IDContaminante", "DescrizioneContaminante"};
    if (tipo == TipoTabella::Idrocarburi)
        c.insert(c.end(), {"Idrocarburi", "GruppoIdrocarburi", "TipoIdrocarburi", "ClasseIdrocarburi"});
    const std::vector<std::string> recettori =
        Cancerogena(tipo) ? std::vector<std::string>{"Res", "Lav"} : std::vector<std::string>{"Bam", "Adu", "Lav"};
    for (const DefinizionePercorso& p : Percorsi())
        for (const std::string& r : recettori)
            c.push_back(p.prefisso + r);
    for (const std::string& r : recettori)
        c.push_back("Rischio" + r);
    return c;
}

// Only Numero is stored; Vuota, NonCalcolabile and SenzaTossicita all become an empty value.
db::Value ValoreCella(const CellaRischio& c) {
    return c.stato == CellaRischio::Stato::Numero ? db::Value(c.numero) : db::Value();
}

// The total columns are numeric: they hold the number the formatted total shows (three
// significant digits), so that no locale's separator leaves a text in them.
db::Value Totale(const std::optional<double>& somma) {
    if (!somma)
        return db::Value();
    const std::optional<double> mostrato = platform::numbers::scientificValue(*somma);
    // When scientificValue gives no number, the cell is stored empty.
    return mostrato ? db::Value(*mostrato) : db::Value();
}

// In the order of Colonne(tipo).
std::vector<db::Value> Valori(TipoTabella tipo, const RigaRischio& r) {
    // The value count must equal Colonne(tipo).size(), since the cached positions index both
    // lists.
    std::vector<db::Value> v = {r.codiceZona, r.idContaminante, r.sostanza.Descrizione};
    const Sostanza& s = r.sostanza;
    if (tipo == TipoTabella::Idrocarburi)
        v.insert(v.end(), {s.CopiaIdrocarburi, s.GruppoIdrocarburi, s.TipoIdrocarburi, s.ClasseIdrocarburi});
    for (const EsitoPercorso& e : r.esiti) {
        if (Cancerogena(tipo)) {
            v.insert(v.end(), {ValoreCella(e.Res), ValoreCella(e.LavCanc)});
        } else {
            v.insert(v.end(), {ValoreCella(e.Bam), ValoreCella(e.Adu), ValoreCella(e.Lav)});
        }
    }
    const SommeMezzo& t = r.totali;
    if (Cancerogena(tipo)) {
        v.insert(v.end(), {Totale(t.RischioRes), Totale(t.RischioLav)});
    } else {
        v.insert(v.end(), {Totale(t.HIBam), Totale(t.HIAdu), Totale(t.HILav)});
    }
    return v;
}

const std::array<std::string, 9> kTabelleDaSvuotare = {
    "RischiCancerogeniFalda", "RischiNonCancerogeniFalda", "RischiCancerogeniSS",
    "RischiNonCancerogeniSS", "RischiCancerogeniSP",       "RischiNonCancerogeniSP",
    "RischiIdrocarburiSP",    "RischiIdrocarburiSS",       "RischiIdrocarburiFalda"};

}  // namespace

std::string NomeTabellaRischi(TipoTabella tipo, Mezzo mezzo) {
    const char* radice = tipo == TipoTabella::Cancerogeni      ? "RischiCancerogeni"
                         : tipo == TipoTabella::NonCancerogeni ? "RischiNonCancerogeni"
                                                               : "RischiIdrocarburi";
    return std::string(radice) + Suffisso(mezzo);
}

const std::array<std::string, 9>& TabelleRischiDaSvuotare() { return kTabelleDaSvuotare; }

// The cache is indexed by the enums' values 0 to 2, and pronte_ marks built entries. The outer
// loop follows Colonne, so positions ascend and match the placeholders; a listed column the table
// lacks is skipped, with names compared by sameName.
const ScrittoreRischi::Tabella& ScrittoreRischi::tabella(TipoTabella tipo, Mezzo mezzo) {
    const auto t = static_cast<std::size_t>(tipo);
    const auto m = static_cast<std::size_t>(mezzo);
    Tabella& tab = tabelle_[t][m];
    if (pronte_[t][m])
        return tab;
    const std::string nome = NomeTabellaRischi(tipo, mezzo);
    db::Recordset presenti = db_.query("SELECT name FROM pragma_table_info(?)", {nome});
    const std::vector<std::string> colonne = Colonne(tipo);
    std::string elenco, segnaposti;
    for (int i = 0; i < static_cast<int>(colonne.size()); ++i) {
        for (presenti.moveFirst(); !presenti.eof(); presenti.moveNext()) {
            if (!db::sameName(presenti[0].toText(), colonne[i]))
                continue;
            tab.posizioni.push_back(i);
            elenco += (elenco.empty() ? "" : ", ") + db::quote(colonne[i]);
            segnaposti += segnaposti.empty() ? "?" : ", ?";
            break;
        }
    }
    tab.insert = "INSERT INTO " + db::quote(nome) + " (" + elenco + ") VALUES (" + segnaposti + ")";
    pronte_[t][m] = true;
    return tab;
}

// RigaRischio holds references, so its zone, substance, results and totals must outlive the call.
// The selected values are bound in the cached column order.
void ScrittoreRischi::salva(TipoTabella tipo, Mezzo mezzo, const RigaRischio& riga) {
    const Tabella& tab = tabella(tipo, mezzo);
    const std::vector<db::Value> tutti = Valori(tipo, riga);
    std::vector<db::Value> valori;
    valori.reserve(tab.posizioni.size());
    for (int i : tab.posizioni)
        valori.push_back(tutti[i]);
    db_.execute(tab.insert, valori);
}
