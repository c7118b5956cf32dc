/*
 * Keeps an INI file in memory as an ordered list of sections, each an ordered list of key/value
 * pairs. The constructor fills the list once, and save writes it back whole. The constructor reads
 * the raw bytes and parse splits them into lines, skipping blanks and comments and merging
 * repeated section headers. value, setValue and remove all reach a section through find, which
 * matches names byte by byte without regard to case, as keys are matched. save writes through
 * writeFileBytes, so the file receives exactly what sections_ holds.
 */
#include "platform/system/IniFile.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/system/TextFile.h"

namespace platform::system {

namespace {

// Lengths must be equal first, then each byte pair is compared through std::tolower. The unsigned
// char parameters keep bytes above 0x7F from reaching tolower as negative values.
bool sameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// Strips spaces and tabs only, from both ends: "  a = b " gives "a = b". A line holding nothing
// else gives empty text.
std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// Lines end at CR LF, LF or CR.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            line += c;
            continue;
        }
        // CR LF counts as one end, so "a", CR, LF, "b" gives two lines, not three. An empty line
        // between two ends is kept as an empty entry.
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        lines.push_back(std::move(line));
        line.clear();
    }
    // Text after the last end is the last line; a text that finishes with an end adds no empty
    // line after it.
    if (!line.empty())
        lines.push_back(std::move(line));
    return lines;
}

}  // namespace

IniFile::IniFile(std::string path) : path_(std::move(path)) {
    // Read in binary so CR bytes reach splitLines as they are. A file that cannot be opened leaves
    // sections_ empty.
    std::ifstream in(path_, std::ios::binary);
    if (!in)
        return;
    std::ostringstream text;
    text << in.rdbuf();
    parse(text.str());
}

void IniFile::parse(const std::string& text) {
    // Lines before the first section header have no section to go into and are dropped.
    Section* current = nullptr;
    for (const std::string& raw : splitLines(text)) {
        const std::string line = trimmed(raw);
        if (line.empty() || line[0] == ';' || line[0] == '#')
            continue;
        // A header needs both brackets after trimming: "[a]" names section "a" and "[]" gives an
        // empty name. A repeated header, in any case, reopens the earlier section, so its keys
        // join it.
        if (line.front() == '[' && line.back() == ']') {
            const std::string name = line.substr(1, line.size() - 2);
            current = find(name);
            if (!current)
                current = &sections_.emplace_back(Section{name, {}});
            continue;
        }
        // The first '=' splits key from value, so "a=b=c" gives key "a" and value "b=c". A line
        // without '=' is dropped, and duplicate keys are all kept in file order.
        const auto eq = line.find('=');
        if (current && eq != std::string::npos)
            current->entries.emplace_back(trimmed(line.substr(0, eq)), trimmed(line.substr(eq + 1)));
    }
}

IniFile::Section* IniFile::find(const std::string& name) {
    auto it = std::find_if(sections_.begin(), sections_.end(), [&](const Section& s) { return sameName(s.name, name); });
    return it == sections_.end() ? nullptr : &*it;
}

const IniFile::Section* IniFile::find(const std::string& name) const {
    // The non-const find changes nothing, so casting constness away only reuses it.
    return const_cast<IniFile*>(this)->find(name);
}

std::optional<std::string> IniFile::value(const std::string& section, const std::string& key) const {
    const Section* s = find(section);
    if (!s)
        return std::nullopt;
    // When the file held a key twice, the first entry wins.
    for (const auto& [k, v] : s->entries)
        if (sameName(k, key))
            return v;
    return std::nullopt;
}

void IniFile::setValue(const std::string& section, const std::string& key, const std::string& value) {
    Section* s = find(section);
    if (!s)
        s = &sections_.emplace_back(Section{section, {}});
    // Only the first matching entry is overwritten. A new key goes at the end of its section, and
    // a new section at the end of the file.
    for (auto& [k, v] : s->entries)
        if (sameName(k, key)) {
            v = value;
            return;
        }
    s->entries.emplace_back(key, value);
}

bool IniFile::remove(const std::string& section, const std::string& key) {
    Section* s = find(section);
    if (!s)
        return false;
    const auto before = s->entries.size();
    // Erases every entry with that key, duplicates included; comparing sizes tells whether any was
    // there.
    std::erase_if(s->entries, [&](const auto& entry) { return sameName(entry.first, key); });
    return s->entries.size() != before;
}

void IniFile::save() const {
    try {
        const std::filesystem::path target(path_);
        // A bare file name has no parent path, so no folder is created for it.
        if (target.has_parent_path())
            std::filesystem::create_directories(target.parent_path());
        std::string text;
        // Comments and blank lines from the read file are not kept. Each section is written as its
        // header, one key=value line per pair, and one empty line.
        for (const Section& s : sections_) {
            text += '[' + s.name + "]\n";
            for (const auto& [k, v] : s.entries)
                text += k + '=' + v + '\n';
            text += '\n';
        }
        writeFileBytes(path_, text);
    } catch (const std::system_error& e) {
        // std::filesystem::filesystem_error derives from std::system_error, so a failed
        // create_directories is caught here too. The cause's code is kept and the message names
        // this file.
        throw std::system_error(e.code(), "Cannot write the settings file " + path_);
    }
}

}  // namespace platform::system
