#pragma once
#include "app/common/Notifier.h"
#include "app/common/ProgramState.h"
#include "app/store/ModelloProgetto.h"
#include "platform/component/ComponentRuntime.h"

// The statistics step: empties the engine's four statistics and four percentile tables, has
// the engine run scenarios 2, 3, 6, 7, 8, 9, 10 and 11 on the project file, one engine object
// each, and rebuilds ContaminantiElaborati from the statistics (RicostruisciContaminantiElaborati).
// Enables the project's menus in the complex case or from stage 4, and moves stage 4 to 5.
// Requires the model loaded and the level-1 marks written; holds no transaction and no open
// statement while the engine runs.
//
// It first marks the file (StatisticheInCorso) and the rebuild clears the mark: a step that
// stops half-way is known for one later. A file that cannot be marked (another program holds
// it) is left as it was, and the step says why.
//
// Every part is attempted. What fails (a scenario, the engine itself, a table, a row) is told
// once at the end, naming it: risks computed from missing statistics must not pass unnoticed.
// Another program holding the file is no fault of the data: the step stops where it met the
// hold and keeps its mark, as a step that was killed, and says what it left undone as a step not
// done (PassoNonEseguito), whose command tells the cause in words at its end. The hold is known
// by SQLite's busy answer (FileInUso), to the program's connection or to an engine run (which
// keeps a record of it, however short the hold); a locked answer is a fault of the run.
// A scenario whose input has no row has nothing to analyse: its table stays empty, untold.
// Point rows whose soil "as received" is missing beside a dry-substance value are named in
// the same message: their soil counts as 0.
void CalcolaStatistiche(ProgramState& stato, const ModelloProgetto& m,
                        platform::component::ComponentRuntime& componenti, Notifier& notifier);
