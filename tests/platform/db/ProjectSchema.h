#pragma once
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace dbtest {

// The schema every project is made from, read from the source tree.
inline std::string projectSchema() {
    std::ifstream in(CORVANEL_SCHEMA_SQL);
    std::ostringstream text;
    text << in.rdbuf();
    if (text.str().empty())
        throw std::runtime_error(std::string("cannot read ") + CORVANEL_SCHEMA_SQL);
    return text.str();
}

}  // namespace dbtest
