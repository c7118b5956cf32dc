#pragma once
#include "app/common/gui/ContestoFinestra.h"
#include "app/parameters/gui/EditoriParametri.h"
#include "app/parameters/gui/PannelliParametri.h"

class Percorsi;

// The site-characteristics window's parameter editors: the exposure, soil and aquifer (with
// the source sizes) and environmental panels, laid over the window that shows them. Their
// formula, drawing and legend buttons open the window's own viewers.
class EditoriSchede : public EditoriParametri {
public:
    EditoriSchede(const ContestoFinestra& contesto, Percorsi* finestra);

    void VedoParEsp(int zona) override { pannelli_.VedoParEsp(zona); }
    void VedoParTer(int zona) override { pannelli_.VedoParTer(zona); }
    void VedoParAmb(int zona) override { pannelli_.VedoParAmb(zona); }
    // A panel still open is saved as its own button would, then the source sizes; a failure
    // has been told to the user by the panel.
    void SalvaParCont() override { pannelli_.chiusura(); }
    bool SalvaPannelliAperti() override { return pannelli_.salvaAperti(); }

    PannelliParametri& pannelli() { return pannelli_; }

private:
    PannelliParametri pannelli_;
};
