/*
 * Computes the groundwater hazard indices zone by zone and writes one HIFalda row for each
 * elaborated row that has a concentration. esegui guards the run with the statistics check and
 * restores the flag on failure. ricalcola empties the table inside one transaction and walks the
 * zones. zona checks the parameter tables and builds a ZonaHI, riga picks the catalogue entry and
 * source sizes, indici and indice compute the ratios, and salva stores them. contesto_ is shared
 * state: zona loads the zone into it and riga overwrites its depths and sizes before each row, so
 * rows must be handled one at a time in that order.
 */
#include "app/risk/CalcolaHIFalda.h"

#include <optional>

#include "app/risk/Aritmetica.h"
#include "app/risk/AttenuazioneFalda.h"
#include "app/risk/CalcolaHIFaldaMessaggi.h"
#include "app/risk/ContestoCalcolo.h"
#include "app/risk/IngressiRischio.h"
#include "app/risk/MessaggiRischi.h"
#include "app/store/StatisticheInCorso.h"

namespace db = platform::db;

namespace {

// What the rows of one zone share.
struct ZonaHI {
    // Bound to zona's parameter, so a ZonaHI is valid only during that call.
    const std::string& codice;
    // True only when the zone's DilFalda is exactly "1". It gates the soil indices.
    bool dilFalda;
    std::string scenario;
    SitoFalda sito;
    // True when at least one point of the zone has LNAPL "1".
    bool prodottoLibero;
};

// The four indices of a row: 0 where the row's sample type gives none, empty where the
// attenuation cannot be computed.
struct IndiciHI {
    std::optional<double> suolo = 0.0, eluato = 0.0, falda = 0.0, prodotto = 0.0;
    // An empty index makes the row count as not computable in the report; a 0 does not.
    bool completi() const { return suolo && eluato && falda && prodotto; }
};

db::Value Valore(const std::optional<double>& v) { return v ? db::Value(*v) : db::Value(); }

// One object lives for one run. catalogo_, predefinite_, contesto_ and rapporto_ carry state from
// zone to zone and from row to row.
class CalcoloHIFalda {
public:
    CalcoloHIFalda(ProgramState& stato, const ModelloProgetto& modello, Notifier& notifier)
        : stato_(stato), modello_(modello), notifier_(notifier), db_(stato.DatabaseProgetto),
          italiano_(stato.italiano()) {}

    void esegui();

private:
    void ricalcola();
    void caricaDatiRun();
    bool zona(int indice, const std::string& codice);
    std::optional<db::Recordset> primaRiga(const char* tabella, const char* colonna, const std::string& codice);
    bool prodottoLibero(const std::string& codice);
    bool riga(const ZonaHI& z, const RigaElaborata& r);
    void caricaDimensioni(const ZonaHI& z, std::int64_t idContaminante);
    IndiciHI indici(const ZonaHI& z, const RigaElaborata& r, const DatiContaminante* voce, double C);
    std::optional<double> indice(const ZonaHI& z, const DatiContaminante* voce, TipoSorgente tipo, double C,
                                 double profondita = 0);
    void salva(const ZonaHI& z, const Sostanza& s, const RigaElaborata& r, const IndiciHI& i);

    ProgramState& stato_;
    const ModelloProgetto& modello_;
    Notifier& notifier_;
    db::Database& db_;
    // The language is fixed at construction, so every message of a run uses the same one.
    const bool italiano_;
    Catalogo catalogo_;
    DimensioniSorgente predefinite_;
    ContestoCalcolo contesto_;
    // Collects skipped and uncomputable rows during the run. Only esegui sends it, and only after
    // a run without database failure.
    RapportoRischi rapporto_;
};

// A database failure anywhere rolls the whole run back: HIFalda keeps the indices it had, so
// the flag and the menu entry go back to describing them.
void CalcoloHIFalda::esegui() {
    // Kept so that a failed run can put the flag and the menu entry back to what the previous
    // results justify.
    const int prima = stato_.RisultatoDisponibileHIFalda;
    try {
        // Checked inside the try, so a failure while reading the mark is reported like any other.
        // Returning here leaves the flag and menu untouched and sends no report.
        if (StatisticheInterrotte(db_)) {
            AvvisaStatisticheNonAggiornate(notifier_, italiano_, CalcoloNonSalvato::HIFalda);
            return;
        }
        // The menu is disabled and the flag cleared before any row is deleted. salva sets them
        // again on the first stored row.
        notifier_.abilitaMenu(VoceMenu::MenuHi, false);
        stato_.RisultatoDisponibileHIFalda = 0;
        ricalcola();
    } catch (const db::Error& e) {
        stato_.RisultatoDisponibileHIFalda = prima;
        notifier_.abilitaMenu(VoceMenu::MenuHi, prima == 1);
        AvvisaCalcoloNonSalvato(notifier_, italiano_, CalcoloNonSalvato::HIFalda, e);
        return;
    }
    // Reached only when ricalcola returned without a database error, so a rolled-back run never
    // reports its skipped rows.
    rapporto_.invia(notifier_, italiano_);
}

// A zone without its parameter rows is a fault of the data: the run ends there and keeps
// the zones before it.
void CalcoloHIFalda::ricalcola() {
    // A large site takes seconds: the count moves zone by zone.
    const auto avanzamento = notifier_.avanzamento([italiano = italiano_](int zone, int totale) {
        return AvanzamentoCalcolo(CalcoloNonSalvato::HIFalda, zone, totale, italiano);
    });
    // If anything below throws, tx is never committed, so the DELETE and the inserts fail with it.
    db::Transaction tx(db_);
    db_.execute("DELETE FROM HIFalda");
    caricaDatiRun();
    // Zones are numbered from 1 to NumeroZone. Progress reports i-1 zones done before zone i
    // starts; with 5 zones, it shows 0 of 5 before the first.
    for (int i = 1; i <= modello_.NumeroZone; ++i) {
        avanzamento->advance(i - 1, modello_.NumeroZone);
        // A false from zona stops the loop but the commit still runs, keeping the rows of the
        // earlier zones.
        if (!zona(i, TrovaCodiceZona(modello_, i)))
            break;
    }
    tx.commit();
    avanzamento->advance(modello_.NumeroZone, modello_.NumeroZone);
}

// The catalogue and the default source sizes do not change during a run: read them once.
void CalcoloHIFalda::caricaDatiRun() {
    catalogo_ = LeggiCatalogo(db_, italiano_);
    // Only the first row by rowid is used. With no row, predefinite_ keeps the value it was
    // constructed with.
    db::Recordset rs = db_.query("SELECT * FROM DefaultParametriContaminanti ORDER BY rowid");
    if (rs.recordCount() > 0) {
        rs.moveFirst();
        predefinite_ = LeggiDimensioniSorgente(rs);
    }
}

std::optional<db::Recordset> CalcoloHIFalda::primaRiga(const char* tabella, const char* colonna,
                                                       const std::string& codice) {
    db::Recordset rs = db_.query(
        "SELECT * FROM " + db::quote(tabella) + " WHERE " + db::quote(colonna) + " = ? ORDER BY rowid", {codice});
    if (rs.recordCount() == 0)
        return std::nullopt;
    rs.moveFirst();
    return rs;
}

bool CalcoloHIFalda::prodottoLibero(const std::string& codice) {
    // LNAPL is compared with the text "1". LIMIT 1 stops at the first matching point.
    return db_.query("SELECT 1 FROM Punti WHERE CodiceCatastaleZona = ? AND LNAPL = ? LIMIT 1", {codice, "1"})
               .recordCount() > 0;
}

// A zone without an aquifer has no index, whatever its parameter rows.
bool CalcoloHIFalda::zona(int indice, const std::string& codice) {
    // ElencoZone is indexed by the same 1-based number as the loop in ricalcola.
    const DatiZona& dati = modello_.ElencoZone[indice];
    // Any value other than "1" skips the zone and lets the loop go on.
    if (dati.Falda != "1")
        return true;
    // The three tables are checked in this order, and the first missing one is the one reported.
    // The exposure rows are only checked for, not read.
    if (!primaRiga("ParametriEsposizioneUmana", "CodiceCatastaleZona", codice)) {
        AvvisaRigaZonaMancanteHI(notifier_, italiano_, RigaZonaMancante::ParametriEsposizioneUmana, codice);
        return false;
    }
    const std::optional<db::Recordset> sito = primaRiga("ParametriSito", "CodiceCatastaleZona", codice);
    if (!sito) {
        AvvisaRigaZonaMancanteHI(notifier_, italiano_, RigaZonaMancante::ParametriSito, codice);
        return false;
    }
    const std::optional<db::Recordset> zona = primaRiga("Zone", "CodiceCatastale", codice);
    if (!zona) {
        AvvisaRigaZonaMancanteHI(notifier_, italiano_, RigaZonaMancante::Zone, codice);
        return false;
    }
    // A zone table without a SAM column loads the context with an empty text.
    const int sam = zona->fieldIndex("SAM");
    CaricaZonaContesto(contesto_, sam < 0 ? "" : (*zona)[sam].toText(), *sito);
    const ZonaHI z{codice, dati.DilFalda == "1", ScenarioZona(*zona), LeggiSitoFalda(*sito), prodottoLibero(codice)};
    // A zone with no elaborated rows stores nothing and still returns true. A row that fails ends
    // both the zone and the run.
    std::optional<db::Recordset> elaborati = primaRiga("ContaminantiElaborati", "CodiceCatastaleZona", codice);
    for (; elaborati && !elaborati->eof(); elaborati->moveNext())
        if (!riga(z, LeggiRigaElaborata(*elaborati)))
            return false;
    return true;
}

// Without its own row a contaminant takes the default sizes, never those of another one.
void CalcoloHIFalda::caricaDimensioni(const ZonaHI& z, std::int64_t idContaminante) {
    // Looked up again for each row. When a zone repeats a contaminant, the first row by rowid
    // wins.
    db::Recordset rs = db_.query(
        "SELECT * FROM ParametriContaminanti WHERE CodiceCatastaleZona = ? AND IDContaminante = ? ORDER BY rowid",
        {z.codice, idContaminante});
    // Binds to contesto_ as a DimensioniSorgente, so both branches overwrite the sizes that the
    // attenuation reads.
    DimensioniSorgente& dimensioni = contesto_;
    if (rs.recordCount() > 0) {
        rs.moveFirst();
        dimensioni = LeggiDimensioniSorgente(rs);
        return;
    }
    // Warned once per elaborated row of such a contaminant, not once per zone.
    AvvisaParametriContaminanteMancanti(notifier_, idContaminante);
    dimensioni = predefinite_;
}

bool CalcoloHIFalda::riga(const ZonaHI& z, const RigaElaborata& r) {
    // A contaminant missing from the current language's catalogue stops the run before contesto_
    // is changed.
    const auto trovata = catalogo_.find(r.IDContaminante);
    if (trovata == catalogo_.end()) {
        AvvisaContaminanteFuoriCatalogo(notifier_, r.IDContaminante, r.Descrizione);
        return false;
    }
    // Depths are set before the concentration check, so a skipped row still leaves its depths and
    // sizes in contesto_.
    contesto_.ProfSorgSuoloSup = r.ProfSorgSuoloSup;
    contesto_.ProfSorgSuoloProf = r.ProfSorgSuoloProf;
    caricaDimensioni(z, r.IDContaminante);
    // A row with no concentration is noted in the report and stored nowhere.
    if (!r.concentrazione) {
        rapporto_.rigaSaltata(z.codice, r.IDContaminante, r.NumeroStatistica);
        return true;
    }
    const int i = TrovaIndiceContaminante(modello_, static_cast<int>(r.IDContaminante));
    // An index of 0 or less is taken as no entry. indice then gives an empty result for every
    // source it is asked for.
    const DatiContaminante* voce = i > 0 ? &modello_.CatalogoContaminanti[i] : nullptr;
    salva(z, trovata->second, r, indici(z, r, voce, *r.concentrazione));
    return true;
}

// Only the source of the row's own sample type; the free-product source only where a point
// of the zone has free product and the contaminant can form one.
IndiciHI CalcoloHIFalda::indici(const ZonaHI& z, const RigaElaborata& r, const DatiContaminante* voce, double C) {
    // An empty sample type matches none of the codes, so all four indices stay 0.
    const std::string tipo = r.TipoCampione.value_or("");
    IndiciHI i;
    // Soil indices need dilution in the aquifer. With DilFalda off, an "S" or "P" row keeps suolo
    // at 0.
    if (z.dilFalda && tipo == "S")
        i.suolo = indice(z, voce, TipoSorgente::Superficiale, C);
    if (z.dilFalda && tipo == "P")
        i.suolo = indice(z, voce, TipoSorgente::Profonda, C);
    if (tipo == "F") {
        i.falda = indice(z, voce, TipoSorgente::Falda, C);
        // Example: an "F" row in a zone with free product but AbilLNAPL 0 keeps prodotto at 0.
        // With no catalogue entry, the product index is still tried and comes back empty.
        if (z.prodottoLibero && (!voce || voce->AbilLNAPL != 0))
            i.prodotto = indice(z, voce, TipoSorgente::Prodotto, C);
    }
    // Both "E" and "2" are eluate samples. Their depth comes from the row's two source depths.
    if (tipo == "E" || tipo == "2")
        i.eluato = indice(z, voce, TipoSorgente::Eluato, C, ProfonditaEluato(r.ProfSorgSuoloSup, r.ProfSorgSuoloProf));
    return i;
}

// A contaminant missing from the in-memory catalogue gets no index rather than one computed
// from an empty entry; an eluate without concentration reaches nothing.
std::optional<double> CalcoloHIFalda::indice(const ZonaHI& z, const DatiContaminante* voce, TipoSorgente tipo,
                                             double C, double profondita) {
    try {
        if (!voce)
            throw CalcoloNonRiuscito("contaminante assente dal catalogo");
        const std::optional<double> r =
            AttenuazioneFalda(contesto_, z.sito, ChimicaDi(*voce), {tipo, C, profondita, z.scenario});
        // An attenuation with no value gives 0, while a failed one gives empty. Only the empty one
        // marks the row as not computable.
        return r ? RapportoArrotondato(*r) : 0.0;
    } catch (const CalcoloNonRiuscito&) {
        return std::nullopt;
    }
}

void CalcoloHIFalda::salva(const ZonaHI& z, const Sostanza& s, const RigaElaborata& r, const IndiciHI& i) {
    // Every computed row is stored, even one with empty indices, which become NULL.
    db_.execute("INSERT INTO HIFalda (CodiceCatastaleZona, IDContaminante, DescrizioneContaminante, RischioSuolo,"
                " RischioEluato, RischioFalda, RischioProdotto, TipoCampione) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                {z.codice, r.IDContaminante, s.Descrizione, Valore(i.suolo), Valore(i.eluato), Valore(i.falda),
                 Valore(i.prodotto), r.TipoCampione ? db::Value(*r.TipoCampione) : db::Value()});
    if (!i.completi())
        rapporto_.nonCalcolabile(z.codice, r.IDContaminante, s.Descrizione);
    // The flag and menu change only on the first stored row of the run.
    if (stato_.RisultatoDisponibileHIFalda == 1)
        return;
    stato_.RisultatoDisponibileHIFalda = 1;
    notifier_.abilitaMenu(VoceMenu::MenuHi, true);
}

}  // namespace

// Each call builds a fresh CalcoloHIFalda, so no catalogue, sizes or report carry over between
// runs.
void CalcolaHIFalda(ProgramState& stato, const ModelloProgetto& modello, Notifier& notifier) {
    CalcoloHIFalda(stato, modello, notifier).esegui();
}
