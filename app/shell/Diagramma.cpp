/*
 * Works out the flow diagram's box colours from the stage, the simple or complex mode, the result
 * flags and the blink phase, and maps each box to its click command and help file. Two private
 * tables tie each box to its result flag and to its step index; ColoreCasella uses both, and
 * ComandoDellaCasella passes the flag pointer on so the caller can test it. BattitoDiagramma is
 * the only function here that writes state.
 */
#include "app/shell/Diagramma.h"

#include "app/common/ProgramState.h"

namespace {

using V = VoceMenu;
using S = ProgramState;

// Member pointer to a result box's flag; null for the step boxes, the project oval and the charts.
// ColoreCasella handles all of those before it dereferences the pointer, so the null never reaches
// that dereference.
int ProgramState::*FlagDi(Casella c) {
    switch (c) {
    case Casella::RischiCanc: return &S::RisultatoDisponibileRischiCanc;
    case Casella::RischiNonCanc: return &S::RisultatoDisponibileRischiNonCanc;
    case Casella::HIFalda: return &S::RisultatoDisponibileHIFalda;
    case Casella::CRA: return &S::RisultatoDisponibileCRA;
    case Casella::RischiIdrocarburi: return &S::RisultatoDisponibileRischiIdrocarburi;
    case Casella::CRAIdrocarburi: return &S::RisultatoDisponibileCRAIdrocarburi;
    default: return nullptr;
    }
}

// The step boxes in the column, from the area to the data analysis: at stage n the box
// of step n blinks, those above it are done.
int Gradino(Casella c) {
    switch (c) {
    case Casella::Area: return 0;
    case Casella::Contaminazione: return 1;
    case Casella::Livello1: return 2;
    case Casella::Percorsi: return 3;
    case Casella::Analisi: return 4;
    // -1 marks a box outside the step column: a result box, the charts or the oval.
    default: return -1;
    }
}

}  // namespace

// Any value other than 1 becomes 1, so a phase never set to 1 starts at 1 on the first tick and
// then alternates.
void BattitoDiagramma(ProgramState& stato) { stato.Lampeggio = stato.Lampeggio == 1 ? 0 : 1; }

std::optional<Colore> ColoreCasella(const ProgramState& stato, Casella casella) {
    const int fase = stato.FaseDiagramma;
    // The blinking box is yellow on phase 1 and grey on phase 0, so it changes on every tick.
    const Colore lampeggio = stato.Lampeggio == 1 ? Colore::Giallo : Colore::Grigio;
    // With no project open only the oval blinks; every other box is grey.
    if (fase == ProgramState::kFaseNessunProgetto)
        return casella == Casella::Progetto ? lampeggio : Colore::Grigio;
    // Checked after the no-project stage, so only a stage outside 0..5 gives nothing here.
    if (fase < 0 || fase > 5)
        return std::nullopt;
    if (casella == Casella::Progetto)
        return Colore::SfondoFinestra;
    // The simple case has no data-analysis step: it stays grey.
    if (casella == Casella::Analisi && stato.casoSemplice())
        return Colore::Grigio;
    // At stage 2, for example, Area (0) and Contaminazione (1) are green, Livello1 (2) blinks, and
    // Percorsi (3) and Analisi (4) are grey.
    if (const int gradino = Gradino(casella); gradino >= 0)
        return gradino < fase ? Colore::Verde : gradino == fase ? lampeggio : Colore::Grigio;
    // The result boxes and the charts light up only at stage 5.
    if (fase < 5)
        return Colore::Grigio;
    if (casella == Casella::Grafici)
        return Colore::Giallo;
    // The remaining boxes are the six result boxes, each with a non-null flag; a box is yellow
    // only when its flag is exactly 1.
    return stato.*FlagDi(casella) == 1 ? Colore::Giallo : Colore::Grigio;
}

// Step boxes carry the menu title to check and no flag; result boxes carry their flag and no
// title. The charts box carries a title and no flag, like a step box.
std::optional<ComandoCasella> ComandoDellaCasella(Casella casella) {
    switch (casella) {
    case Casella::Progetto: return std::nullopt;
    case Casella::Area: return ComandoCasella{V::MenuDiretta, V::MenuDati, nullptr};
    case Casella::Contaminazione: return ComandoCasella{V::MenuContPunti, V::MenuDati, nullptr};
    case Casella::Livello1: return ComandoCasella{V::MenuLivello1Int, V::MenuLivello1, nullptr};
    case Casella::Percorsi: return ComandoCasella{V::MenuRiassunto, V::MenuLivello2, nullptr};
    case Casella::Analisi: return ComandoCasella{V::MenuStat, V::MenuCrit, nullptr};
    case Casella::Grafici: return ComandoCasella{V::MenuPeso, V::MenuRisultati, nullptr};
    case Casella::RischiCanc: return ComandoCasella{V::MenuRischiCanc, std::nullopt, FlagDi(casella)};
    case Casella::RischiNonCanc: return ComandoCasella{V::MenuRischiNonCanc, std::nullopt, FlagDi(casella)};
    case Casella::HIFalda: return ComandoCasella{V::MenuHi, std::nullopt, FlagDi(casella)};
    case Casella::CRA: return ComandoCasella{V::MenuCra, std::nullopt, FlagDi(casella)};
    case Casella::RischiIdrocarburi: return ComandoCasella{V::MenuRischiIdrocarburi, std::nullopt, FlagDi(casella)};
    case Casella::CRAIdrocarburi: return ComandoCasella{V::MenuCraIdrocarburi, std::nullopt, FlagDi(casella)};
    }
    // Reached only for a value outside the enumerators, since every enumerator returns inside the
    // switch.
    return std::nullopt;
}

std::optional<DocumentoAiuto> AiutoDellaCasella(Casella casella) {
    switch (casella) {
    case Casella::Progetto: return std::nullopt;
    case Casella::Area:
        return DocumentoAiuto{"HELP MENU DEFINIZIONE AREA DI CAMPIONAMENTO", "Definizione area di campionamento",
                              "Area definition"};
    case Casella::Contaminazione:
        return DocumentoAiuto{"HELP MENU CONTAMINAZIONE NEI PUNTI", "Contaminazione nei punti",
                              "Sampling points contamination"};
    case Casella::Livello1:
        return DocumentoAiuto{"HELP MENU COMPARAZIONE CON I LIMITI", "Comparazione Limiti D", "Level 1 evaluation"};
    case Casella::Percorsi:
        return DocumentoAiuto{"HELP MENU CARATTERISTICHE SITO", "Caratteristiche del sito e percorsi di esposizione",
                              "Site characteristics and exposure pathways"};
    case Casella::Analisi:
        return DocumentoAiuto{"HELP ANALISI DEI DATI", "Metodi Statistici", "Data analysis criteria"};
    case Casella::RischiCanc:
        return DocumentoAiuto{"HELP MENU RISCHI PER SOSTANZE CANCEROGENE", "Rischi per sostanze cancerogene",
                              "Carcinogenic risk estimates"};
    case Casella::RischiNonCanc:
        return DocumentoAiuto{"HELP MENU RISCHI PER SOSTANZE NON CANCEROGENE", "HI per sostanze non cancerogene", "HI"};
    case Casella::RischiIdrocarburi:
        return DocumentoAiuto{"HELP MENU RISCHI IDROCARBURI", "Rischi Idrocarburi", "Hydrocarbon risk"};
    case Casella::CRAIdrocarburi:
        return DocumentoAiuto{"HELP MENU CRA IDROCARBURI", "Cra idrocarburi", "RBCL Hydrocarbons"};
    case Casella::HIFalda:
        return DocumentoAiuto{"HELP MENU HI PER LA FALDA", "HI per la falda", "HI to water resource"};
    case Casella::CRA:
        return DocumentoAiuto{"HELP MENU CRA", "Concentrazioni residue ammissibili", "RBCL"};
    case Casella::Grafici:
        return DocumentoAiuto{"HELP MENU PESO DEI PERCORSI", "Peso dei percorsi", "Charts"};
    }
    return std::nullopt;
}

// Appends ".html" to the chosen language's name; the Area box in English gives "Area
// definition.html".
std::string FileAiuto(const DocumentoAiuto& documento, bool italiano) {
    return std::string(italiano ? documento.italiano : documento.inglese) + ".html";
}
