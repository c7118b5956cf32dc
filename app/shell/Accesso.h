#pragma once
#include <string>
#include <system_error>

#include "app/common/MotivoErrore.h"

// Whether project files can be written, and why not in words a user knows.

// Empty when a new file can be made in the folder of `percorso` (a probe file is made
// there and removed); else the system's error.
std::error_code ProvaScritturaCartella(const std::string& percorso);

// Empty when the existing file `percorso` and its folder (where the journal goes) can
// be written; else the system's error (a file with permissions 444, an immutable file,
// a read-only mount).
std::error_code ProvaScritturaFile(const std::string& percorso);
