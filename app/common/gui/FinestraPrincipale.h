#pragma once
#include "app/common/Finestre.h"

class VistaZone;

// What a working window may ask of the main window without knowing it: windows depend
// on this, never on Menu, while Menu creates them all.
class FinestraPrincipale {
public:
    virtual ~FinestraPrincipale() = default;
    // The flow-diagram panel (`Picture1`) shown or hidden.
    virtual void mostraDiagramma(bool visibile) = 0;
    // The zone picker `Sito` for the caller tag in `FormChiamante`, opened (or brought
    // forward) at 7800, 1500 twips on the screen.
    virtual void mostraSelettoreZone() {}
    // An open window that shows chosen zones; null when it is not open or shows none.
    virtual VistaZone* vistaZone(Finestra /*nome*/) const { return nullptr; }
    // The picker closes with the result window that showed it.
    virtual void chiudiSelettoreZone() {}
};
