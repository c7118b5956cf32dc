#include "app/common/VociMenu.h"

#include "app/common/Notifier.h"

void AbilitaMenu(Notifier& notifier) {
    for (const char* voce : {"MenuSalva", "MenuChiudi", "MenuDati", "MenuLivello1", "MenuLivello2", "MenuCrit",
                             "MenuRisultati"})
        notifier.abilitaMenu(voce, true);
}

void AbilitaMenu1(Notifier& notifier) {
    for (const char* voce : {"MenuSalva", "MenuChiudi", "MenuDati"})
        notifier.abilitaMenu(voce, true);
    for (const char* voce : {"MenuLivello1", "MenuLivello2", "MenuCrit", "MenuRisultati", "MenuContPunti"})
        notifier.abilitaMenu(voce, false);
}

void DisabilitaMenu(Notifier& notifier) {
    for (const char* voce : {"MenuDati", "MenuLivello1", "MenuLivello2", "MenuCrit", "MenuRisultati"})
        notifier.abilitaMenu(voce, false);
}
