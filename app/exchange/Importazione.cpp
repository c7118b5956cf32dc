/*
 * Shared steps of the CSV imports. LeggiRighe walks the file's lines and hands each split line to
 * the import's own reader. CodiciDelModello maps zone and point codes to the model's 1-based
 * indices, matching them without regard to ASCII letter case. ScriviImportazione runs the import's
 * writes in one database transaction: after the commit it sets the workflow stage and forgets
 * every result, and on an exception it realigns the model and returns Fallito with the message.
 * SvuotaTabelleDerivate issues plain DELETEs, so they are undone with the rest only when run from
 * within scrivi.
 */
#include "app/exchange/Importazione.h"

#include <exception>

#include "app/common/IntestazioneDocumenti.h"
#include "app/common/MotivoErrore.h"
#include "app/exchange/TestiScambio.h"
#include "app/store/TuttoONiente.h"
#include "platform/db/Database.h"
#include "platform/db/Names.h"

namespace {

namespace db = platform::db;

// In the order the imports have always emptied them, then what the same data fed.
constexpr const char* kTabelleDerivate[] = {
    "CRA", "CRAIdrocarburi", "RischiCancerogeniFalda", "RischiNonCancerogeniFalda", "RischiCancerogeniSS",
    "RischiNonCancerogeniSS", "RischiCancerogeniSP", "RischiNonCancerogeniSP", "RischiIdrocarburiSP",
    "RischiIdrocarburiSS", "RischiIdrocarburiFalda", "ContaminantiElaborati", "HIFalda", "RagSup"};

// Results of the old data must not stay on show: every result window's menu goes off.
constexpr VoceMenu kMenuRisultati[] = {VoceMenu::MenuRischiCanc, VoceMenu::MenuRischiNonCanc,
                                       VoceMenu::MenuRischiIdrocarburi, VoceMenu::MenuCra,
                                       VoceMenu::MenuCraIdrocarburi, VoceMenu::MenuHi};

// Clears the six result-available flags and disables the six menus in kMenuRisultati. It is called
// only after a successful commit, so a failed import leaves earlier results on show.
void DimenticaRisultati(ProgramState& stato, Notifier& notifier) {
    stato.RisultatoDisponibileRischiCanc = 0;
    stato.RisultatoDisponibileRischiNonCanc = 0;
    stato.RisultatoDisponibileRischiIdrocarburi = 0;
    stato.RisultatoDisponibileCRA = 0;
    stato.RisultatoDisponibileCRAIdrocarburi = 0;
    stato.RisultatoDisponibileHIFalda = 0;
    for (VoceMenu menu : kMenuRisultati)
        notifier.abilitaMenu(menu, false);
}

// SQLite's NOCASE folds ASCII letters only, whatever the locale (as sameName does).
char Minuscola(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::size_t CodiciDelModello::Hash::operator()(std::string_view codice) const {
    // Each byte goes through Minuscola before mixing, so codes that differ only in ASCII case hash
    // alike, as the map needs for keys Uguale calls equal. The unsigned char cast keeps bytes
    // above 127 from being sign-extended into the high bits.
    std::size_t h = 14695981039346656037ull;   // FNV-1a
    for (const char c : codice)
        h = (h ^ static_cast<unsigned char>(Minuscola(c))) * 1099511628211ull;
    return h;
}

bool CodiciDelModello::Uguale::operator()(std::string_view a, std::string_view b) const {
    return platform::db::sameName(a, b);
}

CodiciDelModello::CodiciDelModello(const ModelloProgetto& m, bool conPunti) {
    // try_emplace keeps the first index of a repeated code: if zones 2 and 5 are both "ab",
    // zona("AB") gives 2. Indices start at 1, which leaves 0 free to mean not found.
    for (int z = 1; z <= m.NumeroZone; ++z)
        zone_.try_emplace(m.ElencoZone[z].CodiceCatastale, z);
    if (!conPunti)
        return;
    // One map per zone plus an unused slot 0, so punti_[z] lines up with ElencoPunti[z]. Without
    // conPunti, punti_ stays empty and punto() answers 0 for every zone.
    punti_.resize(static_cast<std::size_t>(m.NumeroZone) + 1);
    for (int z = 1; z <= m.NumeroZone; ++z)
        for (int p = 1; p <= m.NumeroPuntiZona[z]; ++p)
            punti_[z].try_emplace(m.ElencoPunti[z][p].Codice, p);
}

int CodiciDelModello::zona(std::string_view codice) const {
    const auto trovata = zone_.find(codice);
    return trovata == zone_.end() ? 0 : trovata->second;
}

int CodiciDelModello::punto(int zona, std::string_view codice) const {
    // This guard comes before indexing punti_. Zone 0, a zone past the maps built, and a table
    // built without points all give 0. An empty code also gives 0, so a blank column never matches
    // a point.
    if (zona <= 0 || static_cast<std::size_t>(zona) >= punti_.size() || codice.empty())
        return 0;
    const auto trovato = punti_[zona].find(codice);
    return trovato == punti_[zona].end() ? 0 : trovato->second;
}

EsitoImportazione ScriviImportazione(ProgramState& stato, ModelloProgetto& m, Notifier& notifier, int fase,
                                     const std::function<void()>& scrivi) {
    // If scrivi or commit throws, the block is left without commit. Stage and flags change below
    // only once the data is committed.
    try {
        db::Transaction transazione(stato.DatabaseProgetto);
        scrivi();
        transazione.commit();
    } catch (const std::exception& e) {
        // scrivi may have changed the in-memory model before failing, so the model is brought back
        // in line with the database.
        RiallineaModello(stato, m);
        return {EsitoImportazione::Stato::Fallito,
                ImportazioneNonRiuscita(stato.italiano(), MotivoOTesto(e, stato.italiano()))};
    }
    stato.FaseDiagramma = fase;
    DimenticaRisultati(stato, notifier);
    return {EsitoImportazione::Stato::Importato, {}};
}

// The replaced tables are emptied first, then every table of kTabelleDerivate in its fixed order.
// Each name goes through db::quote before it is joined into the SQL.
void SvuotaTabelleDerivate(ProgramState& stato, std::initializer_list<const char*> sostituite) {
    db::Database& d = stato.DatabaseProgetto;
    for (const char* tabella : sostituite)
        d.execute("DELETE FROM " + db::quote(tabella));
    for (const char* tabella : kTabelleDerivate)
        d.execute("DELETE FROM " + db::quote(tabella));
}

std::optional<EsitoImportazione> LeggiRighe(const ProgramState& stato, const ModelloProgetto& m, Notifier& notifier,
                                            std::string_view testo, OggettoImportato oggetto, int separatori,
                                            const LetturaRiga& leggiRiga) {
    const std::vector<RigaImportata> righe = RigheDaImportare(testo);
    // The whole-file checks come before any line is read: no lines, then no zones. Reading writes
    // nothing, so stopping at a bad line also leaves the project untouched.
    if (righe.empty()) {
        Avvisa(notifier, FileSenzaRighe(stato.italiano()), kNomeProgramma);
        return EsitoImportazione{};
    }
    if (m.NumeroZone == 0) {
        Avvisa(notifier, NessunaZona(oggetto), kTitoloAvviso);
        return EsitoImportazione{};
    }
    for (const RigaImportata& riga : righe) {
        const auto campi = TagliaCampi(riga.testo, separatori);
        if (!campi) {
            Avvisa(notifier, SeparatoreMancante(oggetto, riga.numero), kTitoloAvviso);
            Avvisa(notifier, ImportazioneInterrotta(stato.italiano()), kNomeProgramma);
            return EsitoImportazione{};
        }
        // An outcome from the reader ends the loop with it. nullopt goes on to the next line, and
        // after the last line it tells the caller to go on to writing.
        if (auto fine = leggiRiga(riga.numero, *campi))
            return fine;
    }
    return std::nullopt;
}

// The default outcome is NienteCambiato with an empty errore.
EsitoImportazione NessunaRigaImportata(const ProgramState& stato, Notifier& notifier) {
    Avvisa(notifier, NessunaRigaValida(stato.italiano()), kNomeProgramma);
    return {};
}

void Avvisa(Notifier& notifier, const std::string& testo, const std::string& titolo) {
    notifier.messaggio(testo, titolo, Notifier::Tipo::Attenzione);
}
