#pragma once
#include <string>

#include "app/common/gui/ContestoFinestra.h"

class QWidget;
class PannelloAmbientali;
class PannelloEsposizione;
class PannelloSorgenti;
class PannelloTerreno;

// The parameter editors of the site-characteristics window, made as hidden panels over
// the window given, which opens them from its tree (sections "ESP", "TER", "AMB"), by
// zone code or by the zone's 1-based index in the project model, and calls chiusura()
// first of its closing work. Printing and export read the grids and
// titles through the panels (`GrigliaParametri`, `Tit0`; `GrigliaInsat`, `GrigliaSat`,
// `Tit1`; `G1`, `Tit3`; `GrigliaEdi`, `Tit2`).
class PannelliParametri {
public:
    PannelliParametri(const ContestoFinestra& contesto, QWidget* finestra);

    void VedoParEsp(const std::string& codiceZona);
    void VedoParTer(const std::string& codiceZona);
    void VedoParAmb(const std::string& codiceZona);
    void VedoParEsp(int zona) { VedoParEsp(CodiceZona(zona)); }
    void VedoParTer(int zona) { VedoParTer(CodiceZona(zona)); }
    void VedoParAmb(int zona) { VedoParAmb(CodiceZona(zona)); }
    bool SalvaParCont();

    // The window closes: a panel still shown is saved as its own close button would,
    // then the source sizes. False when something could not be saved (the user was told).
    bool chiusura();
    // Each panel still shown saved as its own close button would, the source panel first;
    // false at the first refusal (the user was told), with nothing after it written.
    bool salvaAperti();

    PannelloEsposizione& FrameIntParEsp() const { return *esposizione_; }
    PannelloTerreno& FrameIntParTer() const { return *terreno_; }
    PannelloSorgenti& FrameNew() const;
    PannelloAmbientali& FrameIntParAmb() const { return *ambientali_; }

private:
    // The code of zone `zona` of the project model; empty outside it.
    std::string CodiceZona(int zona) const;

    ContestoFinestra contesto_;
    PannelloEsposizione* esposizione_;
    PannelloTerreno* terreno_;
    PannelloAmbientali* ambientali_;
};
