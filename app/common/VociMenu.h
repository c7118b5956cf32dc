#pragma once

class Notifier;

// The main window's groups of menu switches, by entry name, so a computation can
// switch them through its Notifier as the main window itself does.

// A project is open and complete: file, data, level 1, parameters, analysis, results.
void AbilitaMenu(Notifier& notifier);
// A new, empty project: file and data acquisition only; later steps and the
// contamination entry off.
void AbilitaMenu1(Notifier& notifier);
// Every menu of a project off (the file commands "Salva" and "Chiudi" excepted).
void DisabilitaMenu(Notifier& notifier);
