/*
 * Creates the three parameter panels over one window and routes each show and save to them. The
 * source-size panel sits inside the soil panel and is reached through it. The two closing paths
 * differ on failure: chiusura saves everything it can, while salvaAperti stops at the first
 * refusal.
 */
#include "app/parameters/gui/PannelliParametri.h"

#include "app/parameters/gui/PannelloAmbientali.h"
#include "app/parameters/gui/PannelloEsposizione.h"
#include "app/parameters/gui/PannelloSorgenti.h"
#include "app/parameters/gui/PannelloTerreno.h"
#include "app/store/ModelloProgetto.h"

PannelliParametri::PannelliParametri(const ContestoFinestra& contesto, QWidget* finestra)
    : contesto_(contesto),
      esposizione_(new PannelloEsposizione(contesto, finestra)),
      terreno_(new PannelloTerreno(contesto, finestra)),
      ambientali_(new PannelloAmbientali(contesto, finestra)) {}

void PannelliParametri::VedoParEsp(const std::string& codiceZona) { esposizione_->VedoParEsp(codiceZona); }
void PannelliParametri::VedoParTer(const std::string& codiceZona) { terreno_->VedoParTer(codiceZona); }
void PannelliParametri::VedoParAmb(const std::string& codiceZona) { ambientali_->VedoParAmb(codiceZona); }
bool PannelliParametri::SalvaParCont() { return terreno_->FrameNew().SalvaParCont(); }
PannelloSorgenti& PannelliParametri::FrameNew() const { return terreno_->FrameNew(); }

bool PannelliParametri::chiusura() {
    bool salvato = true;
    // isVisibleTo the parent tests the panel's own shown state, whether or not the window itself
    // is on screen.
    if (esposizione_->isVisibleTo(esposizione_->parentWidget()))
        salvato = esposizione_->SalvaParEsp() && salvato;
    if (terreno_->isVisibleTo(terreno_->parentWidget()))
        salvato = terreno_->SalvaParTer() && salvato;
    if (ambientali_->isVisibleTo(ambientali_->parentWidget()))
        salvato = ambientali_->SalvaParAmb() && salvato;
    return SalvaParCont() && salvato;
}

bool PannelliParametri::salvaAperti() {
    auto aperto = [](QWidget* pannello) { return pannello->isVisibleTo(pannello->parentWidget()); };
    PannelloSorgenti& sorgenti = FrameNew();
    if (aperto(terreno_) && aperto(&sorgenti) && !sorgenti.SalvaParCont())
        return false;
    if (aperto(esposizione_) && !esposizione_->SalvaParEsp())
        return false;
    if (aperto(terreno_) && !terreno_->SalvaParTer())
        return false;
    return !aperto(ambientali_) || ambientali_->SalvaParAmb();
}

std::string PannelliParametri::CodiceZona(int zona) const {
    const ModelloProgetto& m = contesto_.modello;
    // ElencoZone is read at index zona itself, so its entry 0 is never used here. For example,
    // zone 3 with NumeroZone 2 gives an empty code.
    const bool nelModello = zona >= 1 && zona <= m.NumeroZone && zona < static_cast<int>(m.ElencoZone.size());
    return nelModello ? m.ElencoZone[static_cast<std::size_t>(zona)].CodiceCatastale : std::string();
}
