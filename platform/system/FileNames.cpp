/*
 * Applies the extension rule to the path's last component only, comparing letters
 * case-insensitively in ASCII.
 */
#include "platform/system/FileNames.h"

#include <cctype>

namespace platform::system {

namespace {

// Equal only at equal lengths; each byte goes to toupper as unsigned char, so bytes above 127 stay
// in its range.
bool sameIgnoringAsciiCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

std::string forceExtension(const std::string& path, const std::string& extension) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t nameLength = path.size() - nameStart;
    const std::size_t n = extension.size();
    // "a/b" with ".csv" has a name one character long, shorter than four, so it falls through and
    // becomes "a/b.csv".
    if (nameLength >= n) {
        const std::string tail = path.substr(path.size() - n);
        if (sameIgnoringAsciiCase(tail, extension))
            return path;
        // For example, "dir/punti.txt" has the tail ".txt", which differs but starts with a dot,
        // so the result is "dir/punti" + ".csv".
        if (tail[0] == '.')
            return path.substr(0, path.size() - n) + extension;
    }
    return path + extension;
}

}  // namespace platform::system
