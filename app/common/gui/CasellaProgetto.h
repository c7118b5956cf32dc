#pragma once
#include <string>

struct ProgramState;

// The caption of the main window's project box, which the headers of the printed reports and
// the workbooks repeat: the project file's title as the user chose it, in capitals;
// "PROGETTO" / "PROJECT" while no project is open.
std::string CasellaProgetto(const ProgramState& stato);
