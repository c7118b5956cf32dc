/*
 * Reads a ';'-separated file into a CsvTable. Each line loses its trailing '\r' and '\n'
 * characters, and a UTF-8 byte-order mark at the start of the first line is dropped. Blank lines
 * are skipped. The first non-blank line becomes the header, and every later line must have exactly
 * its number of fields.
 */
#include "Csv.h"

#include <fstream>
#include <stdexcept>

namespace templatedata {
namespace {

// No quoting is recognised, so a ';' inside a value splits it. "a;;b" gives three fields with an
// empty middle one, and a trailing ';' adds an empty last field.
std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = line.find(';', start);
        fields.push_back(line.substr(start, end - start));
        if (end == std::string::npos)
            return fields;
        start = end + 1;
    }
}

void stripLineEnd(std::string& line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.pop_back();
}

}  // namespace

int CsvTable::column(const std::string& name) const {
    for (std::size_t i = 0; i < header.size(); ++i)
        if (header[i] == name)
            return static_cast<int>(i);
    throw std::runtime_error("no column " + name);
}

CsvTable readCsv(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error(path + ": cannot be read");
    CsvTable table;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        stripLineEnd(line);
        if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0)
            line.erase(0, 3);
        if (line.empty())
            continue;
        std::vector<std::string> fields = split(line);
        if (table.header.empty()) {
            table.header = std::move(fields);
            continue;
        }
        if (fields.size() != table.header.size())
            throw std::runtime_error(path + ":" + std::to_string(number) + ": " + std::to_string(fields.size()) +
                                     " fields, the header has " + std::to_string(table.header.size()));
        table.rows.push_back(std::move(fields));
    }
    // A file holding only a header, or only blank lines, raises as well.
    if (table.header.empty() || table.rows.empty())
        throw std::runtime_error(path + ": no data");
    return table;
}

}  // namespace templatedata
