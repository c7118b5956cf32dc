#pragma once
#include <string>
#include <string_view>

namespace platform::system {

// Text files in the encoding the specified formats use, Windows-1252. Text in memory is
// UTF-8; a character Windows-1252 cannot hold, and a byte that is not UTF-8, becomes "?".
std::string toWindows1252(std::string_view utf8);

// Writes the text to the path in Windows-1252, into a partial file beside it that replaces
// the old file only once complete. Throws std::runtime_error when it cannot be written;
// the old file is then untouched.
void writeTextFile(const std::string& path, std::string_view utf8);

}  // namespace platform::system
