#pragma once
#include <string>

#include "app/common/ProgramState.h"

// Give a zone its parameter rows from the single rows of the default tables: the
// zone's first row is reset, or one is added. An empty code does nothing.
// They run inside the caller's transaction; a failure, or a default table without
// its row, raises platform::db::Error.
void CreaParametriSito(ProgramState& stato, const std::string& codiceZona);
void CreaParametriEsposizione(ProgramState& stato, const std::string& codiceZona);
