#pragma once
#include <string>

// File names of the project commands.

// New and saved projects always end in ".mdb": a name already ending in ".mdb"
// (any letter case) stays, a three-letter extension is replaced, anything else
// gets ".mdb" appended.
std::string RegolaNomeMdb(const std::string& nome);

// The name without its folder, as the title bar and the project box show it.
std::string TitoloFile(const std::string& percorso);

// True when both names reach the same file (other letter case of a folder on a
// case-insensitive mount, "..", links): compared after resolving, not as text.
bool StessoFile(const std::string& primo, const std::string& secondo);
