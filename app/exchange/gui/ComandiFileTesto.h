#pragma once
// What the "Importa CSV" and "Esporta CSV" buttons of the working windows do: the file
// choice through the window's Dialogs, the questions, and the completion and error boxes
// around the formats and imports of app/exchange. A window's button handler calls one of
// these with the pieces of its context; none of them touches a window's controls.
#include "app/exchange/FileRisultati.h"

class QWidget;
class Notifier;
struct ProgramState;
struct ModelloProgetto;

namespace platform::ui {
class Dialogs;
}

struct ContestoFileTesto {
    platform::ui::Dialogs& dialogs;
    QWidget* finestra;      // the window of the button: parent of the dialog and the boxes
    ProgramState& stato;
    ModelloProgetto& modello;
    Notifier& notifier;     // the main window, whose result menus an import switches off
};

// Button Command18 "Importa CSV" of DatiIniziali. True when the points were replaced: the
// window then shows the head row of its points grid alone until a zone is picked again.
bool ImportaPuntiCsv(const ContestoFileTesto& contesto);

// Button Command18 "Importa CSV" of ContNeiPunti. True when the concentrations were
// replaced: the window then clears its tree and grid, disables its four contaminant buttons
// and rebuilds the tree (VedoDati).
bool ImportaConcentrazioniCsv(const ContestoFileTesto& contesto);

// Button Command19 "Esporta CSV" of DatiIniziali.
void EsportaPuntiCsv(const ContestoFileTesto& contesto);

// Button Command3 "Esporta  CSV" of ContNeiPunti.
void EsportaConcentrazioniCsv(const ContestoFileTesto& contesto);

// Button Command19 "Esporta CSV" of RischiCanc, RischiNonCanc, RischiIdrocarburi, CRA,
// CRAIdrocarburi and HIFalda, each with its own file.
void EsportaRisultatiCsv(const ContestoFileTesto& contesto, FileRisultati file);
