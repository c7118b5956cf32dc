#pragma once

class Notifier;

// The main window's menu titles and entries, by the control names of the form, so a
// misspelt entry does not compile. The order is the menu bar's.
enum class VoceMenu {
    MenuFile, MenuNuovo, MenuApri, MenuSalva, MenuChiudi, MenuEsci,
    MenuDati, MenuDiretta, MenuContPunti,
    MenuLivello1, MenuLivello1Int,
    MenuLivello2, MenuRiassunto, MenuParametri,
    MenuCrit, MenuStat,
    MenuRisultati, MenuRischiCanc, MenuRischiNonCanc, MenuHi, MenuCra, MenuRischiIdrocarburi, MenuCraIdrocarburi,
    MenuPeso,
    MenuVisualizza, MenuSovrapponi, MenuAffianca1, MenuAffianca2, MenuRiduci,
    MenuOpzioni, MenuUser, MenuInfo,
};

// The control name: "MenuSalva" for VoceMenu::MenuSalva.
const char* NomeVoce(VoceMenu voce);

// The main window's groups of menu switches, so a computation can switch them
// through its Notifier as the main window itself does.

// A project is open and complete: file, data, level 1, parameters, analysis, results.
void AbilitaMenu(Notifier& notifier);
// A new, empty project: file and data acquisition only; later steps and the
// contamination entry off.
void AbilitaMenu1(Notifier& notifier);
// Every menu of a project off (the file commands "Salva" and "Chiudi" excepted).
void DisabilitaMenu(Notifier& notifier);
