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
// One transaction. A row that cannot be read or written is left out whole; a statistics table
// that cannot be read adds no rows; a database failure keeps the table as it was. Each is
// added to `mancanze` for the caller to report.
void RicostruisciContaminantiElaborati(ProgramState& stato, const ModelloProgetto& m, MancanzeStatistiche& mancanze);
