#pragma once

// The program's working windows and dialogs by their form names, so a misspelt window
// does not compile. The main window and the start-up window are not among them: they
// are the frame, not windows it opens and closes.
enum class Finestra {
    DatiIniziali, ContNeiPunti, Livello1, Percorsi, Sito, Riepilogo, Statistiche,
    RischiCanc, RischiNonCanc, HIFalda, CRA, RischiIdrocarburi, CRAIdrocarburi, Grafici,
    Info, InfoUK, SelMenu, Contaminanti, Idrocarburi,
};

// The form name: "Livello1" for Finestra::Livello1.
const char* NomeFinestra(Finestra finestra);
