#pragma once
// What the "Importa CSV" and "Esporta CSV" buttons of the working windows do: the file
// choice through the window's Dialogs, the questions, and the completion and error boxes
// around the formats and imports of app/exchange. A window's button handler calls one of
// these with its context and itself (the parent of the dialog and the boxes); none of them
// touches a window's controls. The context's notifier is the main window's, whose result
// menus an import switches off.
#include "app/common/gui/ContestoFinestra.h"
#include "app/exchange/FileRisultati.h"

class QWidget;

// Button Command18 "Importa CSV" of DatiIniziali. True when the points were replaced: the
// window then shows the head row of its points grid alone until a zone is picked again.
bool ImportaPuntiCsv(const ContestoFinestra& contesto, QWidget* finestra);

// Button Command18 "Importa CSV" of ContNeiPunti. True when the concentrations were
// replaced: the window then clears its tree and grid, disables its four contaminant buttons
// and rebuilds the tree (VedoDati).
bool ImportaConcentrazioniCsv(const ContestoFinestra& contesto, QWidget* finestra);

// Button Command19 "Esporta CSV" of DatiIniziali.
void EsportaPuntiCsv(const ContestoFinestra& contesto, QWidget* finestra);

// Button Command3 "Esporta  CSV" of ContNeiPunti.
void EsportaConcentrazioniCsv(const ContestoFinestra& contesto, QWidget* finestra);

// Button Command19 "Esporta CSV" of RischiCanc, RischiNonCanc, RischiIdrocarburi, CRA,
// CRAIdrocarburi and HIFalda, each with its own file.
void EsportaRisultatiCsv(const ContestoFinestra& contesto, QWidget* finestra, FileRisultati file);
