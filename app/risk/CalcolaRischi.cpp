/*
 * Runs the level-2 risk computation. esegui saves the five result flags and restores them on a
 * database failure. ricalcola empties the tables in one transaction and walks the zones, zona
 * reads each zone's parameter rows into a DatiZonaRischio, and riga handles each elaborated row.
 * For a sample type of S, P or F, eseguiPercorsi runs every pathway and salvaRischi writes the
 * Rischi tables through ScrittoreRischi. Every row with a concentration also goes to
 * CalcolaConcentrazioniResidue for its CRA row. contesto_ and ultimeSomme_ carry over from row to
 * row.
 */
#include "app/risk/CalcolaRischi.h"

#include <array>
#include <optional>
#include <unordered_map>

#include "app/risk/ConcentrazioniResidue.h"
#include "app/risk/ContestoCalcolo.h"
#include "app/risk/IngressiRischio.h"
#include "app/risk/MessaggiRischi.h"
#include "app/risk/Percorsi.h"
#include "app/risk/SommeRischio.h"
#include "app/risk/TabelleRischi.h"
#include "app/store/StatisticheInCorso.h"

namespace db = platform::db;

namespace {

// What the rows of one zone share.
struct DatiZonaRischio {
    const std::string& codice;
    const db::Recordset& zona;
    ParametriEsposizione esposizione;
    SitoPercorsi sito;
    // One flag per pathway, read from the zone row. Each is passed to EseguiPercorso together with
    // the pathway of the same index.
    std::array<bool, kNumeroPercorsi> attivi;
    std::string scenario;
    bool prodottoLibero;
    // Source sizes by contaminant ID for this zone, read once by dimensioniZona rather than once
    // per row.
    std::unordered_map<std::int64_t, DimensioniSorgente> dimensioni;
};

// Only S, P and F have pathways. E, any other code and an empty type give nullopt, so such rows
// get a CRA row but no Rischi row.
std::optional<Mezzo> MezzoDi(const std::optional<std::string>& tipoCampione) {
    if (tipoCampione == "S")
        return Mezzo::SuoloSuperficiale;
    if (tipoCampione == "P")
        return Mezzo::SuoloProfondo;
    if (tipoCampione == "F")
        return Mezzo::Falda;
    return std::nullopt;
}

bool NonCalcolabile(const CellaRischio& c) { return c.stato == CellaRischio::Stato::NonCalcolabile; }

bool HaValoriNonCalcolabili(TipoTabella tipo, const EsitiRiga& esiti) {
    for (const EsitoPercorso& e : esiti) {
        // Carcinogenic tables check the Res and LavCanc cells; non-carcinogenic and hydrocarbon
        // tables check Bam, Adu and Lav. One uncomputable cell in any pathway marks the row.
        const bool fallito = tipo == TipoTabella::Cancerogeni
                                 ? NonCalcolabile(e.Res) || NonCalcolabile(e.LavCanc)
                                 : NonCalcolabile(e.Bam) || NonCalcolabile(e.Adu) || NonCalcolabile(e.Lav);
        if (fallito)
            return true;
    }
    return false;
}

// Holds a reference to a ProgramState flag, so a write through it changes the program state
// itself.
struct Risultato {
    int& flag;
    VoceMenu menu;
};

// Any type other than the two named falls through to the hydrocarbon flag and menu.
Risultato RisultatoDi(ProgramState& stato, TipoTabella tipo) {
    switch (tipo) {
    case TipoTabella::Cancerogeni: return {stato.RisultatoDisponibileRischiCanc, VoceMenu::MenuRischiCanc};
    case TipoTabella::NonCancerogeni: return {stato.RisultatoDisponibileRischiNonCanc, VoceMenu::MenuRischiNonCanc};
    case TipoTabella::Idrocarburi: break;
    }
    return {stato.RisultatoDisponibileRischiIdrocarburi, VoceMenu::MenuRischiIdrocarburi};
}

// The five flags a run may set, with their menu entries.
std::array<Risultato, 5> Risultati(ProgramState& stato) {
    return {{{stato.RisultatoDisponibileCRA, VoceMenu::MenuCra},
             {stato.RisultatoDisponibileCRAIdrocarburi, VoceMenu::MenuCraIdrocarburi},
             {stato.RisultatoDisponibileRischiCanc, VoceMenu::MenuRischiCanc},
             {stato.RisultatoDisponibileRischiNonCanc, VoceMenu::MenuRischiNonCanc},
             {stato.RisultatoDisponibileRischiIdrocarburi, VoceMenu::MenuRischiIdrocarburi}}};
}

class CalcoloRischi {
public:
    CalcoloRischi(ProgramState& stato, const ModelloProgetto& modello, Notifier& notifier)
        : stato_(stato), modello_(modello), notifier_(notifier), db_(stato.DatabaseProgetto),
          italiano_(stato.italiano()), scrittore_(db_) {}

    void esegui();

private:
    void ricalcola();
    void azzeraRisultati();
    void svuotaTabelle();
    void caricaDatiRun();
    bool zona(const std::string& codice);
    bool riga(const DatiZonaRischio& z, const RigaElaborata& r);
    void caricaDimensioni(const DatiZonaRischio& z, std::int64_t idContaminante);
    EsitiRiga eseguiPercorsi(const DatiZonaRischio& z, const Sostanza& s, const RigaElaborata& r, double c);
    void salvaRischi(const DatiZonaRischio& z, const Sostanza& s, const RigaElaborata& r, Mezzo mezzo,
                     const EsitiRiga& esiti);
    void salva(TipoTabella tipo, Mezzo mezzo, const RigaRischio& riga);
    std::optional<db::Recordset> righeDi(const char* tabella, const char* colonna, const std::string& codice);
    bool prodottoLibero(const std::string& codice);
    std::unordered_map<std::int64_t, DimensioniSorgente> dimensioniZona(const std::string& codice);

    ProgramState& stato_;
    const ModelloProgetto& modello_;
    Notifier& notifier_;
    db::Database& db_;
    const bool italiano_;
    ScrittoreRischi scrittore_;
    Catalogo catalogo_;
    DimensioniSorgente predefinite_;
    ContestoCalcolo contesto_;
    // Sums of the last row that ran the pathways. Rows without a medium leave it unchanged and
    // pass it on to their CRA computation.
    SommeRiga ultimeSomme_{};
    RapportoRischi rapporto_;
};

// A database failure anywhere, the look at the statistics mark included, rolls the whole run
// back: the tables keep the results they had, so the flags and menu entries go back to
// describing them.
void CalcoloRischi::esegui() {
    // prima holds copies of the values, while risultati refers to the live flags, index by index.
    const std::array<Risultato, 5> risultati = Risultati(stato_);
    std::array<int, 5> prima{};
    for (std::size_t i = 0; i < prima.size(); ++i)
        prima[i] = risultati[i].flag;
    try {
        // Returning here skips the reset, so flags, menus and tables keep the previous run's
        // results and no report is sent.
        if (StatisticheInterrotte(db_)) {
            AvvisaStatisticheNonAggiornate(notifier_, italiano_, CalcoloNonSalvato::Rischi);
            return;
        }
        // Flags and menus are cleared first, so each table's entry comes back only when this run
        // stores a row in it.
        azzeraRisultati();
        ricalcola();
    } catch (const db::Error& e) {
        for (std::size_t i = 0; i < prima.size(); ++i) {
            risultati[i].flag = prima[i];
            notifier_.abilitaMenu(risultati[i].menu, prima[i] == 1);
        }
        AvvisaCalcoloNonSalvato(notifier_, italiano_, CalcoloNonSalvato::Rischi, e);
        return;
    }
    rapporto_.invia(notifier_, italiano_);
}

// A zone without its parameter rows is a fault of the data: the run ends there and keeps
// the zones before it.
void CalcoloRischi::ricalcola() {
    // A large site takes seconds: the count moves zone by zone.
    const auto avanzamento = notifier_.avanzamento([italiano = italiano_](int zone, int totale) {
        return AvanzamentoCalcolo(CalcoloNonSalvato::Rischi, zone, totale, italiano);
    });
    // The tables are emptied inside the transaction, so a failed run also keeps the old rows.
    db::Transaction tx(db_);
    svuotaTabelle();
    caricaDatiRun();
    for (int i = 1; i <= modello_.NumeroZone; ++i) {
        avanzamento->advance(i - 1, modello_.NumeroZone);
        // A false from zona stops the loop, but the commit below still keeps the earlier zones.
        if (!zona(TrovaCodiceZona(modello_, i)))
            break;
    }
    tx.commit();
    avanzamento->advance(modello_.NumeroZone, modello_.NumeroZone);
}

void CalcoloRischi::azzeraRisultati() {
    for (VoceMenu menu : {VoceMenu::MenuRischiCanc, VoceMenu::MenuRischiNonCanc, VoceMenu::MenuCraIdrocarburi,
                          VoceMenu::MenuCra, VoceMenu::MenuRischiIdrocarburi})
        notifier_.abilitaMenu(menu, false);
    stato_.RisultatoDisponibileCRA = 0;
    stato_.RisultatoDisponibileCRAIdrocarburi = 0;
    stato_.RisultatoDisponibileRischiCanc = 0;
    stato_.RisultatoDisponibileRischiNonCanc = 0;
    stato_.RisultatoDisponibileRischiIdrocarburi = 0;
}

// Old results must never mix with new ones: a table that cannot be emptied fails the run.
void CalcoloRischi::svuotaTabelle() {
    // Both CRA tables are emptied here, although their rows are written through
    // CalcolaConcentrazioniResidue.
    for (const char* cra : {"CRA", "CRAIdrocarburi"})
        db_.execute("DELETE FROM " + db::quote(cra));
    for (const std::string& tabella : TabelleRischiDaSvuotare())
        db_.execute("DELETE FROM " + db::quote(tabella));
}

// The catalogue and the default source sizes do not change during a run: read them once.
// A read that fails is a database failure, never an empty catalogue.
void CalcoloRischi::caricaDatiRun() {
    catalogo_ = LeggiCatalogo(db_, italiano_);
    db::Recordset rs = db_.query("SELECT * FROM DefaultParametriContaminanti ORDER BY rowid");
    // With no row, predefinite_ keeps the value it was constructed with.
    if (rs.recordCount() > 0)
        predefinite_ = LeggiDimensioniSorgente(rs);
}

// The first rows of a zone's table; nothing when it has none.
std::optional<db::Recordset> CalcoloRischi::righeDi(const char* tabella, const char* colonna,
                                                    const std::string& codice) {
    db::Recordset rs = db_.query("SELECT * FROM " + db::quote(tabella) + " WHERE " + db::quote(colonna) +
                                     " = ? ORDER BY rowid",
                                 {codice});
    if (rs.recordCount() == 0)
        return std::nullopt;
    rs.moveFirst();
    return rs;
}

bool CalcoloRischi::prodottoLibero(const std::string& codice) {
    // EXISTS gives 1 or 0, so the result is true when any point of the zone has LNAPL "1".
    return db_.scalar("SELECT EXISTS (SELECT 1 FROM Punti WHERE CodiceCatastaleZona = ? AND LNAPL = ?)",
                      {codice, "1"})
               .toInt() != 0;
}

std::unordered_map<std::int64_t, DimensioniSorgente> CalcoloRischi::dimensioniZona(const std::string& codice) {
    std::unordered_map<std::int64_t, DimensioniSorgente> dimensioni;
    std::optional<db::Recordset> rs = righeDi("ParametriContaminanti", "CodiceCatastaleZona", codice);
    // Without an IDContaminante column, or without rows, the map stays empty and every contaminant
    // of the zone takes the defaults.
    const int id = rs ? rs->fieldIndex("IDContaminante") : -1;
    for (; id >= 0 && !rs->eof(); rs->moveNext())
        dimensioni.try_emplace((*rs)[id].toInt(), LeggiDimensioniSorgente(*rs));
    return dimensioni;
}

bool CalcoloRischi::zona(const std::string& codice) {
    // Checked in this order; the first table found missing is reported and ends the run.
    const std::optional<db::Recordset> esposizione = righeDi("ParametriEsposizioneUmana", "CodiceCatastaleZona", codice);
    if (!esposizione) {
        AvvisaRigaZonaMancante(notifier_, italiano_, RigaZonaMancante::ParametriEsposizioneUmana, codice);
        return false;
    }
    const std::optional<db::Recordset> sito = righeDi("ParametriSito", "CodiceCatastaleZona", codice);
    if (!sito) {
        AvvisaRigaZonaMancante(notifier_, italiano_, RigaZonaMancante::ParametriSito, codice);
        return false;
    }
    const std::optional<db::Recordset> zona = righeDi("Zone", "CodiceCatastale", codice);
    if (!zona) {
        AvvisaRigaZonaMancante(notifier_, italiano_, RigaZonaMancante::Zone, codice);
        return false;
    }
    const int sam = zona->fieldIndex("SAM");
    CaricaZonaContesto(contesto_, sam < 0 ? "" : (*zona)[sam].toText(), *sito);
    // zona binds to the local recordset, so z is valid only inside this call.
    const DatiZonaRischio z{codice,
                            *zona,
                            LeggiParametriEsposizione(*esposizione),
                            LeggiSitoPercorsi(*sito),
                            LeggiPercorsiAttivi(*zona),
                            ScenarioZona(*zona),
                            prodottoLibero(codice),
                            dimensioniZona(codice)};
    std::optional<db::Recordset> elaborati = righeDi("ContaminantiElaborati", "CodiceCatastaleZona", codice);
    // Elaborated rows are taken in rowid order. A row returning false ends both the zone and the
    // run.
    for (; elaborati && !elaborati->eof(); elaborati->moveNext())
        if (!riga(z, LeggiRigaElaborata(*elaborati)))
            return false;
    return true;
}

// Without its own row a contaminant takes the default sizes, never those of another one.
void CalcoloRischi::caricaDimensioni(const DatiZonaRischio& z, std::int64_t idContaminante) {
    const auto trovate = z.dimensioni.find(idContaminante);
    DimensioniSorgente& dimensioni = contesto_;
    if (trovate != z.dimensioni.end()) {
        dimensioni = trovate->second;
        return;
    }
    // Warned at every row of such a contaminant, so a zone with three rows of it warns three
    // times.
    AvvisaParametriContaminanteMancanti(notifier_, idContaminante);
    dimensioni = predefinite_;
}

bool CalcoloRischi::riga(const DatiZonaRischio& z, const RigaElaborata& r) {
    // Sizes and depths are loaded before the catalogue check, so a row that stops the run has
    // already changed contesto_.
    caricaDimensioni(z, r.IDContaminante);
    contesto_.ProfSorgSuoloSup = r.ProfSorgSuoloSup;
    contesto_.ProfSorgSuoloProf = r.ProfSorgSuoloProf;
    const auto voce = catalogo_.find(r.IDContaminante);
    if (voce == catalogo_.end()) {
        AvvisaContaminanteFuoriCatalogo(notifier_, r.IDContaminante, r.Descrizione);
        return false;
    }
    const Sostanza& s = voce->second;
    // Noted in the report; no CRA or Rischi row is written for it.
    if (!r.concentrazione) {
        rapporto_.rigaSaltata(z.codice, r.IDContaminante, r.NumeroStatistica);
        return true;
    }
    const std::optional<Mezzo> mezzo = MezzoDi(r.TipoCampione);
    // Stays zero-initialised for rows without a medium.
    EsitiRiga esiti{};
    if (mezzo) {
        esiti = eseguiPercorsi(z, s, r, *r.concentrazione);
        ultimeSomme_ = CalcolaSomme(esiti);
    }
    // The CRA row is stored before the Rischi rows. A database failure in either one rolls back
    // the whole run.
    AmbienteConcentrazioniResidue ambiente{db_, modello_, stato_, notifier_, rapporto_};
    CalcolaConcentrazioniResidue({z.codice, z.zona, s, r, *r.concentrazione, z.scenario, ultimeSomme_, contesto_},
                                 ambiente);
    if (mezzo)
        salvaRischi(z, s, r, *mezzo, esiti);
    return true;
}

EsitiRiga CalcoloRischi::eseguiPercorsi(const DatiZonaRischio& z, const Sostanza& s, const RigaElaborata& r,
                                        double c) {
    // Reached only when MezzoDi found a medium, which requires TipoCampione to hold a value.
    const IngressiRiga ingressi{contesto_, z.esposizione, z.sito,     s,         *r.TipoCampione,
                                c,         r.SoggFal,     z.scenario, z.prodottoLibero};
    EsitiRiga esiti{};
    // Percorsi() and z.attivi share the indices 0 to kNumeroPercorsi-1. An inactive pathway still
    // goes to EseguiPercorso, together with its false flag.
    for (int i = 0; i < kNumeroPercorsi; ++i)
        esiti[i] = EseguiPercorso(Percorsi()[i], z.attivi[i], ingressi);
    return esiti;
}

void CalcoloRischi::salvaRischi(const DatiZonaRischio& z, const Sostanza& s, const RigaElaborata& r, Mezzo mezzo,
                                const EsitiRiga& esiti) {
    // The row carries only the sums for this row's medium.
    const RigaRischio riga{z.codice, r.IDContaminante, s, esiti, ultimeSomme_.di(mezzo)};
    // A code that cannot be read satisfies none of the tests.
    if (s.Idrocarburi && *s.Idrocarburi != 0) {
        salva(TipoTabella::Idrocarburi, mezzo, riga);
        return;
    }
    if (s.Cancerogeno && *s.Cancerogeno != 0)
        salva(TipoTabella::Cancerogeni, mezzo, riga);
    if (s.Cancerogeno && *s.Cancerogeno != 1)
        salva(TipoTabella::NonCancerogeni, mezzo, riga);
}

// The flag and the menu entry follow rows actually stored; a row that cannot be stored fails
// the whole run.
void CalcoloRischi::salva(TipoTabella tipo, Mezzo mezzo, const RigaRischio& riga) {
    scrittore_.salva(tipo, mezzo, riga);
    // The report entry is added only after the row has been written.
    if (HaValoriNonCalcolabili(tipo, riga.esiti))
        rapporto_.nonCalcolabile(riga.codiceZona, riga.idContaminante, riga.sostanza.Descrizione);
    // flag refers into stato_, so setting it changes the program state.
    const auto [flag, menu] = RisultatoDi(stato_, tipo);
    if (flag == 1)
        return;
    flag = 1;
    notifier_.abilitaMenu(menu, true);
}

}  // namespace

// Each call builds a fresh CalcoloRischi, so no catalogue, sums or report carry over between runs.
void CalcolaRischi(ProgramState& stato, const ModelloProgetto& modello, Notifier& notifier) {
    CalcoloRischi(stato, modello, notifier).esegui();
}
