#pragma once
#include <string>
#include <vector>

namespace templatedata {

// A ';'-separated file with a header line, as the reference data is kept.
struct CsvTable {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
    int column(const std::string& name) const;   // raises when the header lacks it
};

// Reads the whole file; a line with another field count than the header raises,
// naming the file and line, so bad data stops the build.
CsvTable readCsv(const std::string& path);

}  // namespace templatedata
