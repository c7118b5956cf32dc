#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace platform::system {

// Text files in the encoding the specified formats use, Windows-1252. Text in memory is
// UTF-8; a character Windows-1252 cannot hold, and a byte that is not UTF-8, becomes "?".
std::string toWindows1252(std::string_view utf8);

// Writes the text to the path in Windows-1252, through a FileReplacement: the old file is
// replaced only once the new one is complete. Throws std::system_error, with the system's cause,
// when it cannot be written; the old file is then untouched.
void writeTextFile(const std::string& path, std::string_view utf8);

// Writes the bytes as they are, as writeTextFile writes its text.
void writeFileBytes(const std::string& path, std::string_view bytes);

// Windows-1252 bytes as UTF-8. The five bytes the code page leaves undefined keep their
// own code points (U+0081...), as the platform's own conversion does.
std::string fromWindows1252(std::string_view bytes);

// The text of a file's bytes: UTF-8, with or without its byte-order mark, when the bytes
// are valid UTF-8; otherwise Windows-1252.
std::string decodeText(std::string_view bytes);

// The whole file through decodeText. Throws std::runtime_error when it cannot be read.
std::string readTextFile(const std::string& path);

// The lines of a text, each ended by CR LF, LF or CR (the end is not part of the line).
// Text after the last line end is a last line; nothing after it is no line. The lines are
// views into `text`, which must outlive them.
std::vector<std::string_view> textLines(std::string_view text);

}  // namespace platform::system
