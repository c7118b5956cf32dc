/*
 * Holds the navigation commands and the zone-picker caller tags as fixed tables, with lookups over
 * them. kComandi ties a menu entry to its window, computation, caller tag, picker use and
 * simple-case filling; kChiamanti ties a caller tag to its window. The picker functions read and
 * update ZoneSelezionate, ZonaGrafici and ZonaRiepilogo in ProgramState.
 */
#include "app/shell/Navigazione.h"

#include <algorithm>

#include "app/common/ProgramState.h"
#include "app/store/ModelloProgetto.h"

namespace {

using V = VoceMenu;
using F = Finestra;
using C = Calcolo;
using CS = CasoSemplice;

// Fields: entry, window, computation, caller tag, opens the picker, simple-case filling; only
// MenuStat sets the trailing soloComplesso. ComandoDi returns the first match.
const ComandoNavigazione kComandi[] = {
    {V::MenuDiretta, F::DatiIniziali, C::Nessuno, nullptr, false, CS::Nessuno},
    {V::MenuContPunti, F::ContNeiPunti, C::Nessuno, nullptr, false, CS::Nessuno},
    {V::MenuLivello1Int, F::Livello1, C::VerificaSuperamenti, nullptr, false, CS::Nessuno},
    {V::MenuRiassunto, F::Percorsi, C::Nessuno, nullptr, false, CS::Nessuno},
    {V::MenuParametri, F::Riepilogo, C::Nessuno, "RIEPILOGO", false, CS::Nessuno},
    {V::MenuStat, F::Statistiche, C::Nessuno, nullptr, false, CS::Nessuno, true},
    {V::MenuRischiCanc, F::RischiCanc, C::CalcolaRischi, "RISCHICANC", true, CS::Vista},
    {V::MenuRischiNonCanc, F::RischiNonCanc, C::CalcolaRischi, "RISCHINONCANC", true, CS::Recettore},
    {V::MenuHi, F::HIFalda, C::CalcolaHIFalda, "RISCHIFALDA", true, CS::OpzioneHI},
    {V::MenuCra, F::CRA, C::CalcolaRischi, "CRA", true, CS::Vista},
    {V::MenuRischiIdrocarburi, F::RischiIdrocarburi, C::CalcolaRischi, "RISCHIIDROCARBURI", true, CS::SoloRecettore},
    {V::MenuCraIdrocarburi, F::CRAIdrocarburi, C::CalcolaRischi, "CRAIDROCARBURI", true, CS::Vista},
    {V::MenuPeso, F::Grafici, C::Nessuno, "GRAFICI", true, CS::Zona},
};

struct Chiamante {
    const char* tag;
    F finestra;
};
// UsaSelettore scans this table, so the summary window counts as a picker user even though its
// command has selettore false.
const Chiamante kChiamanti[] = {
    {"RISCHICANC", F::RischiCanc},         {"RISCHINONCANC", F::RischiNonCanc}, {"RISCHIFALDA", F::HIFalda},
    {"CRA", F::CRA},                       {"CRAIDROCARBURI", F::CRAIdrocarburi},
    {"RISCHIIDROCARBURI", F::RischiIdrocarburi}, {"GRAFICI", F::Grafici}, {"RIEPILOGO", F::Riepilogo},
};

// The charts and the summary remember one zone in ZonaGrafici rather than in the per-zone flags.
bool UnaZonaConGrafico(const std::string& chiamante) { return chiamante == "GRAFICI" || chiamante == "RIEPILOGO"; }

}  // namespace

const ComandoNavigazione* ComandoDi(VoceMenu voce) {
    for (const ComandoNavigazione& c : kComandi)
        if (c.voce == voce)
            return &c;
    return nullptr;
}

int OpzioneRecettore(const ModelloProgetto& modello) {
    // Zone 1's land use decides; with no zones the use is empty and the option is 3. The match is
    // exact: "R" gives 2, "r" gives 3.
    const std::string uso = modello.NumeroZone >= 1 ? modello.ElencoZone.at(1).SelDest : std::string();
    return uso == "R" || uso == "V" ? 2 : 3;
}

std::string LetteraRecettore(int opzione) {
    switch (opzione) {
    case 1: return "B";
    case 2: return "A";
    case 3: return "L";
    default: return "";
    }
}

std::optional<Finestra> FinestraDelChiamante(const std::string& chiamante) {
    for (const Chiamante& c : kChiamanti)
        if (chiamante == c.tag)
            return c.finestra;
    return std::nullopt;
}

bool ChiamanteUnaZona(const std::string& chiamante) {
    return UnaZonaConGrafico(chiamante) || chiamante == "RISCHIIDROCARBURI";
}

bool ZonaMarcata(const ProgramState& stato, const std::string& chiamante, int zona) {
    if (UnaZonaConGrafico(chiamante))
        return stato.ZonaGrafici == zona;
    // For "CRA", zone 3 is marked when ZoneSelezionate[3] is 1; a zone outside the array is never
    // marked.
    return zona >= 0 && zona < static_cast<int>(stato.ZoneSelezionate.size()) && stato.ZoneSelezionate[zona] == 1;
}

void RegistraClicZona(ProgramState& stato, const std::string& chiamante, const std::string& codice, int posizione) {
    // Set for every caller, whatever the mode.
    stato.ZonaRiepilogo = codice;
    if (ChiamanteUnaZona(chiamante)) {
        if (chiamante == "RISCHIIDROCARBURI")
            stato.ZoneSelezionate.fill(0);
        stato.ZonaGrafici = posizione;
    }
    // The list holds 100 zones at most; a position past it is no zone of the list.
    if (posizione < 0 || posizione >= static_cast<int>(stato.ZoneSelezionate.size()))
        return;
    int& flag = stato.ZoneSelezionate[posizione];
    // Toggles in every mode, so a second click on the same zone clears it again in the
    // several-zone modes.
    flag = flag == 1 ? 0 : 1;
}

// "RISCHIFALDA" with option 2 gives "A" and with 0 gives nothing; "RISCHINONCANC" with option 3
// gives "L"; "GRAFICI" always gives nothing.
std::optional<std::string> LetteraAggiornamento(const std::string& chiamante, int opzione) {
    if (chiamante == "RISCHIFALDA") {
        if (opzione == 1)
            return "N";
        if (opzione == 2)
            return "A";
        return std::nullopt;
    }
    if (chiamante == "RISCHINONCANC") {
        if (opzione >= 1 && opzione <= 3)
            return LetteraRecettore(opzione);
        return std::nullopt;
    }
    // These windows redraw with no letter, which the empty string signals.
    if (chiamante == "RISCHICANC" || chiamante == "CRA" || chiamante == "CRAIDROCARBURI" ||
        chiamante == "RISCHIIDROCARBURI" || chiamante == "RIEPILOGO")
        return "";
    return std::nullopt;
}

bool UsaSelettore(Finestra finestra) {
    return std::any_of(std::begin(kChiamanti), std::end(kChiamanti),
                       [finestra](const Chiamante& c) { return c.finestra == finestra; });
}
