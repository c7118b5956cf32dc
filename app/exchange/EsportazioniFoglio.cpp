/*
 * Holds the fixed table of the eleven standard spreadsheet exports and the texts that go with
 * them. ParametriDi finds an export's row by a linear search of that table. TitoloFoglio, RigaSito
 * and the other helpers turn a row and the header data into cell texts, choosing Italian only when
 * the language is exactly "IT" and English otherwise. The progress labels and closing messages
 * follow the same language rule, and FoglioNonScritto takes its cause text from MotivoErrore.
 */
#include "app/exchange/EsportazioniFoglio.h"

#include <algorithm>
#include <stdexcept>

#include "app/common/MotivoErrore.h"

namespace {

using E = EsportazioneFoglio;
using S = OrigineSito;
using T = OrigineTitolo;
using P = PassoAggiunto;

// Columns: export, file name, A3 from, A5 from, fixed titles (Italian, English), header cells
// in text format, first grid column copied, hidden columns at the end, width of A, width of
// the others, head row bold, extra step. The sampling-points grid hides its first column and
// its last two.
const std::array<ParametriFoglio, 11> kEsportazioni = {{
    {E::Zone, "Zone", S::CaselleSito, T::TestoFisso, "ZONE DI ESPOSIZIONE", "EXPOSURE ZONE", false, 0, 0, 30, 30, true, P::Nessuno},
    {E::Punti, "Punti", S::CaselleSito, T::Didascalia, "", "", false, 1, 2, 30, 30, true, P::Nessuno},
    {E::RiepilogoGenerale, "RiepilogoGenerale", S::CaselleSito, T::TestoFisso, "RIEPILOGO GENERALE", "GENERAL SUMMARY", true, 0, 0, 40, 10, true, P::Nessuno},
    {E::ParametriEsposizione, "ParametriEsposizione", S::ArchivioSito, T::Didascalia, "", "", false, 0, 0, 40, 15, true, P::Nessuno},
    {E::ParametriAmbientali, "ParametriAmbientali", S::ArchivioSito, T::Didascalia, "", "", false, 0, 0, 70, 20, true, P::Nessuno},
    {E::Statistiche, "Statistiche", S::ArchivioSito, T::Didascalia, "", "", false, 0, 0, 30, 30, false, P::SuffissoUnita},
    {E::RischiCanc, "RischiCanc", S::ArchivioSito, T::Didascalia, "", "", false, 0, 0, 30, 30, false, P::RigheRecettori},
    {E::RischiNonCanc, "RischiNonCanc", S::ArchivioSito, T::Didascalia, "", "", false, 0, 0, 30, 30, false, P::Nessuno},
    {E::HIFalda, "HIFalda", S::ArchivioSito, T::Didascalia, "", "", false, 0, 0, 40, 20, false, P::Nessuno},
    {E::CRA, "CRA", S::ArchivioSito, T::Didascalia, "", "", false, 0, 0, 40, 10, false, P::ScenariERigaUnita},
    {E::CRAIdrocarburi, "CRAIdrocarburi", S::ArchivioSito, T::Didascalia, "", "", false, 0, 0, 40, 10, false, P::ScenariERigaUnita},
}};

// The comparison is exact and case-sensitive, so "it" or "IT " picks English.
bool italiano(const std::string& lingua) { return lingua == "IT"; }

}  // namespace

const std::array<ParametriFoglio, 11>& EsportazioniFoglio() { return kEsportazioni; }

const ParametriFoglio& ParametriDi(EsportazioneFoglio esportazione) {
    const auto trovata = std::find_if(kEsportazioni.begin(), kEsportazioni.end(),
                                      [&](const ParametriFoglio& p) { return p.esportazione == esportazione; });
    // Every enumerator has a row in the table, so this throw is reached only for a value outside
    // the enum, such as one cast from an integer.
    if (trovata == kEsportazioni.end())
        throw std::invalid_argument("Unknown spreadsheet export");
    return *trovata;
}

std::string RigaSito(const IntestazioneFoglio& intestazione) {
    // Empty parts keep their separators: a site with only the code "X" gives "X -  - ".
    return intestazione.codiceSito + " - " + intestazione.descrizioneSito + " - " + intestazione.proprietarioSito;
}

std::string TitoloFoglio(const ParametriFoglio& parametri, const IntestazioneFoglio& intestazione,
                         const std::string& lingua) {
    // A caption title ignores the language and the fixed texts; a fixed title ignores the caption.
    if (parametri.titolo == OrigineTitolo::Didascalia)
        return intestazione.didascalia;
    return italiano(lingua) ? parametri.titoloItaliano : parametri.titoloInglese;
}

const char* SuffissoUnita(std::string_view tipoCampione) {
    // Only these four exact texts count as soil; anything else, the empty text included, gives "
    // mg/l".
    for (const char* suolo : {"S.Sup", "S.Pro", "S.Soil", "D.Soil"})
        if (tipoCampione == suolo)
            return " mg/Kg";
    return " mg/l";
}

// Marks other than 1 and 2, 0 included, give an empty text, which FoglioStandard then leaves
// unwritten.
std::string RigaRecettori(long marca) {
    if (marca == 2)
        return "RECETTORI : RESIDENTI";
    if (marca == 1)
        return "RECETTORI : LAVORATORI";
    return {};
}

std::array<TestaScenario, 3> TesteScenario(const std::string& lingua) {
    // The numbers are sheet columns: 2, 5 and 8 are B, E and H.
    if (italiano(lingua))
        return {{{2, "SCENARIO RESIDENZIALE"}, {5, "SCENARIO INDUSTRIALE"}, {8, "PROTEZIONE DELLA FALDA"}}};
    return {{{2, "RESIDENTIAL SCENARIO"}, {5, "INDUSTRIAL SCENARIO"}, {8, "GROUNDWATER"}}};
}

std::string UnitaCSR(int colonnaGriglia) {
    switch (colonnaGriglia) {
    case 1: case 2: case 4: case 5: case 7: return "mg/Kg";
    case 3: case 6: case 8: case 9: return "mg/l";
    default: return {};
    }
}

std::string FoglioInScrittura(FaseFoglio fase, const std::string& lingua) {
    const bool it = italiano(lingua);
    // Scrittura, and any value outside the three stages, falls through to the writing label.
    switch (fase) {
    case FaseFoglio::Preparazione: return it ? "Preparazione del foglio di lavoro..." : "Preparing the workbook...";
    case FaseFoglio::Scrittura: break;
    case FaseFoglio::Chiusura: return it ? "Chiusura del file del foglio di lavoro..." : "Closing the workbook file...";
    }
    return it ? "Scrittura del foglio di lavoro in corso..." : "Writing the workbook...";
}

std::string FoglioScritto(const std::string& lingua, const std::string& percorso) {
    return italiano(lingua) ? "Il foglio di lavoro è stato scritto in:\n" + percorso
                            : "The workbook was written to:\n" + percorso;
}

std::string FoglioNonAperto(const std::string& lingua, const std::string& percorso) {
    return italiano(lingua)
               ? "Il foglio di lavoro è stato scritto in:\n" + percorso +
                     "\nNessun programma installato ha potuto aprirlo."
               : "The workbook was written to:\n" + percorso + "\nNo installed program could open it.";
}

std::string FoglioNonScritto(const std::string& lingua, const std::string& cartella, const std::exception& errore) {
    // MotivoErrore gets the language as a flag, so the cause is worded in the same language as the
    // rest of the message.
    const std::string motivo = MotivoErrore(errore, italiano(lingua));
    return italiano(lingua) ? "Impossibile scrivere il foglio di lavoro nella cartella " + cartella + ": " + motivo + "."
                            : "The workbook could not be written in the folder " + cartella + ": " + motivo + ".";
}
