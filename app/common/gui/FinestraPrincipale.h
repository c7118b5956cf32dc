#pragma once

// What a working window may ask of the main window without knowing it: windows depend
// on this, never on Menu, while Menu creates them all.
class FinestraPrincipale {
public:
    virtual ~FinestraPrincipale() = default;
    // The flow-diagram panel (`Picture1`) shown or hidden.
    virtual void mostraDiagramma(bool visibile) = 0;
    // The zone picker (`Sito`) for the caller tag in FormChiamante, placed at left 7800,
    // top 1500 twips; closed with the result window that showed it. Nothing until the main
    // window has a picker.
    virtual void mostraSelettoreZone() {}
    virtual void chiudiSelettoreZone() {}
};
