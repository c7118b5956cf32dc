#include "app/parameters/gui/EditoriParametri.h"

#include "app/parameters/gui/PannelloAmbientali.h"
#include "app/parameters/gui/PannelloEsposizione.h"
#include "app/parameters/gui/PannelloSorgenti.h"
#include "app/parameters/gui/PannelloTerreno.h"

EditoriParametri::EditoriParametri(const ContestoFinestra& contesto, QWidget* finestra)
    : esposizione_(new PannelloEsposizione(contesto, finestra)),
      terreno_(new PannelloTerreno(contesto, finestra)),
      ambientali_(new PannelloAmbientali(contesto, finestra)) {}

void EditoriParametri::VedoParEsp(const std::string& codiceZona) { esposizione_->VedoParEsp(codiceZona); }
void EditoriParametri::VedoParTer(const std::string& codiceZona) { terreno_->VedoParTer(codiceZona); }
void EditoriParametri::VedoParAmb(const std::string& codiceZona) { ambientali_->VedoParAmb(codiceZona); }
bool EditoriParametri::SalvaParCont() { return terreno_->FrameNew().SalvaParCont(); }
PannelloSorgenti& EditoriParametri::FrameNew() const { return terreno_->FrameNew(); }

bool EditoriParametri::chiusura() {
    bool salvato = true;
    if (esposizione_->isVisibleTo(esposizione_->parentWidget()))
        salvato = esposizione_->SalvaParEsp() && salvato;
    if (terreno_->isVisibleTo(terreno_->parentWidget()))
        salvato = terreno_->SalvaParTer() && salvato;
    if (ambientali_->isVisibleTo(ambientali_->parentWidget()))
        salvato = ambientali_->SalvaParAmb() && salvato;
    return SalvaParCont() && salvato;
}
