#pragma once
#include <initializer_list>
#include <string>

#include "platform/db/Value.h"

// How the loaders read a stored value: NULL reads "" or 0 (platform::db::Value).
namespace lettura {

inline std::string testo(const platform::db::Value& v) { return v.toText(); }

inline double numero(const platform::db::Value& v) { return v.toDouble(); }

// The model keeps these as 16-bit numbers; a stored value beyond them is no project of ours.
int intero16(const platform::db::Value& v);

// Text flags some writers store as numbers: the number as text, empty reading "0".
std::string flag(const platform::db::Value& v);

// Lowers the ASCII capitals of a code in place, as COLLATE NOCASE compares codes, whatever the
// locale (std::tolower would follow it): the key under which the loaders find rows again.
void minuscoleAscii(std::string& codice);

// The quoted, comma-joined column list of a SELECT whose positions the caller fixes.
std::string elencoColonne(std::initializer_list<const char*> nomi);

}  // namespace lettura
