// UTF-8 to and from Windows-1252, the complete-or-nothing write of a text file, and its
// reading in either encoding with any of the three line ends.
#include "platform/system/TextFile.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <fcntl.h>
#include <unistd.h>

#include "platform/system/FileReplacement.h"

namespace platform::system {

namespace {

// Code points of the bytes 0x80 to 0x9F; 0 where Windows-1252 defines no character.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char windows1252Byte(char32_t c) {
    // Code points below 0x80 and from U+00A0 to U+00FF have the same numbers as their Windows-1252
    // bytes.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    // The rest are looked up in the table, and a hit at index i becomes byte 0x80 + i. Anything
    // not found becomes '?', including U+FFFD from a malformed sequence.
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == c)
            return static_cast<char>(0x80 + i);
    return '?';
}

// The code point starting at text[i]; advances i past it. Nothing for a malformed sequence:
// a bad lead or continuation byte is passed alone, an overlong form, a surrogate or a
// code point beyond U+10FFFF whole.
std::optional<char32_t> decodeOne(std::string_view text, std::size_t& i) {
    // i moves past the lead byte first, so each failure below leaves i just after the lead unless
    // the whole sequence was read.
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80)
        return lead;
    // Leads 0xC2 to 0xDF begin two bytes, 0xE0 to 0xEF three, and 0xF0 to 0xF4 four. Continuation
    // bytes 0x80 to 0xBF, leads 0xC0 and 0xC1 (always overlong) and bytes from 0xF5 up are
    // refused.
    const int extra = lead >= 0xF0 && lead < 0xF5   ? 3
                      : lead >= 0xE0 && lead < 0xF0 ? 2
                      : lead >= 0xC2 && lead < 0xE0 ? 1
                                                    : -1;
    // A sequence cut short by the end of the text fails here.
    if (extra < 0 || i + static_cast<std::size_t>(extra) > text.size())
        return std::nullopt;
    // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07. For C3 A9, 0x03 shifted by 6 and
    // joined with 0x29 gives U+00E9.
    char32_t c = lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        // A bad continuation fails before i is advanced, so that byte is decoded again as a lead.
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        c = (c << 6) | (next & 0x3F);
    }
    i += static_cast<std::size_t>(extra);
    constexpr char32_t kShortest[] = {0, 0x80, 0x800, 0x10000};
    // E0 80 80 decodes to 0, which is below the 0x800 a three-byte form needs. It is refused with
    // i past all three bytes.
    if (c < kShortest[extra] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
        return std::nullopt;
    return c;
}

char32_t nextCodePoint(std::string_view text, std::size_t& i) { return decodeOne(text, i).value_or(0xFFFD); }

bool validUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();)
        if (!decodeOne(text, i))
            return false;
    return true;
}

void appendUtf8(std::string& out, char32_t c) {
    // Callers here pass only bytes and table entries, all below U+10000, so three bytes is the
    // longest form needed.
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::string toWindows1252(std::string_view utf8) {
    std::string out;
    // Each code point takes at least one input byte and gives exactly one output byte, so the
    // input size is enough.
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();)
        out += windows1252Byte(nextCodePoint(utf8, i));
    return out;
}

void writeTextFile(const std::string& path, std::string_view utf8) { writeFileBytes(path, toWindows1252(utf8)); }

void writeFileBytes(const std::string& path, std::string_view bytes) {
    try {
        FileReplacement file(path);
        // O_TRUNC empties whatever the path given by FileReplacement already holds. Without
        // O_CREAT, that file must already exist.
        const int fd = ::open(file.path().c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (fd < 0)
            throw std::system_error(errno, std::generic_category(), "open");
        // Written by the system's calls, so the cause of a failure (a full disk) is known.
        for (std::size_t done = 0; done < bytes.size();) {
            const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
            // A write interrupted by a signal is retried. One that writes nothing is reported as
            // EIO rather than looping forever.
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                const int error = n < 0 ? errno : EIO;
                ::close(fd);
                throw std::system_error(error, std::generic_category(), "write");
            }
            done += static_cast<std::size_t>(n);
        }
        // A failing close can report a write that never reached the disk, so it is checked before
        // commit.
        if (::close(fd) != 0)
            throw std::system_error(errno, std::generic_category(), "close");
        // Reached only when every byte is written and the descriptor closed; any throw above skips
        // the commit.
        file.commit();
    } catch (const std::system_error& e) {
        // Every system_error raised here, FileReplacement's included, keeps its code and gains the
        // path.
        throw std::system_error(e.code(), "Cannot write the file " + path);
    }
}

std::string fromWindows1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char b : bytes) {
        const auto byte = static_cast<unsigned char>(b);
        // Bytes 0x80 to 0x9F go through the table. Its 0 entries, and every other byte, keep the
        // byte's own value: 0x81 becomes U+0081 and 0xE9 becomes U+00E9.
        const char32_t high = byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : 0;
        appendUtf8(out, high != 0 ? high : static_cast<char32_t>(byte));
    }
    return out;
}

std::string decodeText(std::string_view bytes) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // The mark is dropped before the check, so it never reaches the result in either encoding.
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        bytes.remove_prefix(kByteOrderMark.size());
    // One invalid sequence anywhere sends the whole text to Windows-1252. Plain ASCII is valid
    // UTF-8 and comes back unchanged.
    if (validUtf8(bytes))
        return std::string(bytes);
    return fromWindows1252(bytes);
}

std::string readTextFile(const std::string& path) {
    std::error_code ec;
    std::ifstream in(path, std::ios::binary);
    // The regular-file check refuses folders and other non-regular paths before any read.
    if (!std::filesystem::is_regular_file(path, ec) || !in)
        throw std::runtime_error("Cannot read the file " + path);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // bad() marks a read error; reaching the end of the file is not one.
    if (in.bad())
        throw std::runtime_error("Cannot read the file " + path);
    return decodeText(bytes.str());
}

std::vector<std::string_view> textLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.emplace_back(text.substr(start, i - start));
        // "a", CR, LF, "b" gives "a" and "b". "a" followed by two LF gives "a" and an empty line,
        // and no third.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.emplace_back(text.substr(start));
    return lines;
}

}  // namespace platform::system
