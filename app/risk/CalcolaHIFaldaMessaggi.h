#pragma once
#include <string>

#include "app/risk/MessaggiRischi.h"
#include "app/common/Notifier.h"

// The groundwater hazard index's own wording of a missing zone row (it differs from the risk
// computation's).
void AvvisaRigaZonaMancanteHI(Notifier& n, bool italiano, RigaZonaMancante tabella, const std::string& codiceZona);

void AvvisaSvuotamentoHIFallito(Notifier& n, bool italiano, const std::string& dettaglio);

// A database failure in a zone ends the run there; the rows stored before it stay.
void AvvisaZonaHIInterrotta(Notifier& n, bool italiano, const std::string& codiceZona, const std::string& dettaglio);
