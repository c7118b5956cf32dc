#pragma once
#include <optional>
#include <string>

// The user mode is the one setting kept between runs: field Modo of the first
// row of table ModoUtente in the template beside the program.

// The stored mode, or nothing when the table has no row. Raises
// platform::db::Error when the template or its table cannot be read.
std::optional<std::string> LeggiModoUtente(const std::string& percorsoModello);

// Writes the mode into the first row, adding one when there is none.
// Raises platform::db::Error when the template cannot be written.
void ScriviModoUtente(const std::string& percorsoModello, const std::string& modo);
