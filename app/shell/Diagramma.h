#pragma once
#include <optional>
#include <string>

#include "app/common/VociMenu.h"

#include "app/common/ProgramState.h"

// The rules of the main window's flow diagram, without its drawing: the thirteen
// boxes, the colour each takes on a tick of the blink timer, the command a click on
// a box runs and the help document beside it. The diagram only reads the stage, the
// mode and the result flags; a tick writes the blink phase and nothing else.

enum class Casella {
    Progetto, Area, Contaminazione, Livello1, Percorsi, Analisi,
    RischiCanc, RischiNonCanc, HIFalda, CRA, RischiIdrocarburi, CRAIdrocarburi, Grafici,
};
inline constexpr int kNumeroCaselle = 13;

enum class Colore { Giallo, Grigio, Verde, SfondoFinestra };

// One tick: the blink phase `Lampeggio` flips (the first tick of the run gives 1).
void BattitoDiagramma(ProgramState& stato);

// The colour of a box for the stage, mode, flags and blink phase of `stato`; nothing
// when the stage is none the diagram knows, and the box keeps what it shows.
std::optional<Colore> ColoreCasella(const ProgramState& stato, Casella casella);

// What a click on a box runs. A step box needs its menu title and entry enabled (and,
// for the data analysis, the complex case); a result box needs its result flag at 1.
struct ComandoCasella {
    VoceMenu voce;
    std::optional<VoceMenu> titolo;   // the menu title that must be enabled; none for a result box
    int ProgramState::*flag;          // the result flag a result box tests; null for a step box
};
// Nothing for the project oval, which has its own buttons.
std::optional<ComandoCasella> ComandoDellaCasella(Casella casella);

// The help document beside a box: the pane's title, Italian in both languages, and the
// file name of each language (in the help folder).
struct DocumentoAiuto {
    const char* titolo;
    const char* italiano;
    const char* inglese;
};
// Nothing for the project oval, which has no help icon.
std::optional<DocumentoAiuto> AiutoDellaCasella(Casella casella);
std::string FileAiuto(const DocumentoAiuto& documento, bool italiano);
