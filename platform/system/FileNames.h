#pragma once
#include <string>

namespace platform::system {

// The name a file command settles on for the name the user chose, by the rule of the
// original platform's file commands, applied to the file's own name (never to its folders):
// a name that already ends in `extension` (".csv", ".mdb": a dot and three characters, in
// any letter case) stays as it is; a name whose fourth character from the end is a dot has
// its last four characters replaced by `extension`; any other name gets `extension` added.
//   punti -> punti.csv, punti.txt -> punti.csv, x.CSV -> x.CSV, punti.text -> punti.text.csv
std::string forceExtension(const std::string& path, const std::string& extension);

}  // namespace platform::system
