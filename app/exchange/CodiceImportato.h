#pragma once
#include <string>

// Whether a code read from an import file may become the code of a new row: the rule the
// editors apply to the codes people type, so a file cannot bring in what the editors refuse
// (a control character would break the tree keys, the grids and the files written later).
bool CodiceAmmessoInImportazione(const std::string& codice);
