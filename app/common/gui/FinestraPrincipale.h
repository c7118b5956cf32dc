#pragma once

// What a working window may ask of the main window without knowing it: windows depend
// on this, never on Menu, while Menu creates them all.
class FinestraPrincipale {
public:
    virtual ~FinestraPrincipale() = default;
    // The flow-diagram panel (`Picture1`) shown or hidden.
    virtual void mostraDiagramma(bool visibile) = 0;
};
