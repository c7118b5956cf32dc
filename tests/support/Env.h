#pragma once
#include <cstdlib>
#include <string>

namespace testsupport {

// Folders CTest hands to every test: the built program folder and tests/fixtures.
inline std::string binDir() {
    const char* v = std::getenv("CORVANEL_BIN");
    return v ? v : ".";
}

inline std::string fixturesDir() {
    const char* v = std::getenv("CORVANEL_FIXTURES");
    return v ? v : "tests/fixtures";
}

}  // namespace testsupport
