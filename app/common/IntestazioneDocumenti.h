#pragma once
#include <string>

// What every printed report and spreadsheet export names first.

// The program's name: the first line's last word and the title of its message boxes.
inline constexpr char kNomeProgramma[] = "Corvanel 3.1";

// The first header line: the caption of the main window's project box (the open project's
// file name in capitals) followed by the program's name.
std::string RigaFile(const std::string& casellaProgetto);
