#pragma once

// The parameter editors that open over the site-characteristics window: they fill and save
// the window's editor panels (their grids, titles and boxes are the window's own controls,
// found by name). The window works without them: a panel then opens empty.
class EditoriParametri {
public:
    virtual ~EditoriParametri() = default;
    // A section of zone `zona` (1-based) was shown: fill its panel.
    virtual void VedoParEsp(int zona) = 0;
    virtual void VedoParTer(int zona) = 0;
    virtual void VedoParAmb(int zona) = 0;
    // The window closes: first of its writes, before the zones and the simple case's computations,
    // so the source sizes (and whatever an open panel holds) reach the file the risks read.
    virtual void SalvaParCont() = 0;
    // The window is asked to close: an open panel is saved as its own close button would.
    // False when it was refused (the user was told): the window stays, with the panel.
    virtual bool SalvaPannelliAperti() { return true; }
};
