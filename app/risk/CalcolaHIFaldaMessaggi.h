#pragma once
#include <string>

#include "app/risk/MessaggiRischi.h"
#include "app/common/Notifier.h"

// The groundwater hazard index's own wording of a missing zone row (it differs from the risk
// computation's).
void AvvisaRigaZonaMancanteHI(Notifier& n, bool italiano, RigaZonaMancante tabella, const std::string& codiceZona);
