#pragma once
#include "app/screening/MessaggiScreening.h"
#include "app/common/ProgramState.h"
#include "app/store/ModelloProgetto.h"

// Rebuilds ContaminantiElaborati from the rows of the four statistics tables that the level-1
// check marked: per zone, contaminant and sample type the engine's count and statistics, the
// default statistic (the 90th percentile with 20 samples or more, else the maximum), and the
// depth of the sample that stands for it as source depth (0 when no sample qualifies);
// groundwater and leaching-test rows carry their zone's depth to groundwater.
//
// One transaction, which also clears the mark of a statistics step under way. A statistics row without a value it needs is left out whole; a statistics
// table the engine did not leave readable adds no rows; a database failure (a write or a read
// that fails) rolls the rebuild back and keeps the table as it was. Each is added to
// `mancanze` for the caller to report.
void RicostruisciContaminantiElaborati(ProgramState& stato, const ModelloProgetto& m, MancanzeStatistiche& mancanze);
