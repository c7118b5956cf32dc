/*
 * Maps menu entries to their control names and switches fixed groups of entries on or off through
 * Notifier::abilitaMenu, one call per entry. The three groups overlap, so the group called last
 * decides the state of an entry they share.
 */
#include "app/common/VociMenu.h"

#include "app/common/Notifier.h"

// Each name is the enumerator's own spelling, with one case per value.
const char* NomeVoce(VoceMenu voce) {
    switch (voce) {
    case VoceMenu::MenuFile: return "MenuFile";
    case VoceMenu::MenuNuovo: return "MenuNuovo";
    case VoceMenu::MenuApri: return "MenuApri";
    case VoceMenu::MenuSalva: return "MenuSalva";
    case VoceMenu::MenuChiudi: return "MenuChiudi";
    case VoceMenu::MenuEsci: return "MenuEsci";
    case VoceMenu::MenuDati: return "MenuDati";
    case VoceMenu::MenuDiretta: return "MenuDiretta";
    case VoceMenu::MenuContPunti: return "MenuContPunti";
    case VoceMenu::MenuLivello1: return "MenuLivello1";
    case VoceMenu::MenuLivello1Int: return "MenuLivello1Int";
    case VoceMenu::MenuLivello2: return "MenuLivello2";
    case VoceMenu::MenuRiassunto: return "MenuRiassunto";
    case VoceMenu::MenuParametri: return "MenuParametri";
    case VoceMenu::MenuCrit: return "MenuCrit";
    case VoceMenu::MenuStat: return "MenuStat";
    case VoceMenu::MenuRisultati: return "MenuRisultati";
    case VoceMenu::MenuRischiCanc: return "MenuRischiCanc";
    case VoceMenu::MenuRischiNonCanc: return "MenuRischiNonCanc";
    case VoceMenu::MenuHi: return "MenuHi";
    case VoceMenu::MenuCra: return "MenuCra";
    case VoceMenu::MenuRischiIdrocarburi: return "MenuRischiIdrocarburi";
    case VoceMenu::MenuCraIdrocarburi: return "MenuCraIdrocarburi";
    case VoceMenu::MenuPeso: return "MenuPeso";
    case VoceMenu::MenuVisualizza: return "MenuVisualizza";
    case VoceMenu::MenuSovrapponi: return "MenuSovrapponi";
    case VoceMenu::MenuAffianca1: return "MenuAffianca1";
    case VoceMenu::MenuAffianca2: return "MenuAffianca2";
    case VoceMenu::MenuRiduci: return "MenuRiduci";
    case VoceMenu::MenuOpzioni: return "MenuOpzioni";
    case VoceMenu::MenuUser: return "MenuUser";
    case VoceMenu::MenuInfo: return "MenuInfo";
    }
    // Reached only by a value outside the enum's named ones, which gets the empty name rather than
    // a null pointer.
    return "";
}

void AbilitaMenu(Notifier& notifier) {
    // Seven entries are enabled; MenuContPunti and every entry not listed keep the state they had.
    for (VoceMenu voce : {VoceMenu::MenuSalva, VoceMenu::MenuChiudi, VoceMenu::MenuDati, VoceMenu::MenuLivello1,
                          VoceMenu::MenuLivello2, VoceMenu::MenuCrit, VoceMenu::MenuRisultati})
        notifier.abilitaMenu(voce, true);
}

void AbilitaMenu1(Notifier& notifier) {
    for (VoceMenu voce : {VoceMenu::MenuSalva, VoceMenu::MenuChiudi, VoceMenu::MenuDati})
        notifier.abilitaMenu(voce, true);
    // MenuContPunti is turned off here, and neither of the other groups in this file turns it back
    // on.
    for (VoceMenu voce : {VoceMenu::MenuLivello1, VoceMenu::MenuLivello2, VoceMenu::MenuCrit, VoceMenu::MenuRisultati,
                          VoceMenu::MenuContPunti})
        notifier.abilitaMenu(voce, false);
}

void DisabilitaMenu(Notifier& notifier) {
    // MenuSalva and MenuChiudi are not in the list, so they keep their state; MenuContPunti is not
    // touched either.
    for (VoceMenu voce : {VoceMenu::MenuDati, VoceMenu::MenuLivello1, VoceMenu::MenuLivello2, VoceMenu::MenuCrit,
                          VoceMenu::MenuRisultati})
        notifier.abilitaMenu(voce, false);
}
