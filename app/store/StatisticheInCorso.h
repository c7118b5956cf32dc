#pragma once
#include "platform/db/Database.h"

// The statistics step writes through two connections, the program's and the engine's, so no
// one transaction holds it: a step that stops half-way leaves the engine's tables emptied or
// partly rebuilt beside the ContaminantiElaborati of the run before. A mark in the project
// file says a step has begun; the transaction that rebuilds ContaminantiElaborati clears it.
// A file without the mark (older files have no table for it) holds a completed step.

// Records that a step begins. Raises platform::db::Error when the file cannot be written.
void SegnaStatisticheInCorso(platform::db::Database& d);
// Clears the mark; to be called inside the rebuild's transaction.
void ChiudiStatisticheInCorso(platform::db::Database& d);
// True while a step that began has not completed: ContaminantiElaborati is not current.
bool StatisticheInterrotte(platform::db::Database& d);
