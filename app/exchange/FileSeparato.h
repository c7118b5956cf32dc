#pragma once
// The semicolon-separated text files the program exchanges: fields joined by ";" and never
// quoted or escaped, lines ended by CR LF, numbers in the general form with the program's
// decimal separator. A written file holds the gathered text followed by one more CR LF.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/Value.h"

inline constexpr std::string_view kFineRiga = "\r\n";

// A stored value as the files write it: NULL as nothing, an integer in decimal digits, a real
// number in the general form ("1,5", "1E-05"), a text as stored.
std::string TestoValore(const platform::db::Value& valore, char separatore);

// A line cut at its first `separatori` ";": the fields before them, then the rest of the
// line, further ";" included. Nothing when the line holds fewer. The fields are views into
// the line.
std::optional<std::vector<std::string_view>> TagliaCampi(std::string_view riga, int separatori);

// The lines an import reads, numbered as its messages name them: empty lines are skipped
// and not counted; a line of blanks is no empty line. Views into the text.
struct RigaImportata {
    int numero = 0;
    std::string_view testo;
};
std::vector<RigaImportata> RigheDaImportare(std::string_view testo);
